/*
 * Brings the scene's overlays up through SpecialEffectControl. The flash, the fade, the money
 * burst and the reward display are shown on every call, whatever their state, while the water and
 * the achievement banner are first tested, so that one already active is not shown a second time.
 */
#include "ui/effects/UIEffect.h"

#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/UIEffectAchievement.h"
#include "ui/effects/UIEffectGetShow.h"
#include "ui/effects/UIEffectTip.h"
#include "ui/effects/UIEffectWater.h"

namespace {
// Gets from a component reference to its game object; an empty reference gives null instead of
// being dereferenced.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  T* t = ref.get();
  return t ? &t->gameObject() : nullptr;
}
void Show(engine::GameObject* overlay) { SpecialEffectControl::SetActive(overlay, true, false); }
}  // namespace

void UIEffect::createEffectWhite() { Show(uiEffectWhite.get()); }
void UIEffect::createEffectBlack() { Show(uiEffectBlack.get()); }
void UIEffect::createEffectMoneyShow() { Show(uiEffectMoneyShow.get()); }
void UIEffect::createEffectGetShow() { Show(ObjectOf(uiEffectGetShow)); }

void UIEffect::createEffectWater() {
  UIEffectWater* water = uiEffectWater.get();
  if (!water) return;
  // The overlay is switched on before startUpEffect is called; on a repeat call only the second
  // step happens.
  if (!water->gameObject().activeInHierarchy()) Show(&water->gameObject());
  water->startUpEffect();
}

void UIEffect::createEffectAchievement() {
  engine::GameObject* banner = ObjectOf(uiEffectAchievement);
  if (banner && !banner->activeInHierarchy()) Show(banner);
}
