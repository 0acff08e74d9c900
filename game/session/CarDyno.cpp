/*
 * Puts one car model through three separate runs: a full-throttle pull, a stop from 100 km/h and
 * laps of a circle at rising speed. Spawn opens a run by loading the track again, so it starts
 * with a new car, and the run then steps the app at a fixed frame time and reads the rigidbody.
 * The first two runs drive through the player's input component, while the circle run disables it
 * and writes to CarControl. Spearman compares two series by rank.
 */
#include "session/CarDyno.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "input/CarExtremeInputUI.h"
#include "prefabs/cars/CarModelTuning.h"
#include "progress/PlayerCarManage.h"
#include "scenes/TestTrack.h"

using engine::vec3;

namespace {
constexpr float kFrame = 1.f / 60.f;

// Borrowed pointers into the loaded scene, good for one run because the next Spawn loads the scene
// again. A null root means the model could not be spawned.
struct DynoCar {
  engine::GameObject* root = nullptr;
  CarControl* control = nullptr;
  CarExtremeInputUI* input = nullptr;
  engine::Rigidbody* body = nullptr;
  float speed() const { return engine::Vector3::Magnitude(body->velocity()); }
  vec3 position() const { return root->transform().position(); }
};

// A fresh track with the car standing at position, settled on its wheels.
DynoCar Spawn(int modelId, const vec3& position, float yaw) {
  engine::SceneManager::LoadSceneNow(TestTrack::kSceneName);
  DynoCar car;
  car.root = TestTrack::SpawnCar(modelId, position, yaw);
  if (!car.root) return car;
  car.control = car.root->GetComponent<CarControl>();
  car.input = car.root->GetComponent<CarExtremeInputUI>();
  car.body = car.root->GetComponent<engine::Rigidbody>();
  // The grades go in before the settling second, so that second already runs with the setup being
  // measured.
  if (auto* setting = car.root->GetComponent<CarSetting>()) setting->ApplyGrades(1, 1, 1);
  engine::App::RunSeconds(1.f, kFrame);
  return car;
}

}  // namespace

float CarDyno::MeasureAcceleration(int modelId, float& topSpeedKmh) {
  DynoCar car = Spawn(modelId, TestTrack::kSpawn, 0.f);
  topSpeedKmh = 0.f;
  if (!car.root) return 0.f;
  car.input->MoveToFront();
  float t = 0.f, zeroTo100 = 0.f;
  float windowStart = 0.f, windowSpeed = 0.f;
  constexpr float kCap = 90.f;
  while (t < kCap && car.position().z < TestTrack::kStraightEnd - 200.f) {
    engine::App::RunFrame(kFrame);
    t += kFrame;
    const float kmh = car.speed() * 3.6f;
    topSpeedKmh = std::max(topSpeedKmh, kmh);
    if (zeroTo100 == 0.f && kmh >= 100.f) zeroTo100 = t;
    // Top speed: less than 0.5 km/h gained over the last 3 s.
    if (t - windowStart >= 3.f) {
      // Until 100 km/h is reached the window just moves on, so a slow car is not cut off early.
      // After that, 201.0 km/h growing to 201.3 over a window ends the run, while 203 starts a new
      // window.
      if (zeroTo100 > 0.f && kmh - windowSpeed < 0.5f) break;
      windowStart = t;
      windowSpeed = kmh;
    }
  }
  return zeroTo100 > 0.f ? zeroTo100 : kCap;
}

float CarDyno::MeasureBraking(int modelId) {
  DynoCar car = Spawn(modelId, TestTrack::kSpawn, 0.f);
  if (!car.root) return 0.f;
  car.input->MoveToFront();
  float t = 0.f;
  // A car still below 100 km/h after 60 s is braked from the speed it has. The clock runs on,
  // which leaves about 30 s for the stop.
  while (car.speed() * 3.6f < 100.f && t < 60.f) {
    engine::App::RunFrame(kFrame);
    t += kFrame;
  }
  const vec3 start = car.position();
  car.input->MoveToBack();
  while (t < 90.f) {
    engine::App::RunFrame(kFrame);
    t += kFrame;
    const float forward = engine::Vector3::Dot(car.body->velocity(), car.root->transform().forward());
    // Tests the signed forward speed because it drops through zero if the car starts to roll back,
    // whereas speed() would rise again.
    if (forward <= 0.05f) break;
  }
  car.input->MoveToNull();
  const vec3 end = car.position();
  return engine::Vector3::Distance(vec3(start.x, 0.f, start.z), vec3(end.x, 0.f, end.z));
}

// Raises the target by 0.5 m/s every 3 s and keeps the best v * v / radius, in g, among the
// targets the car held. At 20 m/s on 40 m that is 400 / 40 = 10 m/s2, or 1.02 g. Two failed
// targets in a row end the run.
float CarDyno::MeasureLateralG(int modelId) {
  const float r = kCircleRadius;
  const vec3 centre(0.f, 0.f, 700.f);
  DynoCar car = Spawn(modelId, centre + vec3(r, 0.f, 0.f), 0.f);
  if (!car.root) return 0.f;
  // The robot driver writes the controller's inputs itself.
  car.input->SetEnabled(false);
  auto& c = *car.control;
  c.inputGear = 1;
  const float wheelbase = CarModelTuning::ForModel(modelId).wheelbase;
  float best = 0.f;
  float integral = 0.f;
  int failures = 0;
  for (float target = 8.f; target < 45.f && failures < 2; target += 0.5f) {
    float maxError = 0.f, sumSpeed = 0.f, sumRadius = 0.f;
    int samples = 0;
    const int frames = static_cast<int>(3.f / kFrame);
    for (int f = 0; f < frames; ++f) {
      const vec3 p = car.position();
      const vec3 d(p.x - centre.x, 0.f, p.z - centre.z);
      const float radius = engine::Vector3::Magnitude(d);
      const float v = car.speed();
      // Pure pursuit towards a point ahead on the circle (anticlockwise seen from above).
      const float ahead = std::max(6.f, 0.6f * v) / r;
      // The aim point lies 0.6 s of travel ahead along the arc, but at least 6 m: 20 m/s gives 12
      // m, or 0.3 rad on a 40 m radius.
      const float angle = std::atan2(d.z, d.x) + ahead;
      const vec3 aim = centre + vec3(std::cos(angle) * r, 0.f, std::sin(angle) * r);
      vec3 to = aim - p;
      to.y = 0.f;
      const float alpha = engine::Vector3::SignedAngle(car.root->transform().forward(), to, engine::Vector3::up) *
                          engine::Mathf::Deg2Rad;
      const float look = engine::Vector3::Magnitude(to);
      const float delta = std::atan(2.f * wheelbase * std::sin(alpha) / std::max(look, 1.f)) * engine::Mathf::Rad2Deg;
      c.inputSteerAngle = engine::Mathf::Clamp(delta / c.tuning.MaxSteerAngle, -1.f, 1.f);
      // The pedal asks for a surface speed (pedal x MaxMotorTorque): feed the speed forward,
      // then correct with a proportional and an integral term.
      const float e = target - v;
      // The limits stop the integral from winding up while the car cannot reach the target; it
      // carries over to the next target.
      integral = engine::Mathf::Clamp(integral + 0.3f * e * kFrame, -0.5f, 0.5f);
      c.inputMotorTorque = engine::Mathf::Clamp((v + 1.f) / c.tuning.MaxMotorTorque + 0.3f * e + integral, 0.f, 1.f);
      c.inputBrakeTorque = e < -1.5f ? engine::Mathf::Clamp(-0.3f * e, 0.f, 1.f) : 0.f;
      engine::App::RunFrame(kFrame);
      // The first half of each step lets the car settle at the new speed; the second half is
      // judged.
      if (f >= frames / 2) {
        maxError = std::max(maxError, std::fabs(radius - r));
        sumSpeed += v;
        sumRadius += radius;
        ++samples;
      }
    }
    const float v = sumSpeed / samples;
    const float radius = sumRadius / samples;
    if (maxError < 3.f && std::fabs(v - target) < 1.5f) {
      best = std::max(best, v * v / radius / 9.81f);
      failures = 0;
    } else {
      ++failures;
    }
  }
  return best;
}

CarDynoResult CarDyno::Measure(int modelId) {
  CarDynoResult r;
  r.id = modelId;
  r.name = modelId >= 1 && modelId <= 8 ? PlayerCarManage::CAR_NAME[modelId - 1] : "SmallGame";
  r.zeroTo100 = MeasureAcceleration(modelId, r.topSpeedKmh);
  r.brake100To0 = MeasureBraking(modelId);
  r.lateralG = MeasureLateralG(modelId);
  return r;
}

namespace {
// Sorts indices instead of values, then gives a run of equal values the mean of its 1-based ranks:
// {10, 20, 20, 30} becomes {1, 2.5, 2.5, 4}.
std::vector<float> Ranks(const std::vector<float>& v) {
  std::vector<int> order(v.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return v[a] < v[b]; });
  std::vector<float> ranks(v.size());
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
    const float mean = (static_cast<float>(i) + static_cast<float>(j)) * 0.5f + 1.f;
    for (size_t k = i; k <= j; ++k) ranks[order[k]] = mean;
    i = j + 1;
  }
  return ranks;
}
}  // namespace

// Correlates the ranks about their means: {1, 2, 3} against {10, 30, 20} gives 1 / sqrt(2 * 2) =
// 0.5. Unequal lengths, fewer than two values or a constant series give 0.
float CarDyno::Spearman(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size() || a.size() < 2) return 0.f;
  const auto ra = Ranks(a);
  const auto rb = Ranks(b);
  const float n = static_cast<float>(a.size());
  const float ma = std::accumulate(ra.begin(), ra.end(), 0.f) / n;
  const float mb = std::accumulate(rb.begin(), rb.end(), 0.f) / n;
  float sab = 0.f, saa = 0.f, sbb = 0.f;
  for (size_t i = 0; i < ra.size(); ++i) {
    sab += (ra[i] - ma) * (rb[i] - mb);
    saa += (ra[i] - ma) * (ra[i] - ma);
    sbb += (rb[i] - mb) * (rb[i] - mb);
  }
  return saa > 0.f && sbb > 0.f ? sab / std::sqrt(saa * sbb) : 0.f;
}
