#pragma once
// The base of a screen's transition effects (UISpecialEffectAlpha, UISpecialEffectPosition,
// UISpecialEffectScale). A SpecialEffectControl on the screen root starts them with ShowUI
// and HideUI and counts their finish callbacks.
//
// A run lasts durationTime seconds (frame time): a show goes from the effect's start value
// to its shown value through animationCurve, c(t); a hide goes from the shown value back,
// reading the curve backwards, c(1 - t). Every run starts from its own start value, so a
// hide that interrupts a show (or the other way round) always ends on its end value and
// reports. With isStart (isEnd) false the show (hide) jumps to its end value and reports
// at once.
//
// The variants say what their three values are: From (where a show starts), To (the shown
// value) and Back (where a hide ends), and which value an instant hide leaves behind.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

class UISpecialEffect : public engine::Behaviour {
 public:
  std::function<void()> OnShowUIFinish;
  std::function<void()> OnHideUIFinish;
  // Easing over the run's time 0..1; the default is the straight line.
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  float durationTime = 1.f;  // seconds per run (0: the run ends on its first frame)
  bool isStart = true;       // animate when showing (else jump to the shown value)
  bool isEnd = true;         // animate when hiding (else jump at once)
  float time = 0.f;          // of the current run, 0..1
  bool isHide = false;       // the current run is a hide
  bool isStartFinish = true;
  bool isEndFinish = true;

  virtual void ShowUI();
  virtual void HideUI();
  // True while a show or hide run is animating.
  bool isRunning() const { return running_; }

  void Update() override;

 protected:
  enum class Value { From, To, Back };
  // Sets the animated property to a * (1 - w) + b * w.
  virtual void Apply(Value a, Value b, float w) = 0;
  // The value an instant hide (isEnd false) leaves: the shown one unless a variant says.
  virtual Value InstantHideValue() const { return Value::To; }

 private:
  void FinishShow();
  void FinishHide();
  bool running_ = false;
};
