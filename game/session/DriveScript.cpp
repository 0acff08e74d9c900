// Script command that starts a drive in a driving scene as the menus would:
//   play-scene SCENE CAR [traffic|free] [GARAGE]
// The car is put at the garage (the scene's first one unless GARAGE names another) by the
// scene's GameControl, with the cameras, traffic and treasure boxes of a real drive.
#include <charconv>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "session/DriveStart.h"

namespace {
using engine::ScriptRunner;

bool ParseInt(const std::string& text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool PlayScene(const ScriptRunner::Args& a, ScriptRunner&, std::string& e) {
  if (a.size() < 2 || a.size() > 4) return e = "expects SCENE CAR [traffic|free] [GARAGE]", false;
  DriveStart::Choice choice;
  choice.scene = a[0];
  int car = 0;
  if (!ParseInt(a[1], car)) return e = "CAR is a number 1..8", false;
  choice.carID = car;
  if (a.size() >= 3) {
    if (a[2] != "traffic" && a[2] != "free") return e = "the mode is traffic or free", false;
    choice.traffic = a[2] == "traffic";
  }
  if (a.size() == 4) {
    int garage = 0;
    if (!ParseInt(a[3], garage)) return e = "GARAGE is a number 1..6", false;
    choice.garageID = garage;
  }
  return DriveStart::Load(choice, e);
}

struct Registration {
  Registration() {
    ScriptRunner::RegisterCommand("play-scene", "play-scene SCENE CAR [traffic|free] [GARAGE]", &PlayScene);
  }
};
Registration registration;
}  // namespace
