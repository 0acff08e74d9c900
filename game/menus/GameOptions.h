#pragma once
// The desktop player's settings beyond music and sound on/off: window or full screen, the
// window size, vsync, the graphics level (automatic from the device's memory, or chosen),
// the master, music and sound volumes and the steering mode. Each is saved the moment it
// changes and applied at once where the platform allows (the window, the volumes, the
// steering); the graphics level takes effect with the next scene.
#include <array>
#include <string>

#include "data/GameEnums.h"
#include "frame/QuailtyManage.h"

struct WindowSize {
  int width, height;
};

class GameOptions {
 public:
  static constexpr std::array<WindowSize, 5> kWindowSizes = {
      WindowSize{1024, 576}, WindowSize{1280, 720}, WindowSize{1600, 900}, WindowSize{1920, 1080}, WindowSize{2560, 1440}};
  static inline bool fullscreen = false;
  static inline int windowSize = 1;  // index into kWindowSizes
  static inline bool vsync = true;
  static inline Quality quality = Quality::None;  // None = from the device's memory
  static inline CarSteerInputType steering = CarSteerInputType::UISteerButton;

  // Reads the saved settings (bad values fall back to their defaults with a log line) and
  // applies the steering and the graphics level.
  static void Init();
  static void Reset();

  static void SetFullscreen(bool on);
  static void SetWindowSize(int index);
  static void SetVSync(bool on);
  static void SetQuality(Quality level);
  static void SetSteering(CarSteerInputType type);

  static std::string QualityName(Quality level);
  static std::string SteeringName(CarSteerInputType type);
  static std::string WindowSizeName(int index);

 private:
  static void ApplyWindow();
  static void ApplyQuality();
};
