#include "achievements/AchievementCarSampler.h"

#include <algorithm>
#include <cmath>

#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "car/CarWheel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void AchievementCarSampler::Bind(CarControl& car) {
  const engine::Ref<CarControl> ref(&car);
  AchievementCarProbe::sampler = [ref](AchievementCarSample& out) {
    const CarControl* control = ref.get();
    return control && SampleOf(*control, out);
  };
  AchievementCarProbe::playerCar = [ref]() -> engine::GameObject* {
    CarControl* control = ref.get();
    return control ? &control->gameObject() : nullptr;
  };
}

float AchievementCarSampler::SkidOf(float forwardSlipRatio, float sidewaysSlipRatio) {
  const float forward = std::clamp((std::fabs(forwardSlipRatio) - kSkidBegin) / kSkidRange, 0.f, 1.f);
  const float sideways = std::clamp((std::fabs(sidewaysSlipRatio) - kSkidBegin) / kSkidRange, 0.f, 1.f);
  return std::max(forward, sideways);
}

bool AchievementCarSampler::NearGround(const CarControl& car) {
  const engine::Rigidbody* own = car.body();
  // From a metre up, so that a car standing on the ground (or sunk a little into it on its
  // springs) sees that ground. The car's own layer is left out, so that the nearest hit
  // is the answer; should the car's body lie on another layer, every hit is looked at.
  const engine::vec3 from = car.transform().position() + engine::Vector3::up;
  const float reach = kNearGroundDistance + 1.f;
  const int mask = engine::Physics::kDefaultRaycastLayers & ~(1 << car.gameObject().layer());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(from, -engine::Vector3::up, hit, reach, mask, engine::QueryTriggerInteraction::Ignore)) {
    return false;
  }
  if (!own || hit.rigidbody != own) return true;
  for (const engine::RaycastHit& h :
       engine::Physics::RaycastAll(from, -engine::Vector3::up, reach, mask, engine::QueryTriggerInteraction::Ignore)) {
    if (h.rigidbody != own) return true;
  }
  return false;
}

bool AchievementCarSampler::SampleOf(const CarControl& car, AchievementCarSample& out) {
  if (!car.gameObject().activeInHierarchy()) return false;
  out = AchievementCarSample{};
  out.speedKmh = car.SpeedKmh();
  bool anyGrounded = false;
  int wheels = 0;
  for (const engine::Ref<CarWheel>& ref : car.allWheelColliders) {
    const CarWheel* wheel = ref.get();
    const engine::WheelCollider* collider = wheel ? wheel->getWheelCollider() : nullptr;
    if (!collider) continue;
    ++wheels;
    if (!collider->isGrounded()) continue;
    anyGrounded = true;
    // The last grounded wheel of the four decides, as the skid display shows it.
    out.totalSkid = SkidOf(wheel->getForwardSlipRatio(), wheel->getSidewaysSlipRatio());
  }
  const engine::Transform& t = car.transform();
  out.airborneUpright = wheels > 0 && !anyGrounded && engine::Vector3::Dot(t.up(), engine::Vector3::up) > 0.f;
  // Several checks sample the car every frame; the ground under it is looked for once.
  // (The handle reads null once that car is gone, so a new car is never given its answer.)
  static engine::Ref<const CarControl> probedCar;
  static int probedFrame = -1;
  static bool probedNear = false;
  if (probedCar.get() != &car || probedFrame != engine::Time::frameCount()) {
    probedCar = engine::Ref<const CarControl>(&car);
    probedFrame = engine::Time::frameCount();
    probedNear = NearGround(car);
  }
  out.nearGround = probedNear;
  if (const CarSetting* setting = car.GetComponent<CarSetting>()) {
    out.assistsAllOff = !setting->getCarESP() && !setting->getCarABS() && !setting->getCarTC();
  }
  return true;
}
