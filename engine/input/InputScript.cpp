/*
 * Drives Input from script commands: each one checks its arguments, resolves the key name and
 * writes through Input::SetKey, as a backend would. A command that returns false has not touched
 * any key.
 */
#include "engine/input/InputScript.h"

#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
using Args = ScriptRunner::Args;

bool KeyArg(const std::string& name, KeyCode& key, std::string& error) {
  key = KeyFromName(name);
  if (key == KeyCode::None) error = "unknown key \"" + name + "\"";
  return key != KeyCode::None;
}

bool Press(const Args& a, ScriptRunner&, std::string& e) {
  KeyCode k;
  if (!ScriptRunner::ExpectArgs(a, 1, e) || !KeyArg(a[0], k, e)) return false;
  Input::SetKey(k, true);
  return true;
}

bool Release(const Args& a, ScriptRunner&, std::string& e) {
  KeyCode k;
  if (!ScriptRunner::ExpectArgs(a, 1, e) || !KeyArg(a[0], k, e)) return false;
  Input::SetKey(k, false);
  return true;
}

bool Hold(const Args& a, ScriptRunner& r, std::string& e) {
  KeyCode k;
  float s = 0;
  if (!ScriptRunner::ExpectArgs(a, 2, e) || !KeyArg(a[0], k, e)) return false;
  // The time is parsed before the press, so a bad number cannot leave the key held down.
  if (!ScriptRunner::ParseSeconds(a[1], s, e)) return false;
  Input::SetKey(k, true);
  r.RunSeconds(s);
  Input::SetKey(k, false);
  return true;
}

bool Tap(const Args& a, ScriptRunner& r, std::string& e) {
  KeyCode k;
  if (!ScriptRunner::ExpectArgs(a, 1, e) || !KeyArg(a[0], k, e)) return false;
  Input::SetKey(k, true);
  // The frame has to run between the two SetKey calls. The release is recorded after it, so
  // GetKeyUp turns true at the NextFrame that follows.
  App::RunFrames(1, r.frameSeconds());
  Input::SetKey(k, false);
  return true;
}
}  // namespace

void RegisterInputScript() {
  // Each InputSystem constructor calls this function, so the flag keeps the commands from being
  // registered again.
  static bool done = false;
  if (done) return;
  done = true;
  ScriptRunner::RegisterCommand("press", "press KEY", &Press);
  ScriptRunner::RegisterCommand("release", "release KEY", &Release);
  ScriptRunner::RegisterCommand("hold", "hold KEY SECONDS", &Hold);
  ScriptRunner::RegisterCommand("tap", "tap KEY", &Tap);
}

}  // namespace engine
