#pragma once
// The scene's pool of fire-hydrant sprays: MaxFireHydrantEffectCount copies of the template
// made when the pool wakes (none without a template), played in rotation, so a sixth hydrant
// hit within a spray's life reuses the oldest spray.
#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}
class FireHydrantEffect;

class FireHydrantEffectControl : public engine::Behaviour {
 public:
  using Template = std::function<FireHydrantEffect&(engine::GameObject& parent)>;
  std::deque<engine::Ref<FireHydrantEffect>> queue_FireHydrantEffect;
  Template templateFireHydrantEffect;  // builds one spray under the pool
  int MaxFireHydrantEffectCount = 5;

  // Builds the pool (the scene builder calls it once the template is set).
  void CreatePool();
  void Play(const engine::vec3& position);
  // A spray that finished: deactivated until it plays again.
  void Release(FireHydrantEffect& effect);
};
