#include "prefabs/traffic/TrafficCarMeshes.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "prefabs/traffic/TrafficCarModel.h"

using namespace engine;

namespace {

std::shared_ptr<Material> Shared(const std::string& name, const std::string& shader, const vec4& colour) {
  static std::map<std::string, std::shared_ptr<Material>> cache;
  auto& m = cache[name];
  if (!m) {
    m = Material::Create(shader, name);
    m->SetColor("_Color", colour);
  }
  return m;
}

std::shared_ptr<Material> PaintTemplate() {
  static std::shared_ptr<Material> paint = [] {
    auto m = Material::Create("CarPaint", "TrafficCarPaint");
    m->SetColor("_Specular_Color", vec4(1.f));
    m->SetFloat("_Specular_Intensity", 0.6f);
    m->SetFloat("_Glossiness", 0.7f);
    m->SetFloat("_Reflection_intensity", 0.25f);
    m->SetFloat("_Fresnel", 3.f);
    m->SetFloat("_Fresnel_intensity", 0.3f);
    return m;
  }();
  return paint;
}

// Side profile (y up, z forward) of the lower body: a wedge nose and a squarer tail.
std::vector<vec2> LowerProfile(const TrafficCarModel& m) {
  float l = m.size.z * 0.5f, clearance = m.wheelRadius * 0.6f, belt = m.size.y - m.cabinHeight;
  return {{clearance, -l}, {belt, -l}, {belt, l - 0.5f}, {belt - 0.25f, l}, {clearance + 0.1f, l}};
}

std::vector<vec2> CabinProfile(const TrafficCarModel& m) {
  float cabin = m.size.z * m.cabinShare, belt = m.size.y - m.cabinHeight, top = m.size.y;
  float rear = -m.size.z * 0.5f + (m.kind == "van" || m.kind == "lorry" ? 0.f : 0.35f);
  float front = rear + cabin;
  float slope = m.kind == "lorry" ? 0.05f : 0.35f * m.cabinHeight;
  return {{belt, rear}, {top, rear + 0.15f}, {top, front - slope}, {belt, front}};
}

}  // namespace

std::shared_ptr<Mesh> TrafficCarMeshes::BodyMesh(const TrafficCarModel& model) {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  auto& mesh = cache[model.path];
  if (mesh) return mesh;
  MeshBuilder b;
  b.SetSubmesh(0).SetColor(vec4(1.f));
  b.AddExtrudedProfileX(LowerProfile(model), model.size.x);
  if (model.kind == "lorry") {
    // The load box behind the cab, in the paint colour too.
    float boxLength = model.size.z * 0.68f;
    b.AddBox(vec3(0.f, model.size.y * 0.55f + 0.2f, -model.size.z * 0.5f + boxLength * 0.5f),
             vec3(model.size.x, model.size.y * 0.8f, boxLength));
  }
  b.SetSubmesh(1).SetColor(vec4(1.f));
  b.AddExtrudedProfileX(CabinProfile(model), model.size.x * 0.92f);
  b.SetSubmesh(2);
  float l = model.size.z * 0.5f, y = model.size.y - model.cabinHeight - 0.3f, x = model.size.x * 0.5f - 0.3f;
  b.SetColor(vec4(1.f, 0.95f, 0.8f, 1.f));
  for (float side : {-1.f, 1.f}) b.AddBox(vec3(side * x, y, l + 0.01f), vec3(0.35f, 0.15f, 0.04f));
  b.SetColor(vec4(0.9f, 0.05f, 0.05f, 1.f));
  for (float side : {-1.f, 1.f}) b.AddBox(vec3(side * x, y, -l - 0.01f), vec3(0.3f, 0.15f, 0.04f));
  mesh = b.Build(model.kind + "Body");
  return mesh;
}

std::shared_ptr<Mesh> TrafficCarMeshes::WheelMesh(float radius) {
  static std::map<int, std::shared_ptr<Mesh>> cache;
  auto& mesh = cache[static_cast<int>(radius * 1000.f)];
  if (mesh) return mesh;
  MeshBuilder b;
  b.SetColor(vec4(1.f));
  b.AddCylinderX(vec3(0.f), radius, radius * 0.65f, 10);
  mesh = b.Build("TrafficWheel");
  return mesh;
}

void TrafficCarMeshes::Dress(GameObject& body, GameObject* const wheels[4], const TrafficCarModel& model,
                             const vec4& paint) {
  body.AddComponent<MeshFilter>(BodyMesh(model));
  auto paintMaterial = PaintTemplate()->Clone();
  paintMaterial->SetColor("_ChangeColor", paint);
  auto& renderer = body.AddComponent<MeshRenderer>(paintMaterial);
  renderer.materials.push_back(Shared("TrafficGlass", "Lit", vec4(0.12f, 0.15f, 0.18f, 1.f)));
  renderer.materials.push_back(Shared("TrafficLamps", "Unlit", vec4(1.f)));
  auto wheelMesh = WheelMesh(model.wheelRadius);
  auto tyre = Shared("TrafficTyre", "Lit", vec4(0.08f, 0.08f, 0.08f, 1.f));
  for (int i = 0; i < 4; ++i) {
    wheels[i]->AddComponent<MeshFilter>(wheelMesh);
    wheels[i]->AddComponent<MeshRenderer>(tyre);
  }
}

void TrafficCarMeshes::DressLightPost(GameObject& post, GameObject* const lamps[3]) {
  static std::shared_ptr<Mesh> postMesh = [] {
    MeshBuilder b;
    b.SetColor(vec4(1.f));
    b.AddCylinderY(vec3(0.f, 2.f, 0.f), 0.08f, 4.f, 8);
    b.AddBox(vec3(0.f, 3.75f, -0.12f), vec3(0.35f, 1.3f, 0.2f));
    return b.Build("TrafficLightPost");
  }();
  static std::shared_ptr<Mesh> lampMesh = [] {
    MeshBuilder b;
    b.SetColor(vec4(1.f));
    b.AddSphere(vec3(0.f), 0.13f, 4, 8);
    return b.Build("TrafficLamp");
  }();
  post.AddComponent<MeshFilter>(postMesh);
  post.AddComponent<MeshRenderer>(Shared("TrafficLightPost", "Lit", vec4(0.2f, 0.22f, 0.2f, 1.f))).isStatic = true;
  const vec4 colours[3] = {{1.f, 0.1f, 0.05f, 1.f}, {1.f, 0.75f, 0.1f, 1.f}, {0.1f, 1.f, 0.3f, 1.f}};
  const char* names[3] = {"TrafficLampRed", "TrafficLampYellow", "TrafficLampGreen"};
  for (int i = 0; i < 3; ++i) {
    lamps[i]->AddComponent<MeshFilter>(lampMesh);
    lamps[i]->AddComponent<MeshRenderer>(Shared(names[i], "Unlit", colours[i]));
  }
}
