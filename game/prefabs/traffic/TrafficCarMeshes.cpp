/*
 * Turns a TrafficCarModel into visible geometry and hangs it on game objects that the caller has
 * already created and placed. A body goes from the model's sizes through TuningOf and StyleOf into
 * a CarBodyShape, from which the shell, glass and details are added to one mesh with three
 * submeshes. Dress then attaches that mesh with its materials in the same submesh order and adds
 * the wheels; DressLightPost does the like for a traffic light. Meshes and common materials sit in
 * function-local statics, so they are built on first use and kept until the program ends.
 */
#include "prefabs/traffic/TrafficCarMeshes.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/models/CarBodyDetails.h"
#include "prefabs/models/CarBodyMesh.h"
#include "prefabs/models/CarBodyShape.h"
#include "prefabs/models/CarBodyStyle.h"
#include "prefabs/models/CarGlasshouse.h"
#include "prefabs/models/CarWheelModel.h"
#include "prefabs/models/ModelMesh.h"
#include "prefabs/traffic/TrafficCarModel.h"

using namespace engine;

namespace {

// The name alone is the cache key: shader and colour count only on the first call for a name, and
// a later call with another colour gets the first material back. A new look therefore needs a new
// name.
std::shared_ptr<Material> Shared(const std::string& name, const std::string& shader, const vec4& colour) {
  static std::map<std::string, std::shared_ptr<Material>> cache;
  auto& m = cache[name];
  if (!m) {
    m = Material::Create(shader, name);
    m->SetColor("_Color", colour);
  }
  return m;
}

// Holds the gloss and reflection values common to the car paints. Dress clones it before setting a
// colour; setting the colour here instead would reach the template that later clones start from.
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

constexpr float kTyreWidth = 0.22f;  // m
constexpr float kLorryDeck = 1.f;    // m: the lorry's chassis top, under its load box

// The traffic car's sizes in the terms the car bodies are built from: the wheels sit a
// hand's width inside the body's sides and steer up to the controller's full lock.
CarModelTuning TuningOf(const TrafficCarModel& m) {
  // The track has to agree with the wheel pivots set in BuildTrafficCar, or the wheels miss their
  // arches. For the hatchback 1.7 - 0.3 gives 1.4 m, and the pivots stand at 1.7 / 2 - 0.15 = 0.7
  // m on either side.
  CarModelTuning t;
  t.prefabName = "Traffic_" + m.kind;
  t.bodySize = m.size;
  t.wheelRadius = m.wheelRadius;
  t.wheelbase = m.wheelBase;
  t.track = m.size.x - 0.3f;
  t.suspensionDistance = 0.04f;
  t.data.MaxSteerAngle = 45.f;
  return t;
}

// Everyday shapes, lofted coarsely: they are seen in passing and many at once.
CarBodyStyle StyleOf(const TrafficCarModel& m) {
  // Lengths run along z from the middle of the body, with the nose at l and the tail at -l;
  // heights count from the ground. The belt is where the cabin begins: 1.45 - 0.6 = 0.85 m for the
  // hatchback.
  CarBodyStyle s;
  const float l = m.size.z * 0.5f, belt = m.size.y - m.cabinHeight, roof = m.size.y;
  s.evenStations = 8, s.endStations = 2, s.archSegments = 6;
  s.exhausts = false, s.doorSeams = false;
  s.sillHeight = m.wheelRadius * 0.75f, s.noseBottom = s.sillHeight, s.tailBottom = s.sillHeight + 0.05f;
  s.topLine = {{l, belt - 0.12f}, {l - 0.3f, belt - 0.02f}, {-l + 0.2f, belt + 0.02f}, {-l, belt - 0.04f}};
  s.noseRound = 0.35f, s.noseInset = 0.12f, s.tailRound = 0.2f, s.tailInset = 0.06f;
  s.roofHeight = roof;
  // The cabin is laid out from the back forwards, so rearFoot must be known first. Hatchback: l is
  // 1.95 and the cabin 3.9 * 0.55 = 2.145, so rearFoot is -1.87, roofRear -1.72, windscreenFoot
  // 0.275 and roofFront -0.325. The saloon's rear foot starts further in, which leaves room for a
  // boot.
  const float cabin = m.size.z * m.cabinShare;
  s.rearFoot = -l + (m.kind == "hatchback" || m.kind == "van" ? 0.08f : 0.55f);
  s.roofRear = s.rearFoot + (m.kind == "saloon" ? 0.45f : 0.15f);
  s.windscreenFoot = s.rearFoot + cabin;
  s.roofFront = s.windscreenFoot - (m.kind == "lorry" ? 0.15f : 0.6f);
  s.bPillar = (s.roofFront + s.roofRear) * 0.5f;
  s.sideGlassRear = s.roofRear - 0.05f;
  s.roofInset = 0.1f;
  s.tyreWidth = kTyreWidth;
  s.grille = m.kind == "lorry" ? GrilleKind::WideSlots : GrilleKind::Mesh;
  s.headLamps = HeadLampKind::Square;
  s.tailLamps = m.kind == "saloon" ? TailLampKind::Pair : TailLampKind::Vertical;
  // Replaces the cabin positions worked out above, so the lorry's cabinShare has no effect on its
  // shape. With l = 4.25 the top line falls from the belt at z = 2.1 to the deck at z = 1.95, and
  // the cab's glass lies between 2.15 and 4.1.
  if (m.kind == "lorry") {
    // A cab at the front, the load box behind it (added apart).
    s.topLine = {{l, belt - 0.2f}, {l - 0.2f, belt}, {l - 2.15f, belt}, {l - 2.3f, kLorryDeck}, {-l, kLorryDeck}};
    s.shoulderRadius = 0.04f, s.noseRound = 0.15f, s.noseInset = 0.05f;
    s.rearFoot = l - 2.1f, s.roofRear = s.rearFoot + 0.05f, s.windscreenFoot = l - 0.15f, s.roofFront = l - 0.35f;
    // At -99 the pillar lies far behind the tail, so it falls nowhere on the short cab.
    s.bPillar = -99.f, s.sideGlassRear = s.rearFoot + 0.9f;
  }
  if (m.kind == "van") s.shoulderRadius = 0.06f;
  return s;
}

}  // namespace

// Cached by resource path, so two models with one path would share the first one's body. The
// reference into the map stays valid while the mesh is being built, and filling it at the end
// completes the cache entry.
std::shared_ptr<Mesh> TrafficCarMeshes::BodyMesh(const TrafficCarModel& model) {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  auto& mesh = cache[model.path];
  if (mesh) return mesh;
  const CarModelTuning t = TuningOf(model);
  const CarBodyStyle s = StyleOf(model);
  const CarBodyShape shape(t, s);
  ModelMesh m;
  m.SetSubmesh(2);
  // The submesh numbers are a contract with Dress: 0 is paint, 1 is glass and trim, 2 is lamps.
  // Changing one here means reordering the materials there.
  CarBodyMesh::AddShell(m, shape, 0);
  CarBodyMesh::AddEnds(m, shape, 0);
  CarBodyMesh::AddWheelHouses(m, shape, 1);
  CarBodyMesh::AddFloor(m, shape, 1);
  CarGlasshouse::Add(m, shape, 0, 1);
  CarBodyDetails::Add(m, shape, {0, 1, 2, vec4(0.9f, 0.06f, 0.05f, 1.f)});
  if (model.kind == "lorry") {
    // The load box behind the cab, in the paint colour too.
    const float boxLength = model.size.z - 2.3f, floor = kLorryDeck + 0.005f;
    m.SetSubmesh(0).SetColor(vec4(0.92f, 0.92f, 0.9f, 1.f));
    // For the 8.5 m lorry the box is 6.2 m long and reaches from the tail at -4.25 to 1.95, just
    // where the top line has come down to the deck. Its floor is 5 mm above the deck so that the
    // two faces do not coincide and flicker.
    m.AddRoundedBox(vec3(0.f, (floor + model.size.y) * 0.5f, -model.size.z * 0.5f + boxLength * 0.5f),
                    vec3(model.size.x + 0.04f, model.size.y - floor, boxLength), 0.05f, 1);
  }
  mesh = m.Build(model.kind + "Body");
  return mesh;
}

std::shared_ptr<Mesh> TrafficCarMeshes::WheelMesh(float radius) {
  static std::map<int, std::shared_ptr<Mesh>> cache;
  // The key is the radius cut to whole millimetres, which spares comparing floats; radii that fall
  // on the same millimetre share the first one's mesh.
  auto& mesh = cache[static_cast<int>(radius * 1000.f)];
  if (mesh) return mesh;
  WheelLook look;
  look.radius = radius;
  look.width = kTyreWidth;
  look.segments = 10;
  look.plain = true;
  look.rimShade = 0.7f;
  mesh = CarWheelModel::Build(look, "TrafficWheel");
  return mesh;
}

// Expects four valid wheel objects. Their order does not matter here, since all four get the same
// mesh and material.
void TrafficCarMeshes::Dress(GameObject& body, GameObject* const wheels[4], const TrafficCarModel& model,
                             const vec4& paint) {
  body.AddComponent<MeshFilter>(BodyMesh(model));
  auto paintMaterial = PaintTemplate()->Clone();
  paintMaterial->SetColor("_ChangeColor", paint);
  auto& renderer = body.AddComponent<MeshRenderer>(paintMaterial);
  // Glass, trim and head lamps are coloured by vertex under one glossy material.
  static std::shared_ptr<Material> trim = [] {
    auto g = Material::Create("Lit", "TrafficTrim");
    g->SetFloat("_Glossiness", 0.8f);
    g->SetColor("_Specular_Color", vec4(0.8f));
    return g;
  }();
  // Materials pair with submeshes by position: paint came in with the renderer as 0, trim follows
  // as 1 and lamps as 2, as BodyMesh numbered them.
  renderer.materials.push_back(trim);
  renderer.materials.push_back(Shared("TrafficLamps", "Unlit", vec4(1.f)));
  auto wheelMesh = WheelMesh(model.wheelRadius);
  auto tyre = Shared("TrafficWheel", "Lit", vec4(1.f));
  for (int i = 0; i < 4; ++i) {
    wheels[i]->AddComponent<MeshFilter>(wheelMesh);
    wheels[i]->AddComponent<MeshRenderer>(tyre);
  }
}

// The post stands on its object's origin and rises to 4 m, with the housing from 3.1 to 4.4 m. The
// lamp mesh is centred on its own origin, so the caller's lamp transforms decide where the lamps
// sit.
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
  // The lamps array must come in the order red, yellow, green. Lamps of one colour share a
  // material across all lights, so changing that material to dim one lamp would dim the others
  // too.
  const vec4 colours[3] = {{1.f, 0.1f, 0.05f, 1.f}, {1.f, 0.75f, 0.1f, 1.f}, {0.1f, 1.f, 0.3f, 1.f}};
  const char* names[3] = {"TrafficLampRed", "TrafficLampYellow", "TrafficLampGreen"};
  for (int i = 0; i < 3; ++i) {
    lamps[i]->AddComponent<MeshFilter>(lampMesh);
    lamps[i]->AddComponent<MeshRenderer>(Shared(names[i], "Unlit", colours[i]));
  }
}
