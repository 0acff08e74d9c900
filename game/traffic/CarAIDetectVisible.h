#pragma once
// On a renderer of a traffic car: keeps the car's isVisible flag (any camera sees it).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CarAIController;

class CarAIDetectVisible : public engine::Behaviour {
 public:
  engine::Ref<CarAIController> m_carAICtrl;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};
