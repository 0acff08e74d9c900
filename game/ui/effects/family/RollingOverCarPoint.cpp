/*
 * Fills in the base turn's halfway hook; an empty sprite or label reference is skipped and the
 * turn goes on.
 */
#include "ui/effects/family/RollingOverCarPoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void SpecialEffectRollingOver_CarPoint::RollingOverOperation() {
  if (engine::Sprite* s = sprTexture.get()) s->SetSpriteName("Shop_diamond4");
  if (engine::Label* l = labNumber.get()) {
    l->gameObject().SetActive(true);
    l->SetText("X " + std::to_string(number));
  }
}
