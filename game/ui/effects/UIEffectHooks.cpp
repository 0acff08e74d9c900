/*
 * Turns three events from other subsystems into overlay calls on the UIEffect component of the
 * same object. Awake subscribes, and each handler looks the layer up when its event arrives, so
 * without a layer the event has no effect.
 */
#include "ui/effects/UIEffectHooks.h"

#include "achievements/AchievementHooks.h"
#include "minigames/SmallGameEvents.h"
#include "ui/effects/UIEffect.h"
#include "world/CrashEvents.h"

void UIEffectHooks::Awake() {
  onWater_ = CrashEvents::OnScreenWaterSplash.Subscribe(this, &UIEffectHooks::OnWaterSplash);
  onTrailer_ = AchievementHooks::OnTrialUseTrailer.Subscribe(this, &UIEffectHooks::OnTrailerUsed);
  onBoxHit_ = SmallGameEvents::OnSmallGameBoxHit.Subscribe(this, &UIEffectHooks::OnScoringBoxHit);
}

void UIEffectHooks::OnWaterSplash() {
  if (UIEffect* layer = GetComponent<UIEffect>()) layer->createEffectWater();
}

void UIEffectHooks::OnTrailerUsed() {
  if (UIEffect* layer = GetComponent<UIEffect>()) layer->createEffectWhite();
}

// The place of the hit is ignored; the burst plays where its overlay stands.
void UIEffectHooks::OnScoringBoxHit(engine::vec3) {
  if (UIEffect* layer = GetComponent<UIEffect>()) layer->createEffectMoneyShow();
}
