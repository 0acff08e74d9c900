/*
 * Fills a queue of inactive sprays once, then serves a play by moving the front entry to the back,
 * so the front is the one played longest ago.
 */
#include "world/FireHydrantEffectControl.h"

#include "engine/core/GameObject.h"
#include "world/FireHydrantEffect.h"

void FireHydrantEffectControl::CreatePool() {
  // A second call adds nothing: the queue stays full because Play puts back the entry it takes.
  if (!templateFireHydrantEffect || !queue_FireHydrantEffect.empty()) return;
  for (int i = 0; i < MaxFireHydrantEffectCount; ++i) {
    FireHydrantEffect& effect = templateFireHydrantEffect(gameObject());
    effect.thisControl = engine::Ref<FireHydrantEffectControl>(this);
    effect.gameObject().SetActive(false);
    queue_FireHydrantEffect.emplace_back(&effect);
  }
}

void FireHydrantEffectControl::Play(const engine::vec3& position) {
  if (queue_FireHydrantEffect.empty()) return;
  engine::Ref<FireHydrantEffect> next = queue_FireHydrantEffect.front();
  queue_FireHydrantEffect.pop_front();
  queue_FireHydrantEffect.push_back(next);
  FireHydrantEffect* effect = next.get();
  if (!effect) return;
  effect->transform().SetPosition(position);
  // Release leaves the object inactive, so it has to be activated again before its effect
  // restarts.
  effect->gameObject().SetActive(true);
  effect->Play();
}

void FireHydrantEffectControl::Release(FireHydrantEffect& effect) { effect.gameObject().SetActive(false); }
