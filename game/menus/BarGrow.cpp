/*
 * Eases the width of the Sprite on the same object towards targetWidth, and does nothing without
 * such a Sprite.
 */
#include "menus/BarGrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Sprite.h"

void BarGrow::SetTarget(float width, bool instant) {
  targetWidth = width;
  if (auto* sprite = GetComponent<engine::Sprite>(); sprite && instant) sprite->SetWidth(width);
}

void BarGrow::Update() {
  auto* sprite = GetComponent<engine::Sprite>();
  if (!sprite) return;
  const float w = sprite->width();
  // Closing a share of the gap only ever nears the target, so the last half unit is snapped.
  if (std::abs(w - targetWidth) < 0.5f) {
    if (w != targetWidth) sprite->SetWidth(targetWidth);
    return;
  }
  // Capped at 1 so a long frame cannot overshoot: 12 * 0.1 s = 1.2 becomes 1 and lands on the
  // target.
  const float step = engine::Mathf::Clamp01(speed * engine::Time::deltaTime());
  sprite->SetWidth(w + (targetWidth - w) * step);
}
