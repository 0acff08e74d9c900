/*
 * Lets scripts change and read the settings, clock, tutorial and pause state of the game. Register
 * adds commands, which act on GameData, GameControl or the platform bridge and report a refusal by
 * returning false with a reason, and named values, which are computed when they are read. It runs
 * once during static start-up, and later calls return at once.
 */
#include "session/FrameScript.h"

#include <charconv>
#include <utility>
#include <optional>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/StateReport.h"
#include "frame/TimeManage.h"
#include "platform/Platform.h"
#include "engine/prefs/EventLog.h"
#include "tutorial/TutorialManage.h"

namespace {
using engine::ScriptRunner;
using Args = ScriptRunner::Args;

bool ParseInt(const std::string& text, int& out) {
  // from_chars stops at the first character it cannot use, so the pointer must have reached the
  // end: "12" passes, "12x" and an empty text fail. A leading plus sign is refused too.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// One whole number from min to max (checked before the script runs).
bool CheckIntArg(const Args& a, int min, int max, int& v, std::string& e) {
  // v may have been written even when the check fails, for example with 9 for a range of 0 to 1,
  // so callers use it only after true.
  if (a.size() == 1 && ParseInt(a[0], v) && v >= min && v <= max) return true;
  e = "expects one whole number from " + std::to_string(min) + " to " + std::to_string(max);
  return false;
}

// A command taking one whole number from min to max.
void RegisterIntCommand(const char* name, const char* usage, void (*apply)(int), int min, int max) {
  // Two callbacks are registered: the first checks and applies, the second only checks. Both use
  // CheckIntArg, so the early check and the run accept the same arguments and give the same
  // message.
  ScriptRunner::RegisterCommand(
      name, usage,
      [apply, min, max](const Args& a, ScriptRunner&, std::string& e) {
        int v = 0;
        if (!CheckIntArg(a, min, max, v, e)) return false;
        apply(v);
        return true;
      },
      [min, max](const Args& a, std::string& e) {
        int v = 0;
        return CheckIntArg(a, min, max, v, e);
      });
}

// set-volume master|music|sound V: the player's level, saved as the settings screen does.
bool SetVolumeCommand(const Args& a, ScriptRunner&, std::string& e) {
  // The table ties each script word to its setting; a new volume needs an entry here and a mention
  // in the usage and error texts.
  static const std::pair<const char*, VolumeSetting> kNames[] = {
      {"master", VolumeSetting::Master}, {"music", VolumeSetting::Music}, {"sound", VolumeSetting::Sound}};
  if (a.size() != 2) return e = "expects master|music|sound V", false;
  float volume = 0.f;
  auto [ptr, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), volume);
  // The number must use up the whole argument: "0.5" is accepted, while "0.5x" and "1.2" are
  // refused before anything is saved.
  if (ec != std::errc() || ptr != a[1].data() + a[1].size() || volume < 0.f || volume > 1.f) {
    return e = "the level must be a number from 0 to 1", false;
  }
  for (const auto& [name, which] : kNames) {
    if (a[0] == name) {
      GameData::SetVolume(which, volume);
      return true;
    }
  }
  // Reached only when no table name matched, so an unknown name changes no volume.
  return e = "unknown volume '" + a[0] + "' (master, music or sound)", false;
}

// A command that raises one of the pause hub's lists through the scene's GameControl.
ScriptRunner::Command HubCommand(void (GameControl::*raise)()) {
  // The GameControl is looked up when the command runs, not when it is registered, because
  // registration happens before a scene is loaded and the instance belongs to the scene.
  return [raise](const Args& a, ScriptRunner&, std::string& e) {
    GameControl* control = GameControl::Instance();
    if (!control) return e = "no GameControl in the loaded scene", false;
    (control->*raise)();
    return true;
  };
}

void RegisterCommands() {
  RegisterIntCommand("set-car", "set-car ID", &GameData::SetPlayerCarID, 1, GameData::MAX_CAR_COUNT);
  RegisterIntCommand("set-music", "set-music 0|1", &GameData::SetMusicState, 0, 1);
  RegisterIntCommand("set-sound", "set-sound 0|1", &GameData::SetSoundState, 0, 1);
  ScriptRunner::RegisterCommand("set-volume", "set-volume master|music|sound V", &SetVolumeCommand);
  // Arguments are ignored here, and the state is set to 0.
  ScriptRunner::RegisterCommand("more-games-opened", "more-games-opened", [](const Args&, ScriptRunner&, std::string&) {
    GameData::SetMoreGameState(0);
    return true;
  });
  ScriptRunner::RegisterCommand("pause", "pause", HubCommand(&GameControl::setPause));
  ScriptRunner::RegisterCommand("resume", "resume", HubCommand(&GameControl::setResume));
  ScriptRunner::RegisterCommand("log-event", "log-event TITLE NAME VALUE", [](const Args& a, ScriptRunner&, std::string& e) {
    if (a.size() != 3) return e = "expects TITLE NAME VALUE", false;
    Platform::FlurryLogEventMap(a[0], a[1], a[2]);
    return true;
  });
  ScriptRunner::RegisterCommand("event-count", "event-count TITLE [NAME [VALUE]]",
                                [](const Args& a, ScriptRunner& r, std::string& e) {
                                  if (a.empty() || a.size() > 3) return e = "expects TITLE [NAME [VALUE]]", false;
                                  // An unset filter is different from an empty one: with TITLE
                                  // alone both stay unset, and with TITLE NAME only the value
                                  // does. The views point into the arguments, which outlive this
                                  // call.
                                  std::optional<std::string_view> name, value;
                                  if (a.size() > 1) name = a[1];
                                  if (a.size() > 2) value = a[2];
                                  r.Print("event-count", engine::EventLog::Count(a[0], name, value));
                                  return true;
                                });
}

void RegisterValues() {
  // Each value is a function, so a script that prints it after a command sees the new state and
  // not the one at registration.
  ScriptRunner::RegisterValue("playerCarID", [] { return engine::Json(GameData::GetPlayerCarID()); });
  ScriptRunner::RegisterValue("musicState", [] { return engine::Json(GameData::musicState); });
  ScriptRunner::RegisterValue("soundState", [] { return engine::Json(GameData::soundState); });
  ScriptRunner::RegisterValue("moreGameState", [] { return engine::Json(GameData::moreGameState); });
  ScriptRunner::RegisterValue("bonusCount", [] { return engine::Json(TimeManage::GetBonusCount()); });
  ScriptRunner::RegisterValue("serverTime", [] { return engine::Json(static_cast<long long>(TimeManage::GetServerTime())); });
  ScriptRunner::RegisterValue("dailyBonusCount", [] { return engine::Json(Platform::GetBonusCount()); });
  ScriptRunner::RegisterValue("tutorialOperationState", [] { return engine::Json(TutorialManage::tutorialOperationState); });
  ScriptRunner::RegisterValue("tutorialPurchaseState", [] { return engine::Json(TutorialManage::tutorialPurchaseState); });
  ScriptRunner::RegisterValue("state", [] { return StateReport::Build(); });
}

// The comma expression calls Register for its effect while this file's statics are initialised;
// the stored true is only there to give the call a variable to hang on.
const bool g_registered = (FrameScript::Register(), true);
}  // namespace

void FrameScript::Register() {
  // The flag is set before the registration work, so a second call, from start-up code or by hand,
  // adds nothing twice.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCommands();
  RegisterValues();
}
