#pragma once
// The base of a button's press animation: it listens to the button on its object (or the
// nearest one above) and hands its press and click to the two virtual operations. The easing
// curve is the straight line unless the scene sets one.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace engine {
class Button;
}

class UIButtonEffect : public engine::Behaviour {
 public:
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

  virtual void OnClickEvent() {}
  virtual void OnPressEvent(bool onPress) {}

  // What the button delivers.
  void OnClick() { OnClickEvent(); }
  void OnPress(bool onPress) { OnPressEvent(onPress); }

  // Listens from creation on, so an effect that switches itself off still hears the button.
  void Awake() override;

 protected:
  // The share of the way from start to end that a current value has covered, 0..1 (0 when
  // start and end are the same): where a reversed animation picks up.
  static float ResumePoint(float current, float start, float end);
  // The first axis along which two values differ (x when none does).
  static int MovingAxis(const engine::vec3& a, const engine::vec3& b);

  // The press easing of the scale and rotation variants: each frame while t <= 1, t grows by
  // speed x frame time and apply(c) gets the curve at t (pressed) or at 1 - t (released),
  // c = 0 at the from-value and 1 at the to-value. A running ease just continues with the
  // new direction and t.
  struct Ease {
    float* time;
    bool* isPositive;
    bool* isRunning;
    const float* timeSpeed;
  };
  void RunEase(const Ease& ease, std::function<void(float)> apply);
  void OnDisable() override;

 private:
  void OnButtonClick(engine::Button&) { OnClick(); }
  void OnButtonPress(engine::Button&, bool pressed) { OnPress(pressed); }
  engine::Coroutine Easing(Ease ease, std::function<void(float)> apply);
  engine::Subscription click_, press_;
  bool* runningFlag_ = nullptr;
};
