/*
 * Puts the static clocks back to the same values their declarations start with.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
  deltaTime_ = 0.f;
  unscaledDeltaTime_ = 0.f;
  fixedDeltaTime_ = 0.02f;
  time_ = 0.0;
  fixedTime_ = 0.0;
  unscaledTime_ = 0.0;
  frameCount_ = 0;
  timeScale_ = 1.f;
  inFixedStep_ = false;
}

}  // namespace engine
