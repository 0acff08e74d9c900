#pragma once
// The trigger volume on the road that offers a mini-game: the player's car driving in
// makes the mini-game current and shows the HUD's prompt; driving out hides it. Only in
// free driving. The volume is entered once per collider of the car, so the car counts as
// inside from its first collider in to its last one out.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}
class SmallGameIndivid;

class SmallGameEntrance : public engine::Behaviour {
 public:
  engine::Ref<SmallGameIndivid> smallGameIndivid;  // found among the parents

  bool CarInside() const { return inside_ > 0; }

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  int inside_ = 0;  // colliders of the player's car inside the volume
};
