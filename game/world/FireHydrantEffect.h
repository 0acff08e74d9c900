#pragma once
// One pooled fire-hydrant spray: the upward jet and the ground spray, playing for timeAlive
// seconds after Play, then handed back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}
class FireHydrantEffectControl;

class FireHydrantEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> partEmit_up, partEmit_around;
  engine::Ref<FireHydrantEffectControl> thisControl;
  float timeAlive = 10.f;  // s
  float time = 0.f;        // s since Play

  void Play();
  void Update() override;
};
