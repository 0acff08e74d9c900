#pragma once
// One approach of a junction with lights. A closed light is a trigger volume (tag
// "TrafficLight") standing on the road at the stop line; a traffic car whose forward
// sensor touches it parks and registers a wake-up call. Opening lifts the volume 20 m up,
// out of the sensors' reach, and calls every registered wake-up once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

enum class RoadCurrentState { OFF = 1, ON = 2 };

class TrafficLight : public engine::Behaviour {
 public:
  static constexpr float kOpenHeight = 20.f;  // m, where the open light's volume waits

  // One-shot listeners called at the next opening, then cleared.
  engine::VoidEvent OnOpenRoad;
  engine::Ref<engine::GameObject> lightRed, lightGreen, lightYellow;  // lamps; any may be absent
  engine::Ref<engine::GameObject> thisCollider;  // anchor: its x and z place the volume
  engine::vec3 targetPosition{0.f};
  RoadCurrentState roadCurrentState = RoadCurrentState::OFF;

  void Start() override { CloseRoad(); }
  void CloseRoad();
  void OpenRoad();

 private:
  void MoveTo(float height);
};
