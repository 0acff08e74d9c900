#pragma once
// The fixed-time cycle of a junction's lights. A crossroads (CrossWay) opens lights 0 and
// 2 for horizontalCurrentTime, then 1 and 3 for verticalCurrentTime. A T-junction
// (ThreeWay) opens one approach at a time for its three phase lengths. A light is only
// switched when its state changes. Phase ends are strict: time equal to a phase end
// belongs to the next phase. The cycle ignores game pause (lights keep cycling).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "traffic/TrafficLight.h"

class TrafficLightsControl : public engine::Behaviour {
 public:
  enum class TrafficLightType { CrossWay = 1, ThreeWay = 2 };

  TrafficLightType trafficLightType = TrafficLightType::CrossWay;
  std::vector<engine::Ref<TrafficLight>> trafficLights;  // 4 for CrossWay, 3 for ThreeWay
  float horizontalCurrentTime = 30.f;  // s
  float verticalCurrentTime = 20.f;    // s
  float OneWayCurrentTime = 20.f;      // s
  float TwoWayCurrentTime = 15.f;      // s
  float ThreeWayCurrentTime = 25.f;    // s
  float time = 0.f;                    // s into the current cycle

  void Update() override;
  // Advances the cycle by dt seconds (Update passes the frame time).
  void Step(float dt);
  void setTrafficLight(TrafficLight* trafficLight, RoadCurrentState roadCurrentState);
  // Seconds of one whole cycle of this junction's type.
  float CycleLength() const;

 private:
  void RunCrossWay();
  void RunThreeWay();
  void Apply(std::initializer_list<RoadCurrentState> states);
};
