#pragma once
// Base of a traffic car's trigger volumes (child objects of the car): knows the car.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CarAIController;

class CarAITrigger : public engine::Behaviour {
 public:
  engine::Ref<CarAIController> m_CarAIController;
  void Awake() override;
};
