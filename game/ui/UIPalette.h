#pragma once
// The colours the driving screens share: the HUD, the pause and map screens and the
// mini-game screens draw their text and buttons in these.
#include "engine/math/Mathf.h"

namespace ui_palette {
inline const engine::vec4 kText(0.95f, 0.97f, 1.f, 1.f);    // labels on dark panels
inline const engine::vec4 kMuted(0.65f, 0.74f, 0.85f, 1.f);  // captions, hints
inline const engine::vec4 kAccent(0.35f, 0.85f, 1.f, 1.f);   // live values on the HUD
inline const engine::vec4 kGold(1.f, 0.84f, 0.3f, 1.f);      // money and rewards
inline const engine::vec4 kGreen(0.25f, 0.75f, 0.35f, 1.f);  // start and go buttons
inline const engine::vec4 kBlue(0.25f, 0.5f, 0.9f, 1.f);
inline const engine::vec4 kOrange(1.f, 0.54f, 0.12f, 1.f);
}  // namespace ui_palette
