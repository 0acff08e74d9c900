#pragma once
// The forward sensor: a trigger volume in front of the car. It keeps what stands in it (the
// player's car, other traffic cars) and the red light the car waits at, and turns that into
// the car's pending transition: the player's car or a stopped traffic car ahead (park), a
// moving traffic car (overtake), a red light's stop-line volume (park until it opens),
// nothing (drive on). A crossing's entry volume draws the next path.
//
// The pending transition follows what is in the volume, not only what entered last: when
// one of two cars ahead leaves, the car still waits for the other. A traffic car that
// leaves the road (back to the pool) takes itself out of every sensor that saw it, since
// a deactivated collider never reports leaving.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "traffic/CarAITrigger.h"
#include "traffic/FSMState.h"

namespace engine {
class Collider;
class Rigidbody;
}
class TrafficLight;

class CarAITriggerForwardPark : public CarAITrigger {
 public:
  engine::Ref<TrafficLight> trafficLight;  // the light the car waits at

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override;
  // Called once by the light when it opens.
  void TrafficLightOnOpenRoad();

  // The transition for what stands ahead now, most urgent first: the player's car, a red
  // light, a traffic car that is not running, a running traffic car (an overtake);
  // EveryNormal when the way is free. Cars coming the other way and the car let through
  // (LetThrough) do not count.
  Transition Obstacle() const;
  // The nearest traffic car ahead that the car would wait for, or null.
  CarAIController* Blocker() const;
  // Whether the player's car stands in the volume, and its body (null without one).
  bool SeesPlayerCar() const;
  engine::Rigidbody* PlayerCarBody() const;
  // Metres from the front of the car to the nearest thing it stops for (a car or a red
  // light's volume, measured along the car's heading); kNothingAhead when there is none.
  float FreeDistance() const;
  static constexpr float kNothingAhead = 1e6f;

  // Writes Obstacle() as the car's pending transition, unless the car waits for something
  // the sensor does not decide (the player's car touching it, a lost route, the end of its
  // trip).
  void Reassess();
  // That car left the road: it no longer stands in this volume.
  void Forget(CarAIController& car);
  // This car left the road: the volume forgets everything and every car it saw forgets it.
  void Clear();
  // The car drives on through this traffic car (the way out of a queue that waits on
  // itself) until it has left the volume.
  void LetThrough(CarAIController* car);

 private:
  struct Seen {
    engine::Ref<engine::Collider> collider;
    engine::Ref<CarAIController> car;  // null for the player's car
  };
  void WaitAt(TrafficLight* light);
  bool Counts(const Seen& seen) const;
  const engine::Collider* PlayerCarCollider() const;
  bool ComesTheOtherWay(const CarAIController& other) const;
  float DistanceTo(const engine::Collider& collider) const;

  std::vector<Seen> seen_;
  engine::Ref<CarAIController> letThrough_;
  engine::Subscription openRoad_;  // on the light's opening while the car waits
};
