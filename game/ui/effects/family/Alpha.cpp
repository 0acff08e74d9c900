/*
 * Fades one widget by stepping its alpha in Update. StartAlphaChange sets time to 0, which is what
 * lets Update act.
 */
#include "ui/effects/family/Alpha.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Widget.h"

void SpecialEffectAlpha::StartAlphaChange() {
  if (!widget.get()) widget = GetComponent<engine::Widget>();
  if (!widget.get()) return;
  gameObject().SetActive(true);
  time = 0.f;
  widget->SetAlpha(fromAlpha);
}

void SpecialEffectAlpha::Update() {
  engine::Widget* w = widget.get();
  if (!w || time >= 1.f) return;
  time += engine::Time::deltaTime() * speed;
  // Here time counts alpha covered: from 0.2 to 1 the span is 0.8, so the target is reached at 0.8
  // and held until 1.
  const float span = std::abs(toAlpha - fromAlpha);
  w->SetAlpha(time >= span ? toAlpha : fromAlpha + (toAlpha > fromAlpha ? time : -time));
  if (time >= 1.f) {
    time = std::numeric_limits<float>::max();
    if (IsHideAfter) gameObject().SetActive(false);
  }
}
