/*
 * Lets scripts drive and inspect the player's car: commands change it, or return false with a
 * message in e, and values report its state as JSON. Apart from drive-scene, which loads a scene
 * and spawns the car, they look the car up through CarScript::CurrentCar on each call, so no
 * pointer is kept across scene loads. A static initialiser registers them, and later calls to
 * Register do nothing.
 */
#include "session/CarScript.h"

#include <charconv>
#include <string>

#include "car/CarControl.h"
#include "car/CarDamage.h"
#include "car/CarGearDetect.h"
#include "car/CarWheel.h"
#include "engine/physics/WheelCollider.h"
#include "car/CarSetting.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "frame/GameData.h"
#include "scenes/TestTrack.h"

namespace {
using engine::Json;
using engine::ScriptRunner;
using Args = ScriptRunner::Args;

// The whole text must be one number in range: "12" passes, while "12a", " 12", "+12" and an empty
// text fail.
bool ParseInt(const std::string& text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool DriveScene(const Args& a, ScriptRunner&, std::string& e) {
  int model = 0;
  // Checked before the load, so a bad model number leaves the current scene in place. The comma
  // expression stores the message in e and then returns false, as in the commands below.
  if (a.size() != 2 || !ParseInt(a[1], model) || model < 1 || model > 9) return e = "expects SCENE MODEL (1..9)", false;
  if (!engine::SceneManager::LoadSceneNow(a[0])) return e = "no scene named " + a[0], false;
  // A model above MAX_CAR_COUNT is still spawned but does not become the stored player car.
  if (model <= GameData::MAX_CAR_COUNT) GameData::playerCarID = model;
  engine::vec3 position(0.f);
  float yaw = 0.f;
  if (auto* spawn = engine::GameObject::Find("SpawnPoint")) {
    position = spawn->transform().position();
    // Takes the heading alone, so a tilted marker does not tilt the car.
    yaw = spawn->transform().eulerAngles().y;
  }
  if (!TestTrack::SpawnCar(model, position, yaw)) return e = "car model " + a[1] + " has no prefab", false;
  return true;
}

// Null both without a car and when the car has no CarSetting, so the callers report the two cases
// with the same message.
CarSetting* CurrentSetting() {
  auto* car = CarScript::CurrentCar();
  return car ? car->GetComponent<CarSetting>() : nullptr;
}

bool CarAssist(const Args& a, ScriptRunner&, std::string& e) {
  if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return e = "expects abs|esp|tc on|off", false;
  auto* setting = CurrentSetting();
  if (!setting) return e = "no player car in the scene", false;
  const bool on = a[1] == "on";
  if (a[0] == "abs") setting->setCarABS(on);
  else if (a[0] == "esp") setting->setCarESP(on);
  else if (a[0] == "tc") setting->setCarTC(on);
  else return e = "unknown assist " + a[0] + " (abs, esp or tc)", false;
  return true;
}

// Looks for the car before the arguments, so without one even a malformed call reports the missing
// car.
bool CarStabilizer(const Args& a, ScriptRunner&, std::string& e) {
  auto* setting = CurrentSetting();
  if (!setting) return e = "no player car in the scene", false;
  if (a.size() != 1) return e = "expects normal|offroad|comfort|sport", false;
  if (a[0] == "normal") setting->stabilizerMode = CarStabilizerMode::Normal;
  else if (a[0] == "offroad") setting->stabilizerMode = CarStabilizerMode::Offroad;
  else if (a[0] == "comfort") setting->stabilizerMode = CarStabilizerMode::Comfort;
  else if (a[0] == "sport") setting->stabilizerMode = CarStabilizerMode::Sport;
  else return e = "unknown stabilizer mode " + a[0], false;
  return true;
}

bool CarRecover(const Args&, ScriptRunner&, std::string& e) {
  auto* setting = CurrentSetting();
  if (!setting) return e = "no player car in the scene", false;
  setting->UseTrailer();
  return true;
}

// Follows the whole-text rule of ParseInt but takes fractions and exponents: "1e2" is 100, while
// "50km" fails.
bool ParseFloat(const std::string& text, float& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool CarLaunch(const Args& a, ScriptRunner&, std::string& e) {
  float kmh = 0.f;
  if (a.size() != 1 || !ParseFloat(a[0], kmh) || kmh < -200.f || kmh > 400.f) return e = "expects KMH (-200..400)", false;
  auto* car = CarScript::CurrentCar();
  auto* body = car ? car->GetComponent<engine::Rigidbody>() : nullptr;
  if (!body) return e = "no player car in the scene", false;
  // Replaces the whole velocity, including sideways and vertical motion. 90 km/h becomes 25 m/s
  // along the car's nose, and a negative speed sends it backwards.
  body->SetVelocity(car->transform().forward() * (kmh / 3.6f));
  return true;
}

bool CarRepair(const Args&, ScriptRunner&, std::string& e) {
  auto* car = CarScript::CurrentCar();
  auto* damage = car ? car->GetComponent<CarDamage>() : nullptr;
  if (!damage) return e = "no player car with a damage model in the scene", false;
  damage->UseRepair();
  return true;
}

Json Damage() {
  auto* car = CarScript::CurrentCar();
  auto* damage = car ? car->GetComponent<CarDamage>() : nullptr;
  if (!damage) return Json(nullptr);
  Json j = Json::object();
  j["max_dent_m"] = damage->MaxDent();
  j["dented_vertices"] = damage->DentedVertices();
  return j;
}

// Null instead of 0 when there is no car, so a script can tell a missing car from a standing one.
Json Speed() {
  auto* car = CarScript::CurrentCar();
  auto* control = car ? car->GetComponent<CarControl>() : nullptr;
  return control ? Json(control->SpeedKmh()) : Json(nullptr);
}
Json Gear() {
  auto* car = CarScript::CurrentCar();
  auto* gear = car ? car->GetComponent<CarGearDetect>() : nullptr;
  return gear ? Json(gear->currentGearNum) : Json(nullptr);
}
Json Position() {
  auto* car = CarScript::CurrentCar();
  if (!car) return Json(nullptr);
  const engine::vec3 p = car->transform().position();
  return Json(Json::Array{Json(p.x), Json(p.y), Json(p.z)});
}
// The switches come from CarSetting and the active flags from CarControl's outputs, so both
// components are needed. An assist can be switched on without acting at that moment.
Json Assists() {
  auto* car = CarScript::CurrentCar();
  auto* control = car ? car->GetComponent<CarControl>() : nullptr;
  auto* setting = car ? car->GetComponent<CarSetting>() : nullptr;
  if (!control || !setting) return Json(nullptr);
  Json j = Json::object();
  j["abs"] = setting->getCarABS();
  j["esp"] = setting->getCarESP();
  j["tc"] = setting->getCarTC();
  j["absActive"] = control->outputs().ABSActive;
  j["espActive"] = control->outputs().ESPActive;
  j["tcsActive"] = control->outputs().TCSActive;
  return j;
}
Json Drive() {
  auto* car = CarScript::CurrentCar();
  auto* control = car ? car->GetComponent<CarControl>() : nullptr;
  if (!control) return Json(nullptr);
  Json j = Json::object();
  // Without a rigidbody the inertia, centre of mass and mass keys are left out, not set to null.
  if (auto* rb = control->body()) {
    const auto i = rb->inertiaTensor();
    j["inertia"] = Json(Json::Array{Json(i.x), Json(i.y), Json(i.z)});
    const auto c = rb->centerOfMass();
    j["centerOfMass"] = Json(Json::Array{Json(c.x), Json(c.y), Json(c.z)});
    j["mass"] = rb->mass();
  }
  j["MaxBrakeTorque"] = control->tuning.MaxBrakeTorque;
  j["motorPerformancePeak"] = control->tuning.motorPerformancePeak;
  j["inputGear"] = control->inputGear;
  j["inputMotorTorque"] = control->inputMotorTorque;
  j["inputBrakeTorque"] = control->inputBrakeTorque;
  j["inputSteerAngle"] = control->inputSteerAngle;
  j["inputHandBrakeTorque"] = control->inputHandBrakeTorque;
  Json wheels = Json::array();
  for (const auto& w : control->allWheelColliders) {
    auto* wheel = w.get();
    auto* collider = wheel ? wheel->getWheelCollider() : nullptr;
    // A skipped wheel leaves no gap in the array, so later entries move up and an index need not
    // match allWheelColliders.
    if (!collider) continue;
    engine::WheelHit hit;
    Json one = Json::object();
    // This call fills hit, so it must come before the slips and load are read. They describe a
    // ground contact only when grounded is true.
    one["grounded"] = collider->GetGroundHit(hit);
    one["motorSlip"] = wheel->inputMotorTorqueSlip;
    one["brakeSlip"] = wheel->inputBrakeTorqueSlip;
    one["forwardSlip"] = hit.forwardSlip;
    one["sidewaysSlip"] = hit.sidewaysSlip;
    one["load"] = hit.force;
    one["rpm"] = collider->rpm();
    one["spring"] = collider->suspensionSpring().spring;
    one["damper"] = collider->suspensionSpring().damper;
    one["target"] = collider->suspensionSpring().targetPosition;
    one["sprungMass"] = collider->sprungMass();
    const auto& f = collider->forwardFriction();
    // Scripts read the five numbers by position, so their order is part of the format;
    // sidewaysCurve uses the same one.
    one["forwardCurve"] = Json(Json::Array{Json(f.extremumSlip), Json(f.extremumValue), Json(f.asymptoteSlip),
                                           Json(f.asymptoteValue), Json(f.stiffness)});
    const auto& sc = collider->sidewaysFriction();
    one["sidewaysCurve"] = Json(Json::Array{Json(sc.extremumSlip), Json(sc.extremumValue), Json(sc.asymptoteSlip),
                                            Json(sc.asymptoteValue), Json(sc.stiffness)});
    wheels.push_back(one);
  }
  j["wheels"] = wheels;
  return j;
}
// Without a car this is still an object, with null under each of its keys.
Json All() {
  Json j = Json::object();
  j["speed"] = Speed();
  j["gear"] = Gear();
  j["position"] = Position();
  j["assists"] = Assists();
  return j;
}

// The comma expression gives the void call a value to initialise from, so linking this code in
// registers the commands without an explicit call.
const bool g_registered = (CarScript::Register(), true);
}  // namespace

// With several cars in the world, this is whichever CarControl the search returns first. The
// pointer is borrowed and should not be kept across a scene load.
engine::GameObject* CarScript::CurrentCar() {
  auto* control = engine::FindObjectOfType<CarControl>();
  return control ? &control->gameObject() : nullptr;
}

void CarScript::Register() {
  // Initialised with a constant, so it is ready even if another static initialiser calls Register
  // first.
  static bool done = false;
  if (done) return;
  done = true;
  ScriptRunner::RegisterCommand("drive-scene", "drive-scene SCENE MODEL", &DriveScene);
  ScriptRunner::RegisterCommand("car-assist", "car-assist abs|esp|tc on|off", &CarAssist);
  ScriptRunner::RegisterCommand("car-stabilizer", "car-stabilizer normal|offroad|comfort|sport", &CarStabilizer);
  ScriptRunner::RegisterCommand("car-recover", "car-recover", &CarRecover);
  ScriptRunner::RegisterCommand("car-repair", "car-repair", &CarRepair);
  ScriptRunner::RegisterCommand("car-launch", "car-launch KMH", &CarLaunch);
  ScriptRunner::RegisterValue("damage", &Damage);
  ScriptRunner::RegisterValue("carSpeed", &Speed);
  ScriptRunner::RegisterValue("carGear", &Gear);
  ScriptRunner::RegisterValue("carPosition", &Position);
  ScriptRunner::RegisterValue("carAssists", &Assists);
  ScriptRunner::RegisterValue("car", &All);
  ScriptRunner::RegisterValue("carDrive", &Drive);
}
