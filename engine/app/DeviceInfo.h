#pragma once
// What the game knows of the device: memory sizes in MB, the screen, the anti-aliasing
// setting. Each value can be overridden (command line) so every quality path can be tried
// on any machine.
namespace engine {

struct SafeArea {
  float x = 0, y = 0, width = 0, height = 0;  // pixels
};

class DeviceInfo {
 public:
  static int systemMemorySize();    // MB; /proc/meminfo unless overridden
  static int graphicsMemorySize();  // MB; what the GL driver tells, else 1024, unless overridden
  static void OverrideSystemMemory(int mb) { systemOverride_ = mb; }
  static void OverrideGraphicsMemory(int mb) { graphicsOverride_ = mb; }
  // The renderer reports what the driver says (0 when it says nothing).
  static void ReportDriverGraphicsMemory(int mb) { driverGraphics_ = mb; }
  static bool graphicsMemoryOverridden() { return graphicsOverride_ > 0; }
  // The renderer reports a software rasteriser (llvmpipe and the like): the lowest tier.
  static bool softwareRenderer() { return softwareRenderer_; }
  static void ReportSoftwareRenderer(bool on) { softwareRenderer_ = on; }

  static int screenWidth() { return screenWidth_; }
  static int screenHeight() { return screenHeight_; }
  static void SetScreenSize(int width, int height);
  static SafeArea safeArea();

  // Anti-aliasing sample count wanted by the game (0, 2, 4, 8); the renderer applies it
  // (and says so in the log when the driver offers fewer). A count asked for on the command
  // line (OverrideAntiAliasing, -1 clears it) wins over what the game and the renderer set.
  static int antiAliasing() { return antiAliasingOverride_ >= 0 ? antiAliasingOverride_ : antiAliasing_; }
  static void SetAntiAliasing(int samples) { antiAliasing_ = samples; }
  static void OverrideAntiAliasing(int samples) { antiAliasingOverride_ = samples; }
  // Frames drawn without multisampling get the edge smoothing post-process (on by default).
  static bool edgeSmoothing() { return edgeSmoothing_; }
  static void SetEdgeSmoothing(bool on) { edgeSmoothing_ = on; }

  static void Reset();

 private:
  static inline int systemOverride_ = 0;
  static inline int graphicsOverride_ = 0;
  static inline int driverGraphics_ = 0;
  static inline int screenWidth_ = 1280;
  static inline int screenHeight_ = 720;
  static inline int antiAliasing_ = 0;
  static inline int antiAliasingOverride_ = -1;
  static inline bool edgeSmoothing_ = true;
  static inline bool softwareRenderer_ = false;
};

}  // namespace engine
