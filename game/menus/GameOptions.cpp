/*
 * Keeps the player's display, quality and steering choices in static fields, loads them from
 * PlayerPrefs at startup and writes each change back. The setters follow one order: store the
 * field, save it, then apply it, because the apply functions read the fields. Init applies the
 * quality and steering but leaves the window alone.
 */
#include "menus/GameOptions.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "frame/GameStartup.h"
#include "progress/PlayerPossessData.h"

using engine::PlayerPrefs;

namespace {
// Constructing this object registers Init and Reset with the GameOptions startup step, so no call
// to them is needed in this code.
const GameStartupRegistration g_step(GameStartupStep::GameOptions, &GameOptions::Init, &GameOptions::Reset);

// Both bounds are inclusive. A value outside them is logged and replaced for this run only: the
// saved entry is not rewritten, so the warning returns at each start until a setter saves a new
// value.
int ReadInt(const char* key, int fallback, int lo, int hi) {
  const int v = PlayerPrefs::GetInt(key, fallback);
  if (v >= lo && v <= hi) return v;
  engine::Debug::LogWarning(std::string("GameOptions: ") + key + " holds " + std::to_string(v) + ", using " +
                            std::to_string(fallback));
  return fallback;
}
}  // namespace

void GameOptions::Init() {
  fullscreen = ReadInt("SETTING_FULLSCREEN", 0, 0, 1) == 1;
  // The upper bound follows the size table: with five entries, 0 to 4 are accepted. An index saved
  // from a longer table falls back to 1, which is 1280 x 720.
  windowSize = ReadInt("SETTING_WINDOWSIZE", 1, 0, static_cast<int>(kWindowSizes.size()) - 1);
  vsync = ReadInt("SETTING_VSYNC", 1, 0, 1) == 1;
  quality = static_cast<Quality>(ReadInt("SETTING_QUALITY", 0, 0, 4));
  steering = static_cast<CarSteerInputType>(ReadInt("SETTING_STEERING", 1, 1, 3));
  ApplyQuality();
  PlayerPossessData::SetCarExtremeInputType(steering);
}

// Restores the same defaults that Init falls back to, in memory only. The saved settings, the
// window and the quality levels in use are not touched, so the two sets of defaults must be kept
// equal.
void GameOptions::Reset() {
  fullscreen = false;
  windowSize = 1;
  vsync = true;
  quality = Quality::None;
  steering = CarSteerInputType::UISteerButton;
}

void GameOptions::ApplyWindow() {
  engine::Window* window = engine::WindowLoop::window();
  // Without a window the choice is still stored and saved; only applying it is skipped.
  if (!window) return;
  window->SetFullscreen(fullscreen);
  // A size picked in full screen is only remembered. It takes effect when SetFullscreen(false)
  // comes through here again.
  if (!fullscreen) window->Resize(kWindowSizes[windowSize].width, kWindowSizes[windowSize].height);
  window->SetVSync(vsync);
}

// A chosen level stands in for the one measured from the device's memory.
void GameOptions::ApplyQuality() {
  // None must leave both levels alone, or it would overwrite the ones measured from the device.
  if (quality == Quality::None) return;
  QuailtyManage::CMemoryQuality = quality;
  QuailtyManage::GMemoryQuality = quality;
}

void GameOptions::SetFullscreen(bool on) {
  fullscreen = on;
  PlayerPrefs::SetInt("SETTING_FULLSCREEN", on ? 1 : 0);
  ApplyWindow();
}

void GameOptions::SetWindowSize(int index) {
  // An out-of-range index is clamped before it is saved, so 7 becomes 4 and Init will accept it at
  // the next start.
  windowSize = engine::Mathf::Clamp(index, 0, static_cast<int>(kWindowSizes.size()) - 1);
  PlayerPrefs::SetInt("SETTING_WINDOWSIZE", windowSize);
  ApplyWindow();
}

void GameOptions::SetVSync(bool on) {
  vsync = on;
  PlayerPrefs::SetInt("SETTING_VSYNC", on ? 1 : 0);
  ApplyWindow();
}

void GameOptions::SetQuality(Quality level) {
  quality = level;
  PlayerPrefs::SetInt("SETTING_QUALITY", static_cast<int>(level));
  if (level == Quality::None) {
    // The levels still hold the earlier manual choice, and ApplyQuality does nothing for None, so
    // they have to be reset here.
    QuailtyManage::Reset();  // measured again from the device
  }
  ApplyQuality();
}

void GameOptions::SetSteering(CarSteerInputType type) {
  steering = type;
  PlayerPrefs::SetInt("SETTING_STEERING", static_cast<int>(type));
  PlayerPossessData::SetCarExtremeInputType(type);
}

std::string GameOptions::QualityName(Quality level) {
  switch (level) {
    case Quality::None: return "AUTO";
    case Quality::Worst: return "LOWEST";
    case Quality::Low: return "LOW";
    case Quality::Medium: return "MEDIUM";
    case Quality::High: return "HIGH";
  }
  return "AUTO";
}

std::string GameOptions::SteeringName(CarSteerInputType type) {
  switch (type) {
    case CarSteerInputType::UISteerButton: return "BUTTONS";
    case CarSteerInputType::UISteerWheel: return "WHEEL";
    case CarSteerInputType::Acceleration: return "TILT";
  }
  return "BUTTONS";
}

std::string GameOptions::WindowSizeName(int index) {
  // Clamping keeps the table access in range: -1 names the first size, "1024 x 576", and 9 the
  // last, "2560 x 1440".
  const WindowSize& s = kWindowSizes[engine::Mathf::Clamp(index, 0, static_cast<int>(kWindowSizes.size()) - 1)];
  return std::to_string(s.width) + " x " + std::to_string(s.height);
}
