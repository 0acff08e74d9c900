/*
 * Restarts both particle systems and a clock; Update counts that clock up and, once it is past
 * timeAlive, disables the component and hands the spray to its pool.
 */
#include "world/FireHydrantEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "world/FireHydrantEffectControl.h"

void FireHydrantEffect::Play() {
  time = 0.f;
  SetEnabled(true);
  for (auto* p : {partEmit_up.get(), partEmit_around.get()}) {
    if (p) p->Play();
  }
}

void FireHydrantEffect::Update() {
  time += engine::Time::deltaTime();
  if (time <= timeAlive) return;
  SetEnabled(false);
  if (FireHydrantEffectControl* pool = thisControl.get()) pool->Release(*this);
}
