#pragma once
// Draws a particle system of the interface in a given render queue (over the screen's
// widgets), set once when it starts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class SZUIRenderQueue : public engine::Behaviour {
 public:
  int renderQueue = 3100;
  bool runOnlyOnce = true;
  engine::Ref<engine::ParticleSystem> particleSystem;  // the one on the same object unless set

  void Start() override;
};
