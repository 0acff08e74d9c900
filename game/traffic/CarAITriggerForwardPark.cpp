#include "traffic/CarAITriggerForwardPark.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "traffic/CarAIController.h"
#include "traffic/TrafficLight.h"

using namespace engine;

namespace {
const char* const kTrafficLightTag = "TrafficLight";

// A stop-line volume faces the traffic it stops. A car turning through a junction may sweep
// its sensor across the stop line of another approach; that light is not its own.
bool FacesThisCar(const Collider& light, const Transform& car) {
  vec3 a = light.transform().forward(), b = car.forward();
  a.y = b.y = 0.f;
  return Vector3::Dot(Vector3::Normalize(a), Vector3::Normalize(b)) > 0.5f;
}
}  // namespace

void CarAITriggerForwardPark::WaitAt(TrafficLight* light) {
  trafficLight = light;
  openRoad_ = light ? light->OnOpenRoad.Subscribe(this, &CarAITriggerForwardPark::TrafficLightOnOpenRoad)
                    : engine::Subscription();
}

void CarAITriggerForwardPark::OnTriggerEnter(Collider& other) {
  CarAIController* car = m_CarAIController.get();
  if (!car) return;
  int layer = other.gameObject().layer();
  if (layer == LayerManage::PlayerCar()) car->SetNextTransition(Transition::FrontPlayerCar);
  if (GlobalData::GetGameLevelType() == GameLevelType::Normal && other.CompareTag(kTrafficLightTag) &&
      FacesThisCar(other, car->transform())) {
    WaitAt(other.GetComponent<TrafficLight>());
    car->SetNextTransition(Transition::FrontTrafficLights);
  }
  if (layer == LayerManage::AICar()) {
    CarAIController* ahead = other.GetComponentInParent<CarAIController>();
    if (ahead && ahead != car) {
      if (ahead->CurrentStateID() == FSMStateID::Running) {
        car->SetOverTakingAICtrl(ahead);
        car->SetNextTransition(Transition::FrontAICarNormal);
      } else {
        car->SetNextTransition(Transition::FrontAICarNoNormal);
      }
    }
  }
  car->MyOnTriggerEnter(other);
}

void CarAITriggerForwardPark::OnTriggerExit(Collider& other) {
  CarAIController* car = m_CarAIController.get();
  if (!car) return;
  int layer = other.gameObject().layer();
  if (layer != LayerManage::PlayerCar() && layer != LayerManage::AICar()) return;
  // A car crossing in front of one that waits at a red light must not wave it through:
  // while the light it waits at is still closed, it keeps waiting.
  TrafficLight* light = trafficLight.get();
  if (light && light->roadCurrentState == RoadCurrentState::OFF) {
    car->SetNextTransition(Transition::FrontTrafficLights);
    return;
  }
  car->SetNextTransition(Transition::EveryNormal);
}

void CarAITriggerForwardPark::TrafficLightOnOpenRoad() {
  trafficLight.reset();
  if (CarAIController* car = m_CarAIController.get()) car->SetNextTransition(Transition::EveryNormal);
}

void CarAITriggerForwardPark::OnDestroy() { WaitAt(nullptr); }
