/*
 * Turns a row of tuning numbers into a complete drivable car under an empty root object. At
 * program start each model id is registered with the resource system under its path, and loading
 * that path later runs Build with the id. Build adds the behaviours to the root first, then
 * creates the body, wheels and markers as children, and only then links the behaviours to those
 * children and copies the settings across. The layer and the visual dressing come last because
 * they need the finished tree.
 */
#include "prefabs/cars/CarPrefabFactory.h"

#include "car/CarAntiRollBar.h"
#include "car/CarAudio.h"
#include "car/CarControl.h"
#include "car/CarExhaust.h"
#include "car/CarGearDetect.h"
#include "car/CarLights.h"
#include "car/CarSetUp.h"
#include "car/CarSetting.h"
#include "car/CarWheel.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "car/CarChassisTigger.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/resources/Resources.h"
#include "frame/NameTables.h"
#include "input/CarExtremeInputUI.h"
#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/cars/CarVisuals.h"

using engine::GameObject;
using engine::vec3;

namespace {

GameObject& Child(GameObject& parent, const char* name, const vec3& localPosition = vec3(0.f)) {
  GameObject& g = GameObject::Create(name, &parent.transform());
  g.transform().SetLocalPosition(localPosition);
  return g;
}

void BuildBody(GameObject& root, const CarModelTuning& t) {
  GameObject& body = Child(root, "Body");
  auto& lower = body.AddComponent<engine::BoxCollider>();
  lower.SetSize(t.bodySize);
  // Boxes are placed by their centres, hence the half heights. With the default sizes the lower
  // box spans y 0.15 to 0.75 and the cabin sits on it from 0.75 to 1.25.
  lower.SetCenter(vec3(0.f, t.groundClearance + t.bodySize.y * 0.5f, 0.f));
  auto& cabin = body.AddComponent<engine::BoxCollider>();
  cabin.SetSize(t.cabinSize);
  cabin.SetCenter(vec3(0.f, t.groundClearance + t.bodySize.y + t.cabinSize.y * 0.5f, t.cabinOffsetZ));
  // The belly: a thin volume in the lower half of the gap under the floor.
  GameObject& belly = Child(root, "ChassisTrigger");
  auto& volume = belly.AddComponent<engine::BoxCollider>();
  // Sizes follow the clearance, so the volume touches neither road nor floor at rest: with 0.15 m
  // it is 0.06 m high, centred at 0.105, spanning 0.075 to 0.135.
  volume.SetSize(vec3(t.bodySize.x * 0.7f, t.groundClearance * 0.4f, t.bodySize.z * 0.6f));
  volume.SetCenter(vec3(0.f, t.groundClearance * 0.7f, 0.f));
  volume.SetIsTrigger(true);
  belly.AddComponent<CarChassisTigger>();
}

CarWheel& BuildWheel(GameObject& wheels, const char* name, const CarModelTuning& t, float x, float z) {
  // The object sits at the top of the suspension: the wheel rests half way down its travel.
  const float restTarget = t.targetPosition * 10.f;
  // The factor 10 matches the scaling the wheels apply to the target, mapping 0..0.1 to 0..1. With
  // the defaults the rest target is 0.5, so top is 0.34 + 0.2 * 0.5 = 0.44 m.
  const float top = t.wheelRadius + t.suspensionDistance * (1.f - restTarget);
  GameObject& w = Child(wheels, name, vec3(x, top, z));
  auto& collider = w.AddComponent<engine::WheelCollider>();
  collider.SetRadius(t.wheelRadius);
  collider.SetSuspensionDistance(t.suspensionDistance);
  collider.SetSuspensionSpring({t.spring, t.damper, t.targetPosition});
  CarWheel& wheel = w.AddComponent<CarWheel>();
  wheel.SetCarFactor(t.wheels);
  return wheel;
}

void BuildMarkers(GameObject& root, const CarModelTuning& t) {
  GameObject& points = Child(root, "CameraPoints");
  const float roof = t.groundClearance + t.bodySize.y + t.cabinSize.y;
  // Heights build on the roof so a taller car keeps its framing: the default roof is 1.25 m, which
  // puts this point at y 2.85 and z -6.75.
  Child(points, "Follow", vec3(0.f, roof + 1.6f, -t.bodySize.z * 0.5f - 4.5f));
  Child(points, "LookAt", vec3(0.f, roof * 0.8f, t.bodySize.z * 0.25f));
  Child(points, "Inside", vec3(-0.38f, t.groundClearance + t.bodySize.y + t.cabinSize.y * 0.6f, t.cabinOffsetZ + 0.1f));
  Child(points, "SideView", vec3(t.bodySize.x * 0.5f + 3.5f, roof, 0.f));
  GameObject& lights = Child(root, "Lights");
  auto& carLights = lights.AddComponent<CarLights>();
  const float lampY = t.groundClearance + t.bodySize.y * 0.6f;
  carLights.carForwardLights = &Child(lights, "ForwardLights", vec3(0.f, lampY, t.bodySize.z * 0.5f));
  carLights.carTailLights = &Child(lights, "TailLights", vec3(0.f, lampY, -t.bodySize.z * 0.5f));
}

}  // namespace

void CarPrefabFactory::Build(GameObject& root, int modelId) {
  const CarModelTuning& t = CarModelTuning::ForModel(modelId);
  root.AddComponent<engine::Rigidbody>();
  auto& control = root.AddComponent<CarControl>();
  auto& setting = root.AddComponent<CarSetting>();
  root.AddComponent<CarGearDetect>();
  root.AddComponent<CarExhaust>();
  root.AddComponent<CarAudio>();
  root.AddComponent<CarExtremeInputUI>();
  auto& setUp = root.AddComponent<CarSetUp>();
  auto& front = root.AddComponent<CarAntiRollBar>();
  auto& back = root.AddComponent<CarAntiRollBar>();

  BuildBody(root, t);
  GameObject& com = Child(root, "CenterOfMass", t.centerOfMass);
  GameObject& wheels = Child(root, "Wheels");
  // Half distances, since the origin is midway between the wheels: the defaults give x 0.825 and z
  // 1.35. Left is negative x and front is positive z.
  const float x = t.track * 0.5f;
  const float z = t.wheelbase * 0.5f;
  control.carWheelFL = &BuildWheel(wheels, "WheelFL", t, -x, z);
  control.carWheelFR = &BuildWheel(wheels, "WheelFR", t, x, z);
  control.carWheelBL = &BuildWheel(wheels, "WheelBL", t, -x, -z);
  control.carWheelBR = &BuildWheel(wheels, "WheelBR", t, x, -z);
  BuildMarkers(root, t);

  // Needs the four wheels already built, as each bar takes the colliders from the wheel objects
  // stored in control.
  for (auto* bar : {&front, &back}) {
    const bool isFront = bar == &front;
    bar->wheelL = (isFront ? control.carWheelFL : control.carWheelBL)->GetComponent<engine::WheelCollider>();
    bar->wheelR = (isFront ? control.carWheelFR : control.carWheelBR)->GetComponent<engine::WheelCollider>();
    bar->AntiRoll = isFront ? t.antiRollFront : t.antiRollBack;
    bar->AntiRollBias = t.antiRollBias;
    bar->StrictMode = t.strictMode;
  }
  control.frontAntiRollBar = &front;
  control.backAntiRollBar = &back;
  control.m_centerOfMass = &com;

  control.tuning.brakeBalance = t.brakeBalance;
  // The recovery ray starts at the car's pivot under the body: it must not find the car.
  setting.detectLayer = ~(1 << LayerManage::PlayerCar());
  setting.stabilizerMode = t.stabilizer;
  setting.IsReadUpgradeData = t.readUpgradeData;
  setting.minMotorPerformancePeak = t.minPerformancePeak;
  setting.maxMotorPerformancePeak = t.maxPerformancePeak;
  setting.minSteerAngleDeltaSpeed = t.minSteerSpeed;
  setting.maxSteerAngleDeltaSpeed = t.maxSteerSpeed;
  setting.minMaxBrakeTorque = t.minBrake;
  setting.maxMaxBrakeTorque = t.maxBrake;
  // The tuning is shared by every car of this model, so the set-up gets a pointer to a local copy,
  // which lives only until Build returns.
  CarSystemData data = t.data;
  setUp.PullData(&data);

  // Must follow the creation of the children, or they would miss the layer that detectLayer masks
  // out.
  root.SetLayerRecursively(LayerManage::PlayerCar());
  CarVisuals::Dress(root, modelId);
}

// Any id outside 1..8 gives the mini-game path, not just 9. The pointer belongs to the string in
// the name table and is valid only while that string is unchanged.
const char* CarPrefabFactory::PrefabPath(int modelId) {
  if (modelId >= 1 && modelId <= 8) return ResourcesManage::path_PerfabCars[modelId - 1].c_str();
  return ResourcesManage::path_PerfabSmallGameCar.c_str();
}

namespace {
struct Registrations {
  Registrations() {
    for (int id = 1; id <= CarModelTuning::kModelCount; ++id) {
      // Runs during static initialisation, so the path strings must be constructed by then. The id
      // is captured by value because the loop variable changes before a prefab is built.
      engine::Resources::RegisterPrefab(CarPrefabFactory::PrefabPath(id),
                                        [id](GameObject& root) { CarPrefabFactory::Build(root, id); });
    }
  }
};
const Registrations kRegistrations;
}  // namespace
