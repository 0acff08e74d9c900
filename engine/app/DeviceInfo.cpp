/*
 * Answers questions about memory and screen from static values, where a positive override beats
 * what was measured or reported, and a fixed default comes last.
 */
#include "engine/app/DeviceInfo.h"

#include <fstream>
#include <string>

namespace engine {
namespace {
int ReadMemInfoMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long kb = 0;
  while (in >> key >> kb) {
    // The figure is in kB, so 8388608 gives 8192 MB.
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    in.ignore(256, '\n');
  }
  return 2048;
}
}  // namespace

int DeviceInfo::systemMemorySize() {
  if (systemOverride_ > 0) return systemOverride_;
  // Measured once, on the first call without an override.
  static int measured = ReadMemInfoMB();
  return measured;
}

int DeviceInfo::graphicsMemorySize() {
  if (graphicsOverride_ > 0) return graphicsOverride_;
  return driverGraphics_ > 0 ? driverGraphics_ : 1024;
}

void DeviceInfo::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

SafeArea DeviceInfo::safeArea() {
  return SafeArea{0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
}

void DeviceInfo::Reset() {
  systemOverride_ = graphicsOverride_ = driverGraphics_ = 0;
  screenWidth_ = 1280;
  screenHeight_ = 720;
  antiAliasing_ = 0;
  // Minus one means no override; 0 would force anti-aliasing off.
  antiAliasingOverride_ = -1;
  edgeSmoothing_ = true;
  softwareRenderer_ = false;
}

}  // namespace engine
