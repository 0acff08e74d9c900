// Registers the four traffic-car prefabs ("Prefabs/PlayerCar/Car_AI/CarAI_01".."04").
// Each car: a kinematic body with a box collider on the layer "AICar", a navigation agent,
// the traffic controller, wheel and steering visuals, a visibility flag on the body and the
// forward sensor in front of the bonnet.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "frame/NameTables.h"
#include "prefabs/traffic/TrafficCarMeshes.h"
#include "prefabs/traffic/TrafficCarModel.h"
#include "traffic/CarAIController.h"
#include "traffic/CarAIDetectVisible.h"
#include "traffic/CarAITriggerForwardPark.h"
#include "traffic/CarAIVisualShow.h"
#include "traffic/TrafficCarAudio.h"

using namespace engine;

namespace {

constexpr int kSensorLayer = 2;  // "Ignore Raycast": other sensors and rays pass it by

struct Wheel {
  Transform* pivot;
  Transform* mesh;
};

Wheel AddWheel(GameObject& root, const char* name, const vec3& at) {
  GameObject& pivot = GameObject::Create(std::string("Wheel") + name, &root.transform());
  pivot.transform().SetLocalPosition(at);
  GameObject& mesh = GameObject::Create(std::string("WheelMesh") + name, &pivot.transform());
  return {&pivot.transform(), &mesh.transform()};
}

void AddSensor(GameObject& root, const TrafficCarModel& m) {
  GameObject& sensor = GameObject::Create("ForwardSensor", &root.transform());
  // From the bonnet to 9 m beyond it: far enough to brake from cruising speed in time, and
  // nothing that stands right at the bonnet goes unseen.
  sensor.transform().SetLocalPosition(vec3(0.f, 0.9f, m.size.z * 0.5f + 4.5f));
  auto& box = sensor.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize(vec3(2.2f, 1.2f, 9.f));
  sensor.AddComponent<CarAITriggerForwardPark>();
  sensor.SetLayer(kSensorLayer);
}

void BuildTrafficCar(GameObject& root, const TrafficCarModel& m) {
  root.SetLayer(LayerManage::AICar());
  // The collider before the body: the body then takes its shape in one go.
  auto& box = root.AddComponent<BoxCollider>();
  box.SetSize(m.size);
  box.SetCenter(vec3(0.f, m.size.y * 0.5f, 0.f));
  auto& body = root.AddComponent<Rigidbody>();
  body.SetMass(1000.f + 600.f * m.size.x * m.size.y);
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  auto& agent = root.AddComponent<NavMeshAgent>();
  agent.baseOffset = 0.f;
  auto& car = root.AddComponent<CarAIController>();
  car.speed = m.speed;
  car.acceleration = m.acceleration;
  car.angularSpeed = m.angularSpeed;
  car.pathPointOffset = 1.75f;
  car.detectLayer = (1 << LayerManage::AICar()) | (1 << LayerManage::PlayerCar());
  auto& visuals = root.AddComponent<CarAIVisualShow>();
  root.AddComponent<TrafficCarAudio>();

  GameObject& shell = GameObject::Create("Body", &root.transform());
  shell.AddComponent<CarAIDetectVisible>().m_carAICtrl = &car;
  float halfBase = m.wheelBase * 0.5f, track = m.size.x * 0.5f - 0.15f;
  Wheel fl = AddWheel(root, "FL", {-track, m.wheelRadius, halfBase});
  Wheel fr = AddWheel(root, "FR", {track, m.wheelRadius, halfBase});
  Wheel bl = AddWheel(root, "BL", {-track, m.wheelRadius, -halfBase});
  Wheel br = AddWheel(root, "BR", {track, m.wheelRadius, -halfBase});
  visuals.parent_mesh_wheelFL = fl.pivot;
  visuals.parent_mesh_wheelFR = fr.pivot;
  visuals.parent_mesh_wheelBL = bl.pivot;
  visuals.parent_mesh_wheelBR = br.pivot;
  visuals.mesh_wheelFL = fl.mesh;
  visuals.mesh_wheelFR = fr.mesh;
  visuals.mesh_wheelBL = bl.mesh;
  visuals.mesh_wheelBR = br.mesh;
  visuals.m_wheelRadius = {m.wheelRadius, m.wheelRadius, m.wheelRadius, m.wheelRadius};
  // Every copy in one of the model's colours.
  const vec4 paint = m.colours.empty() ? vec4(0.7f, 0.7f, 0.7f, 1.f)
                                       : m.colours[Random::Range(0, static_cast<int>(m.colours.size()))];
  GameObject* const wheelMeshes[4] = {&fl.mesh->gameObject(), &fr.mesh->gameObject(), &bl.mesh->gameObject(),
                                      &br.mesh->gameObject()};
  TrafficCarMeshes::Dress(shell, wheelMeshes, m, paint);
  for (Transform* t : {&shell.transform(), fl.pivot, fr.pivot, bl.pivot, br.pivot}) {
    t->gameObject().SetLayerRecursively(LayerManage::AICar());
  }
  AddSensor(root, m);
}

struct Registrations {
  Registrations() {
    for (const TrafficCarModel& model : TrafficCarModels::All()) {
      Resources::RegisterPrefab(model.path, [&model](GameObject& root) { BuildTrafficCar(root, model); });
    }
  }
};
Registrations registrations;

}  // namespace
