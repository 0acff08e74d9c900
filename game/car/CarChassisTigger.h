#pragma once
// The belly trigger: a volume under the chassis that tells the drive controller while the
// car's underside touches something that is not the car itself (a kerb, a crest, a prop), so
// its traction helper can push the car off it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CarControl;

class CarChassisTigger : public engine::Behaviour {
 public:
  engine::Ref<CarControl> m_carControl;  // found among the parents on creation

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  int touching_ = 0;  // colliders of other objects inside the volume
};
