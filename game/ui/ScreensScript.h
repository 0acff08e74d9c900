#pragma once
// Script commands of the screens (headless or in a window):
//   print screens                 [{"name": "UIMain", "state": "shown"}, ...]: the active
//                                 screens in show order, each named by its screen
//                                 behaviour, state "showing", "shown" or "hiding"
//   wait-effects [MAX_SECONDS]    run frames until no screen transition runs (default at
//                                 most 10 s; still running then is an error naming them)
//   load-via-loading SCENE [enter|switch]
//                                 a scene change through the loading scene, as the game
//                                 makes one (the loading scene is in after the command)
//   print loading                 {"target", "type", "bar" (0..1), "loadStarted", "text"}
//                                 while the loading scene runs, else null
// Registered when the game library is linked.
#include "engine/core/Json.h"

namespace screens_script {
engine::Json ScreensJson();
}
