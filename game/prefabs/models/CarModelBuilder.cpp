#include "prefabs/models/CarModelBuilder.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/models/CarBodyDetails.h"
#include "prefabs/models/CarBodyMesh.h"
#include "prefabs/models/CarBodyShape.h"
#include "prefabs/models/CarBodyStyle.h"
#include "prefabs/models/CarGlasshouse.h"
#include "prefabs/models/CarWheelModel.h"
#include "prefabs/models/ModelMesh.h"

using engine::MeshBuilder;
using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
const vec4 kBlack{0.06f, 0.06f, 0.07f, 1.f};
const vec4 kDark{0.16f, 0.17f, 0.19f, 1.f};

}  // namespace

std::shared_ptr<engine::Mesh> CarModelBuilder::ExteriorMesh(const CarModelTuning& t, const CarBodyStyle& s) {
  const CarBodyShape shape(t, s);
  ModelMesh m;
  m.SetSubmesh(kSubmeshCount - 1);  // every submesh exists, even one a style leaves empty
  CarBodyMesh::AddShell(m, shape, kPaint);
  CarBodyMesh::AddEnds(m, shape, kPaint);
  CarBodyMesh::AddWheelHouses(m, shape, kTrim);
  CarBodyMesh::AddFloor(m, shape, kTrim);
  CarGlasshouse::Add(m, shape, kPaint, kTrim);
  CarBodyDetails::Add(m, shape, {kPaint, kTrim, kTailLamp});
  return m.Build(t.prefabName + "_Exterior");
}

namespace {
const vec4 kDashTop{0.20f, 0.20f, 0.22f, 1.f};
const vec4 kDashFace{0.34f, 0.32f, 0.30f, 1.f};
const vec4 kPillar{0.26f, 0.26f, 0.28f, 1.f};
const vec4 kHeadliner{0.86f, 0.84f, 0.80f, 1.f};
const vec4 kHeaderRail{0.55f, 0.54f, 0.52f, 1.f};
const vec4 kGauge{0.78f, 0.78f, 0.74f, 1.f};

// The glasshouse seen from inside: the windscreen runs from its foot (beltline, z1) up to
// the roof's front edge (top, r1); the roof ends over z0; width is the cabin's at the belt.
struct Cabin {
  float z0, z1, r1, top, belt, width;
};

Cabin CabinOf(const CarBodyShape& shape) {
  const CarBodyStyle& s = shape.style();
  const float belt = CarGlasshouse::BaseHeight(shape, s.windscreenFoot);
  const float width = 2.f * CarGlasshouse::BaseHalfWidth(shape, (s.roofFront + s.roofRear) * 0.5f);
  // The seats reach back under the rear window.
  return {(s.roofRear + s.rearFoot) * 0.5f, s.windscreenFoot, s.roofFront, s.roofHeight, belt, width};
}

// A square beam from a to c (screen pillars, rim segments).
void AddBeam(MeshBuilder& b, const vec3& a, const vec3& c, float thickX, float thickY) {
  const vec3 along = c - a;
  const float length = glm::length(along);
  if (length < 1e-4f) return;
  const vec3 up = std::fabs(along.y) > 0.99f * length ? engine::Vector3::forward : engine::Vector3::up;
  b.SetTransform(glm::translate(glm::mat4(1.f), (a + c) * 0.5f) *
                 glm::mat4_cast(engine::Quaternion::LookRotation(along / length, up)));
  b.AddBox(vec3(0.f), vec3(thickX, thickY, length));
  b.ResetTransform();
}

// The bonnet and fenders ahead of the windscreen: the body's own sections.
void AddBonnet(ModelMesh& m, const CarBodyShape& shape, const Cabin& c) {
  ModelMesh::Grid rows;
  for (float z : shape.Stations()) {
    if (z >= c.z1 - 0.05f) rows.push_back(shape.Section(z));
  }
  m.SetSubmesh(CarModelBuilder::kPaint).SetColor(vec4(1.f));
  m.AddSmoothGrid(rows);
}

// The dashboard slopes down to the windscreen's foot; an instrument hood with two dials
// stands in front of the driver and a centre stack in the middle.
void AddDashboard(MeshBuilder& b, const Cabin& c, const vec3& eye, float dashBack) {
  const float dashTop = c.belt + 0.05f, low = c.belt - 0.35f;
  b.SetSubmesh(CarModelBuilder::kTrim).SetColor(kDashFace);
  b.AddExtrudedProfileX({{low, dashBack}, {dashTop, dashBack}, {c.belt + 0.03f, c.z1 - 0.15f}, {c.belt - 0.005f, c.z1}, {low, c.z1}}, c.width);
  b.SetColor(kDashTop).AddBox(vec3(0.f, dashTop + 0.005f, dashBack + 0.06f), vec3(c.width, 0.01f, 0.12f));
  b.SetColor(kDark).AddBox(vec3(eye.x, dashTop + 0.025f, dashBack + 0.11f), vec3(0.38f, 0.05f, 0.22f));  // instrument hood
  b.SetColor(kGauge);
  for (float dx : {-0.08f, 0.08f}) {
    b.SetTransform(glm::translate(glm::mat4(1.f), vec3(eye.x + dx, dashTop + 0.02f, dashBack - 0.002f)) *
                   glm::mat4_cast(engine::Quaternion::AngleAxis(90.f, engine::Vector3::up)));
    b.AddCylinderX(vec3(0.f), 0.026f, 0.006f, 16);
  }
  b.ResetTransform();
  b.SetColor(kDashTop).AddBox(vec3(0.f, c.belt - 0.12f, dashBack - 0.04f), vec3(0.28f, 0.3f, 0.08f));  // centre stack
}

// The A pillars run along the windscreen from the dashboard's ends to the roof's edge; the
// roof lining covers the cabin behind that edge; door panels line the side windows' sills.
void AddPillarsRoofAndDoors(MeshBuilder& b, const Cabin& c) {
  const float half = c.width * 0.5f;
  b.SetSubmesh(CarModelBuilder::kTrim).SetColor(kPillar);
  for (float side : {-1.f, 1.f}) {
    AddBeam(b, vec3(side * (half - 0.03f), c.belt - 0.02f, c.z1 + 0.02f), vec3(side * (half - 0.06f), c.top, c.r1), 0.09f, 0.06f);
    // The door's sill stands a little above the dashboard's back edge so the two never fight.
    b.AddBox(vec3(side * (half + 0.03f), c.belt - 0.13f, (c.z0 + c.z1) * 0.5f), vec3(0.06f, 0.44f, c.z1 - c.z0));
  }
  b.SetColor(kHeaderRail).AddBox(vec3(0.f, c.top - 0.02f, c.r1 - 0.01f), vec3(c.width, 0.016f, 0.03f));  // the roof's edge
  b.SetColor(kHeadliner).AddBox(vec3(0.f, c.top - 0.01f, (c.z0 + c.r1) * 0.5f), vec3(c.width + 0.04f, 0.02f, c.r1 - c.z0 + 0.02f));
}

constexpr float kSteeringTilt = 22.f;  // degrees the column leans the rim's top towards the driver
}  // namespace

// The driver sits on the left, low enough under the roof that the roof's front edge shows
// at the top of the view (24 degrees above the line of sight) and no higher than a tall
// driver's eye over the beltline.
vec3 CarModelBuilder::DriverEye(const CarModelTuning& t, const CarBodyStyle& s) {
  const Cabin c = CabinOf(CarBodyShape(t, s));
  const float y = c.belt + std::min((c.top - c.belt) * 0.58f, 0.32f);
  const float z = std::max(c.r1 - (c.top - y) / std::tan(24.f * engine::Mathf::Deg2Rad), c.z0 + 0.3f);
  return vec3(-c.width * 0.25f, y, z);
}

// What the driver sees: the bonnet, the dashboard, the steering wheel, the screen pillars,
// the roof lining and the door sills; the side windows stay open to the street.
std::shared_ptr<engine::Mesh> CarModelBuilder::InteriorMesh(const CarModelTuning& t, const CarBodyStyle& s) {
  const CarBodyShape shape(t, s);
  const Cabin c = CabinOf(shape);
  const vec3 eye = DriverEye(t, s);
  const vec3 hub = SteeringWheelHub(t, s);
  const float dashBack = hub.z + 0.1f;
  MeshBuilder b;
  AddDashboard(b, c, eye, dashBack);
  AddPillarsRoofAndDoors(b, c);
  b.SetSubmesh(kTrim).SetColor(kBlack);
  AddBeam(b, hub + vec3(0.f, 0.f, 0.02f), hub + vec3(0.f, 0.1f, 0.3f), 0.06f, 0.06f);  // column into the dash
  ModelMesh m;
  m.SetSubmesh(kTrim).Append(*b.Build());
  AddBonnet(m, shape, c);
  return m.Build(t.prefabName + "_Interior");
}

// Just behind the dashboard, a quarter metre under the eye.
vec3 CarModelBuilder::SteeringWheelHub(const CarModelTuning& t, const CarBodyStyle& s) {
  const vec3 eye = DriverEye(t, s);
  const float dashBack = std::min(eye.z + 0.5f, s.windscreenFoot - 0.3f);
  return vec3(eye.x, eye.y - 0.25f, dashBack - 0.1f);
}

engine::quat CarModelBuilder::SteeringWheelTilt() { return engine::Quaternion::AngleAxis(-kSteeringTilt, engine::Vector3::right); }

// A round rim of short segments, three spokes and a hub.
std::shared_ptr<engine::Mesh> CarModelBuilder::SteeringWheelMesh() {
  constexpr int kSegments = 24;
  constexpr float kRadius = 0.18f;
  auto rimPoint = [&](float a) { return vec3(std::cos(a) * kRadius, std::sin(a) * kRadius, 0.f); };
  MeshBuilder b;
  b.SetColor(kBlack);  // one submesh: it wears the trim material
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = engine::Mathf::PI * 2.f * i / kSegments, a1 = engine::Mathf::PI * 2.f * (i + 1) / kSegments;
    AddBeam(b, rimPoint(a0), rimPoint(a1), 0.032f, 0.032f);
  }
  for (float a : {0.f, engine::Mathf::PI, engine::Mathf::PI * 1.5f}) AddBeam(b, vec3(0.f), rimPoint(a), 0.05f, 0.018f);
  b.SetColor(kDark).AddBox(vec3(0.f), vec3(0.11f, 0.09f, 0.05f));
  return b.Build("SteeringWheel");
}

std::shared_ptr<engine::Mesh> CarModelBuilder::WheelMesh(const CarModelTuning& t, const CarBodyStyle& s, bool left) {
  WheelLook look;
  look.radius = t.wheelRadius;
  look.width = s.tyreWidth;
  look.rimShare = s.rimShare;
  look.spokes = s.spokes;
  look.rimShade = s.rimShade;
  look.left = left;
  return CarWheelModel::Build(look, t.prefabName + (left ? "_WheelLeft" : "_WheelRight"));
}

// Glass, black trim, chrome and the lamp lenses share one glossy material, coloured by vertex.
std::shared_ptr<engine::Material> CarModelBuilder::TrimMaterial() {
  static auto m = [] {
    auto g = engine::Material::Create("Lit", "CarTrim");
    g->SetFloat("_Glossiness", 0.85f);
    g->SetColor("_Specular_Color", {1.f, 1.f, 1.f, 1.f});
    g->SetFloat("_Specular_Intensity", 0.8f);
    return g;
  }();
  return m;
}

// Rubber and rims: a soft sheen only.
std::shared_ptr<engine::Material> CarModelBuilder::WheelMaterial() {
  static auto m = [] {
    auto w = engine::Material::Create("Lit", "CarWheel");
    w->SetFloat("_Glossiness", 0.45f);
    w->SetColor("_Specular_Color", {1.f, 1.f, 1.f, 1.f});
    w->SetFloat("_Specular_Intensity", 0.35f);
    return w;
  }();
  return m;
}

std::shared_ptr<engine::Material> CarModelBuilder::NewTailLampMaterial() {
  auto m = engine::Material::Create("Unlit", "CarTailLamp");
  m->SetColor({0.45f, 0.04f, 0.04f, 1.f});
  m->SetInt("_LightSwitch", 0);
  return m;
}
