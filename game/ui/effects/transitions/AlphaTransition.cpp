/*
 * Blends the alphas of two states by w and writes the result to the widget or panel found.
 */
#include "ui/effects/transitions/AlphaTransition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

engine::Widget* UISpecialEffectAlpha::widget() {
  // Looks once, hit or miss; Apply must call this before it reads panel_.
  if (!looked_) {
    looked_ = true;
    widget_ = GetComponent<engine::Widget>();
    if (!widget_.get()) panel_ = GetComponent<engine::Panel>();
  }
  return widget_.get();
}

void UISpecialEffectAlpha::Apply(Value a, Value b, float w) {
  const float alpha = ValueOf(a) * (1.f - w) + ValueOf(b) * w;
  if (engine::Widget* target = widget()) target->SetAlpha(alpha);
  else if (engine::Panel* panel = panel_.get()) panel->SetAlpha(alpha);
}
