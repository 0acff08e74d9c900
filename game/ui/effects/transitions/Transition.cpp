/*
 * Runs one transition on a clock that goes from 0 to 1. ShowUI or HideUI writes the run's start
 * value and arms it, Update advances it, and FinishShow or FinishHide writes the end value and
 * then reports.
 */
#include "ui/effects/transitions/Transition.h"

#include "engine/core/Time.h"

void UISpecialEffect::ShowUI() {
  isHide = false;
  if (!isStart) {
    Apply(Value::To, Value::To, 1.f);
    FinishShow();
    return;
  }
  Apply(Value::From, Value::From, 0.f);
  time = 0.f;
  isStartFinish = false;
  running_ = true;
}

void UISpecialEffect::HideUI() {
  isHide = true;
  if (!isEnd) {
    Apply(InstantHideValue(), InstantHideValue(), 1.f);
    FinishHide();
    return;
  }
  Apply(Value::To, Value::To, 1.f);
  time = 0.f;
  isEndFinish = false;
  running_ = true;
}

void UISpecialEffect::Update() {
  if (!running_) return;
  // With durationTime 0.5, a frame of 0.1 s adds 0.2.
  time += durationTime > 0.f ? engine::Time::deltaTime() / durationTime : 1.f;
  if (time >= 1.f) {
    if (isHide) FinishHide();
    else FinishShow();
    return;
  }
  if (isHide) Apply(Value::Back, Value::To, animationCurve.Evaluate(1.f - time));
  else Apply(Value::From, Value::To, animationCurve.Evaluate(time));
}

void UISpecialEffect::FinishShow() {
  Apply(Value::To, Value::To, 1.f);
  // Cleared before the callback, so a run the callback starts stays armed.
  running_ = false;
  isStartFinish = true;
  if (OnShowUIFinish) OnShowUIFinish();
}

void UISpecialEffect::FinishHide() {
  // With isEnd false, the value HideUI just applied stays.
  if (isEnd) Apply(Value::Back, Value::Back, 1.f);
  running_ = false;
  isEndFinish = true;
  if (OnHideUIFinish) OnHideUIFinish();
}
