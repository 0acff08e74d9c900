#pragma once
// The forward sensor: a trigger volume in front of the car. What enters it becomes the
// car's pending transition: the player's car or a stopped traffic car ahead (park), a
// moving traffic car (overtake), a red light's stop-line volume (park until it opens), a
// crossing's entry volume (draw the next path).
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "traffic/CarAITrigger.h"

class TrafficLight;

class CarAITriggerForwardPark : public CarAITrigger {
 public:
  engine::Ref<TrafficLight> trafficLight;  // the light the car waits at

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override;
  // Called once by the light when it opens.
  void TrafficLightOnOpenRoad();

 private:
  void WaitAt(TrafficLight* light);
  engine::Subscription openRoad_;  // on the light's opening while the car waits
};
