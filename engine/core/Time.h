#pragma once
// Game time. All values in seconds except frameCount. Inside FixedUpdate, deltaTime is the
// fixed step and time is the fixed-step clock.
namespace engine {

class Time {
 public:
  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static float time() { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
  static float fixedTime() { return static_cast<float>(fixedTime_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
  static double realtimeAsDouble() { return unscaledTime_; }
  static int frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
  static bool inFixedTimeStep() { return inFixedStep_; }
  // Frames longer than this count as this long, so a stall does not explode the physics.
  static constexpr float maximumDeltaTime = 1.f / 3.f;

  // Back to process start (tests).
  static void Reset();

 private:
  friend class App;
  static inline float deltaTime_ = 0.f;
  static inline float unscaledDeltaTime_ = 0.f;
  static inline float fixedDeltaTime_ = 0.02f;
  static inline double time_ = 0.0;
  static inline double fixedTime_ = 0.0;
  static inline double unscaledTime_ = 0.0;
  static inline int frameCount_ = 0;
  static inline float timeScale_ = 1.f;
  static inline bool inFixedStep_ = false;
};

}  // namespace engine
