/*
 * Hands one render queue number to the materials of a particle system when the component starts.
 */
#include "ui/effects/SZUIRenderQueue.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

void SZUIRenderQueue::Start() {
  // A system set beforehand wins over the one on this object.
  if (!particleSystem.get()) particleSystem = GetComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* system = particleSystem.get()) {
    for (const auto& material : system->materials) {
      // Empty material slots are skipped.
      if (material) material->SetRenderQueue(renderQueue);
    }
  }
  if (runOnlyOnce) SetEnabled(false);
}
