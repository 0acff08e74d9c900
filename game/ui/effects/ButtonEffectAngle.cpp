/*
 * Turns a sprite between two angles on press and release. OnPressEvent sets the direction and the
 * starting time and enables the component; Update advances time to 1, sets the exact end angle and
 * disables the component again.
 */
#include "ui/effects/ButtonEffectAngle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

void ButtonEffectAngle::Awake() {
  UIButtonEffect::Awake();
  mSprite = GetComponent<engine::Sprite>();
  angles_ = fromEulerAngles;
  if (!mSprite.get()) SetEnabled(false);
}

void ButtonEffectAngle::SetAngles(const engine::vec3& angles) {
  angles_ = angles;
  transform().SetLocalEulerAngles(angles);
}

void ButtonEffectAngle::OnPressEvent(bool onPress) {
  if (!mSprite.get()) return;
  statePress = onPress;
  SetEnabled(true);
  const float span = fromEulerAngles.z - toEulerAngles.z;
  // How far the z angle has come back from toEulerAngles. With 0 and -15, a release at -15 starts
  // at 0 and runs the full duration, while a press at rest starts at 1 and ends in the next
  // Update.
  time = span == 0.f ? 0.f : std::clamp((angles_.z - toEulerAngles.z) / span, 0.f, 1.f);
  isRunning = true;
}

void ButtonEffectAngle::Update() {
  if (!isRunning) return;
  time += durationTime > 0.f ? engine::Time::deltaTime() / durationTime : 1.f;
  if (time < 1.f) {
    SetAngles(statePress ? fromEulerAngles + (toEulerAngles - fromEulerAngles) * time
                         : toEulerAngles + (fromEulerAngles - toEulerAngles) * time);
    return;
  }
  SetAngles(statePress ? toEulerAngles : fromEulerAngles);
  isRunning = false;
  SetEnabled(false);
}
