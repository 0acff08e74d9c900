#pragma once
// Applies a car's tuning record to its behaviours and body (PullData) and captures the
// current values into a fresh record (PushData). The wheel visuals read their skid-mark and
// smoke thresholds from visualData.
#include <string>

#include "car/CarSystemData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}
class CarControl;
class CarExtremeInputUI;
class CarSetting;

class CarSetUp : public engine::Behaviour {
 public:
  std::string carName;  // empty: the object's name is used
  int carSyetemGrade = 1;
  engine::Ref<CarControl> m_carControl;
  engine::Ref<CarExtremeInputUI> m_carExtremeInputUI;
  engine::Ref<CarSetting> m_carSetting;
  engine::Ref<engine::Behaviour> m_carVisualShow;
  engine::Ref<engine::Rigidbody> m_rigidbody;
  // The skid-mark and smoke part of the last record pulled (or the defaults).
  CarSystemData visualData;

  // Copies every field of the record to its destination (nothing for a null record). The
  // speed limit is always switched on.
  void PullData(CarSystemData* carSystemData);
  void PushData(CarSystemData& carSystemData) const;

  void Awake() override;

 private:
  void FindBehaviours();
};
