/*
 * Adds each frame's time to a clock and picks the open approaches from where the clock stands in
 * the cycle. Inside a phase the same states are requested on every step; setTrafficLight drops the
 * requests that change nothing, so a light's wake-up calls go out once per opening.
 */
#include "traffic/TrafficLightsControl.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

using namespace engine;

void TrafficLightsControl::Update() { Step(Time::deltaTime()); }

void TrafficLightsControl::Step(float dt) {
  time += dt;
  switch (trafficLightType) {
    case TrafficLightType::CrossWay: RunCrossWay(); break;
    case TrafficLightType::ThreeWay: RunThreeWay(); break;
    default: Debug::LogError("TrafficLightType error TrafficLightsControl"); break;
  }
}

void TrafficLightsControl::setTrafficLight(TrafficLight* trafficLight, RoadCurrentState roadCurrentState) {
  if (!trafficLight || trafficLight->roadCurrentState == roadCurrentState) return;
  if (roadCurrentState == RoadCurrentState::OFF) {
    trafficLight->CloseRoad();
  } else {
    trafficLight->OpenRoad();
  }
}

// States pair with trafficLights by index. A state without a light is skipped, and a light beyond
// the list keeps its state.
void TrafficLightsControl::Apply(std::initializer_list<RoadCurrentState> states) {
  size_t i = 0;
  for (RoadCurrentState s : states) {
    if (i < trafficLights.size()) setTrafficLight(trafficLights[i].get(), s);
    ++i;
  }
}

float TrafficLightsControl::CycleLength() const {
  return trafficLightType == TrafficLightType::CrossWay ? horizontalCurrentTime + verticalCurrentTime
                                                        : OneWayCurrentTime + TwoWayCurrentTime + ThreeWayCurrentTime;
}

void TrafficLightsControl::RunCrossWay() {
  constexpr auto ON = RoadCurrentState::ON, OFF = RoadCurrentState::OFF;
  if (time < horizontalCurrentTime) {
    Apply({ON, OFF, ON, OFF});
  } else if (time < CycleLength()) {
    Apply({OFF, ON, OFF, ON});
  } else {
    // The overshoot is dropped and no light is touched in this step. With phases of 30 and 20 s, a
    // time of 50.01 becomes 0, and the next step opens the first phase.
    time = 0.f;
  }
}

void TrafficLightsControl::RunThreeWay() {
  constexpr auto ON = RoadCurrentState::ON, OFF = RoadCurrentState::OFF;
  if (time < OneWayCurrentTime) {
    Apply({ON, OFF, OFF});
  } else if (time < OneWayCurrentTime + TwoWayCurrentTime) {
    Apply({OFF, ON, OFF});
  } else if (time < CycleLength()) {
    Apply({OFF, OFF, ON});
  } else {
    time = 0.f;
  }
}
