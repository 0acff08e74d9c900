#pragma once
// One scoring box of a Destruction course, a trigger volume. The mini-game car driving
// into it during a run scores one point; a box of a holder then falls (vanishes until the
// course is set up again), a box without a holder scores at every entry.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Collider;
}
class DestructionBoxs;

class DestructionBoxTrigger : public engine::Behaviour {
 public:
  engine::Ref<DestructionBoxs> thisParent;
  bool IsRandomMessy = true;          // turned to a random heading when created
  engine::vec3 size{1.4f, 1.4f, 1.4f};  // m, the crate as drawn

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
