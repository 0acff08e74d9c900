#include "traffic/CarAITriggerForwardPark.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "traffic/CarAIController.h"
#include "traffic/TrafficLight.h"

using namespace engine;

namespace {
const char* const kTrafficLightTag = "TrafficLight";
// A traffic car heading more than this far from this car's heading (degrees) comes the
// other way: it passes in its own lane and is nothing to wait for.
constexpr float kOncomingAngle = 120.f;

// A stop-line volume faces the traffic it stops. A car turning through a junction may sweep
// its sensor across the stop line of another approach; that light is not its own.
bool FacesThisCar(const Collider& light, const Transform& car) {
  vec3 a = light.transform().forward(), b = car.forward();
  a.y = b.y = 0.f;
  return Vector3::Dot(Vector3::Normalize(a), Vector3::Normalize(b)) > 0.5f;
}

// The corners of a collider: a box's own corners, any other collider's world box.
std::array<vec3, 8> Corners(const Collider& collider) {
  std::array<vec3, 8> out{};
  const auto* box = dynamic_cast<const BoxCollider*>(&collider);
  const Bounds world = collider.bounds();
  const vec3 half = box ? box->size() * 0.5f : world.extents;
  for (int i = 0; i < 8; ++i) {
    const vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
    out[i] = box ? collider.transform().TransformPoint(box->center() + sign * half) : world.center + sign * half;
  }
  return out;
}

bool IsCarLayer(int layer) { return layer == LayerManage::PlayerCar() || layer == LayerManage::AICar(); }
}  // namespace

void CarAITriggerForwardPark::WaitAt(TrafficLight* light) {
  trafficLight = light;
  openRoad_ = light ? light->OnOpenRoad.Subscribe(this, &CarAITriggerForwardPark::TrafficLightOnOpenRoad)
                    : engine::Subscription();
}

void CarAITriggerForwardPark::OnTriggerEnter(Collider& other) {
  CarAIController* car = m_CarAIController.get();
  if (!car) return;
  const int layer = other.gameObject().layer();
  if (layer == LayerManage::PlayerCar()) seen_.push_back({Ref<Collider>(&other), nullptr});
  if (GlobalData::GetGameLevelType() == GameLevelType::Normal && other.CompareTag(kTrafficLightTag) &&
      FacesThisCar(other, car->transform())) {
    WaitAt(other.GetComponent<TrafficLight>());
    if (!trafficLight) {
      // A light without its component still stops the car, until another sensor event.
      car->SetNextTransition(Transition::FrontTrafficLights);
      car->MyOnTriggerEnter(other);
      return;
    }
  }
  if (layer == LayerManage::AICar()) {
    CarAIController* ahead = other.GetComponentInParent<CarAIController>();
    if (ahead && ahead != car) {
      seen_.push_back({Ref<Collider>(&other), Ref<CarAIController>(ahead)});
      ahead->SeenBy(*this);
    }
  }
  Reassess();
  car->MyOnTriggerEnter(other);
}

void CarAITriggerForwardPark::OnTriggerExit(Collider& other) {
  if (!IsCarLayer(other.gameObject().layer())) return;
  auto it = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.collider.get() == &other; });
  if (it == seen_.end()) return;
  CarAIController* ahead = it->car.get();
  seen_.erase(it);
  if (ahead) {
    const bool stillSeen = std::any_of(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.car.get() == ahead; });
    if (!stillSeen) {
      ahead->NotSeenBy(*this);
      if (letThrough_.get() == ahead) letThrough_.reset();
    }
  }
  Reassess();
}

void CarAITriggerForwardPark::Forget(CarAIController& gone) {
  std::erase_if(seen_, [&](const Seen& s) { return s.car.get() == &gone; });
  if (letThrough_.get() == &gone) letThrough_.reset();
  Reassess();
}

void CarAITriggerForwardPark::Clear() {
  for (const Seen& s : seen_) {
    if (CarAIController* ahead = s.car.get()) ahead->NotSeenBy(*this);
  }
  seen_.clear();
  letThrough_.reset();
  WaitAt(nullptr);
}

void CarAITriggerForwardPark::LetThrough(CarAIController* car) { letThrough_ = car; }

void CarAITriggerForwardPark::TrafficLightOnOpenRoad() {
  trafficLight.reset();
  Reassess();
}

void CarAITriggerForwardPark::OnDestroy() { Clear(); }

bool CarAITriggerForwardPark::ComesTheOtherWay(const CarAIController& other) const {
  const CarAIController* car = m_CarAIController.get();
  return car && Vector3::Angle(other.transform().forward(), car->transform().forward()) > kOncomingAngle;
}

// A collider counts while it is in the scene; a traffic car while it is on the road, is
// not coming the other way and is not the one being driven through.
bool CarAITriggerForwardPark::Counts(const Seen& s) const {
  const Collider* collider = s.collider.get();
  if (!collider || !collider->isActiveAndEnabled()) return false;
  if (!s.car) return true;
  const CarAIController* other = s.car.get();
  return other && other->gameObject().activeInHierarchy() && other != letThrough_.get() && !ComesTheOtherWay(*other);
}

bool CarAITriggerForwardPark::SeesPlayerCar() const { return PlayerCarCollider() != nullptr; }

const Collider* CarAITriggerForwardPark::PlayerCarCollider() const {
  for (const Seen& s : seen_) {
    if (!s.car && Counts(s)) return s.collider.get();
  }
  return nullptr;
}

Rigidbody* CarAITriggerForwardPark::PlayerCarBody() const {
  const Collider* collider = PlayerCarCollider();
  return collider ? collider->attachedRigidbody() : nullptr;
}

CarAIController* CarAITriggerForwardPark::Blocker() const {
  CarAIController* nearest = nullptr;
  float best = kNothingAhead;
  for (const Seen& s : seen_) {
    if (!s.car || !Counts(s)) continue;
    const float d = DistanceTo(*s.collider);
    if (!nearest || d < best) {
      nearest = s.car.get();
      best = d;
    }
  }
  return nearest;
}

Transition CarAITriggerForwardPark::Obstacle() const {
  if (SeesPlayerCar()) return Transition::FrontPlayerCar;
  if (const TrafficLight* light = trafficLight.get(); light && light->roadCurrentState == RoadCurrentState::OFF) {
    return Transition::FrontTrafficLights;
  }
  bool running = false;
  for (const Seen& s : seen_) {
    if (!s.car || !Counts(s)) continue;
    if (s.car->CurrentStateID() != FSMStateID::Running) return Transition::FrontAICarNoNormal;
    running = true;
  }
  return running ? Transition::FrontAICarNormal : Transition::EveryNormal;
}

void CarAITriggerForwardPark::Reassess() {
  CarAIController* car = m_CarAIController.get();
  if (!car) return;
  switch (car->NextTransition()) {
    case Transition::EveryNormal:
    case Transition::FrontPlayerCar:
    case Transition::FrontAICarNoNormal:
    case Transition::FrontTrafficLights:
    case Transition::FrontAICarNormal:
    case Transition::ImpactedByAI: break;  // a bump from a car behind: what is ahead decides
    default: return;  // the player's car touching, a lost route or the end of the trip decides
  }
  const Transition next = Obstacle();
  if (next == Transition::FrontAICarNormal) car->SetOverTakingAICtrl(Blocker());  // the nearest running car
  car->SetNextTransition(next);
}

float CarAITriggerForwardPark::DistanceTo(const Collider& collider) const {
  const CarAIController* car = m_CarAIController.get();
  if (!car) return kNothingAhead;
  vec3 forward = car->transform().forward();
  forward.y = 0.f;
  forward = Vector3::Normalize(forward);
  const vec3 front = car->transform().position() + forward * car->FrontDistance();
  float nearest = kNothingAhead;
  for (const vec3& corner : Corners(collider)) nearest = std::min(nearest, Vector3::Dot(corner - front, forward));
  return std::max(0.f, nearest);
}

float CarAITriggerForwardPark::FreeDistance() const {
  float nearest = kNothingAhead;
  for (const Seen& s : seen_) {
    if (Counts(s)) nearest = std::min(nearest, DistanceTo(*s.collider));
  }
  if (const TrafficLight* light = trafficLight.get(); light && light->roadCurrentState == RoadCurrentState::OFF) {
    if (const Collider* volume = light->GetComponent<Collider>()) nearest = std::min(nearest, DistanceTo(*volume));
  }
  return nearest;
}
