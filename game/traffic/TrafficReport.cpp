/*
 * Builds the traffic report anew on each request. Snapshot takes everything from the traffic
 * manager: it sums the state counters over AllCars, but writes a CarEntry only for the cars in
 * using_CarAIs. A static object hands Snapshot to the script runner at program start-up.
 */
#include "traffic/TrafficReport.h"

#include <array>
#include <cmath>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "traffic/AICarManager.h"
#include "traffic/AIPathPoints.h"
#include "traffic/CarAIController.h"
#include "traffic/CarAITriggerForwardPark.h"

using namespace engine;

namespace {

// Rounds to the nearest multiple of step: 12.34 with step 0.1 is 123.4 steps, rounded to 123,
// which gives 12.3.
double Round(double v, double step) { return std::round(v / step) * step; }

Json CarEntry(const CarAIController& car, const Component* player) {
  Json j = Json::object();
  j["name"] = car.gameObject().name();
  j["state"] = ToString(car.CurrentStateID());
  j["pending"] = ToString(car.NextTransition());
  // The factor 3.6 turns m/s into km/h: 10 m/s is reported as 36.
  j["speed_kmh"] = Round(car.CurrentSpeed() * 3.6, 0.1);
  if (player) {
    vec3 d = car.transform().position() - player->transform().position();
    // Distance over the ground, without height: an offset of (3, 5, 4) gives 5.
    j["distance_to_player"] = Round(std::sqrt(d.x * d.x + d.z * d.z), 0.1);
  }
  const AIPathPoints* path = car.aiPathPoints.get();
  j["path"] = path ? path->pathName : std::string();
  // An offset of exactly 0 counts as left.
  j["lane"] = car.pathPointOffset > 0.f ? "right" : "left";
  j["standing_s"] = Round(car.StandingTime(), 0.1);
  j["serial"] = car.serial;
  const vec3 p = car.transform().position();
  j["position"] = Json(Json::Array{Json(Round(p.x, 0.01)), Json(Round(p.y, 0.01)), Json(Round(p.z, 0.01))});
  j["heading"] = Round(car.transform().eulerAngles().y, 0.1);  // degrees about y, 0 = +z
  j["at_red_light"] = car.WaitingAtClosedLight();
  if (const CarAIController* ahead = car.WaitingFor()) j["waiting_for"] = ahead->serial;
  if (const CarAITriggerForwardPark* sensor = car.ForwardSensor()) {
    const float free = sensor->FreeDistance();
    // The key is left out when the sensor finds nothing ahead, so a reader must not take its
    // absence for 0.
    if (free < CarAITriggerForwardPark::kNothingAhead) j["free_ahead_m"] = Round(free, 0.01);
  }
  return j;
}

struct Registration {
  Registration() {
    ScriptRunner::RegisterValue("traffic", [] { return TrafficReport::Snapshot(); });
  }
};
Registration registration;

}  // namespace

Json TrafficReport::Snapshot() {
  Json out = Json::object();
  AICarManager* manager = AICarManager::Instance();
  if (!manager) {
    out["error"] = "no traffic manager in the loaded scene";
    return out;
  }
  const Component* player = manager->PlayerCar();
  std::array<int, 6> totals{};
  for (CarAIController* car : manager->AllCars()) {
    for (int i = 0; i < 6; ++i) totals[i] += car->StateEnterCounts()[i];
  }
  out["on_road"] = static_cast<int>(manager->using_CarAIs.size());
  out["pool"] = manager->PoolSize();
  out["allowed"] = manager->AllowScenesAICarCount;
  out["trips_started"] = manager->TripsStarted();
  Json changes = Json::object();
  // State ids start at 1 while the counters start at 0, so totals[0] is written under the name of
  // state 1.
  for (int i = 0; i < 6; ++i) changes[ToString(static_cast<FSMStateID>(i + 1))] = totals[i];
  out["state_entries"] = changes;
  Json cars = Json::array();
  for (const auto& ref : manager->using_CarAIs) {
    // An empty reference gets no entry here, though on_road above has counted it.
    if (const CarAIController* car = ref.get()) cars.push_back(CarEntry(*car, player));
  }
  out["cars"] = cars;
  return out;
}
