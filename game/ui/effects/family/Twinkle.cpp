/*
 * Adds up frame time and swaps the sprite name at each interval; a name that is neither of the two
 * changes to twinkleSpriteName first.
 */
#include "ui/effects/family/Twinkle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

void SpecialEffectTwinkle::Update() {
  if (!sprite.get()) sprite = GetComponent<engine::Sprite>();
  engine::Sprite* s = sprite.get();
  if (!s) return;
  hastime += engine::Time::deltaTime();
  if (hastime < interval) return;
  hastime = 0.f;
  s->SetSpriteName(s->spriteName() == twinkleSpriteName ? normalSpriteName : twinkleSpriteName);
}
