#include "prefabs/models/CarModelBuilder.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/models/CarBodyStyle.h"

using engine::MeshBuilder;
using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
const vec4 kBlack{0.06f, 0.06f, 0.07f, 1.f};
const vec4 kChrome{0.82f, 0.84f, 0.88f, 1.f};
const vec4 kDark{0.16f, 0.17f, 0.19f, 1.f};

struct Dims {
  float W, H, L, yb, yh, Wc, Hc, Lc, zc;
};

Dims DimsOf(const CarModelTuning& t) {
  return {t.bodySize.x, t.bodySize.y, t.bodySize.z, t.groundClearance, t.groundClearance + t.bodySize.y,
          t.cabinSize.x, t.cabinSize.y, t.cabinSize.z, t.cabinOffsetZ};
}

// Profiles are (y, z) points around the outline.
void AddBody(MeshBuilder& b, const Dims& d, const CarBodyStyle& s) {
  const float front = d.L * 0.5f, rear = -d.L * 0.5f;
  const float hoodBack = front - d.L * s.hoodLength;
  const float noseY = d.yb + d.H * s.noseHeight, tailY = d.yb + d.H * s.tailHeight;
  b.SetSubmesh(CarModelBuilder::kPaint).SetColor(vec4(1.f));
  b.AddExtrudedProfileX({{d.yb, rear + 0.12f},
                         {d.yb + d.H * 0.45f, rear},
                         {tailY, rear + 0.06f},
                         {d.yh, rear + 0.4f},
                         {d.yh, hoodBack},
                         {noseY, front - 0.22f},
                         {d.yb + d.H * 0.4f, front},
                         {d.yb, front - 0.14f}},
                        d.W);
}

void AddGlasshouse(MeshBuilder& b, const Dims& d, const CarBodyStyle& s) {
  const float z0 = d.zc - d.Lc * 0.5f, z1 = d.zc + d.Lc * 0.5f;
  const float r0 = z0 + d.Lc * s.rearSlope, r1 = z1 - d.Lc * s.frontSlope;
  const float top = d.yh + d.Hc;
  b.SetSubmesh(CarModelBuilder::kGlass).SetColor(vec4(1.f));
  b.AddExtrudedProfileX({{d.yh - 0.02f, z0}, {d.yh - 0.02f, z1}, {top - 0.03f, r1}, {top - 0.03f, r0}}, d.Wc);
  b.SetSubmesh(CarModelBuilder::kPaint);
  b.AddBox(vec3(0.f, top - 0.02f, (r0 + r1) * 0.5f), vec3(d.Wc + 0.02f, 0.06f, std::max(0.3f, r1 - r0 + 0.06f)));
  // Door mirrors at the foot of the windscreen.
  for (float side : {-1.f, 1.f}) b.AddBox(vec3(side * (d.Wc * 0.5f + 0.12f), d.yh + 0.12f, z1 - 0.25f), vec3(0.18f, 0.12f, 0.1f));
}

void AddGrille(MeshBuilder& b, const Dims& d, const CarBodyStyle& s) {
  const float front = d.L * 0.5f, noseY = d.yb + d.H * s.noseHeight;
  b.SetSubmesh(CarModelBuilder::kTrim);
  switch (s.grille) {
    case GrilleKind::UprightChrome:
      b.SetColor(kChrome).AddBox(vec3(0.f, (d.yb + noseY) * 0.5f + 0.12f, front + 0.02f), vec3(0.62f, noseY - d.yb + 0.02f, 0.12f));
      b.SetColor(kDark).AddBox(vec3(0.f, (d.yb + noseY) * 0.5f + 0.12f, front + 0.05f), vec3(0.5f, noseY - d.yb - 0.14f, 0.08f));
      b.SetColor(kChrome).AddBox(vec3(0.f, noseY + 0.12f, front - 0.1f), vec3(0.05f, 0.12f, 0.08f));  // mascot
      break;
    case GrilleKind::WideSlots:
      b.SetColor(kDark).AddBox(vec3(0.f, (d.yb + noseY) * 0.5f + 0.1f, front + 0.01f), vec3(d.W * 0.7f, (noseY - d.yb) * 0.5f, 0.06f));
      for (int i = -3; i <= 3; ++i) {
        b.SetColor(kChrome).AddBox(vec3(i * d.W * 0.1f, (d.yb + noseY) * 0.5f + 0.1f, front + 0.04f), vec3(0.05f, (noseY - d.yb) * 0.45f, 0.03f));
      }
      break;
    case GrilleKind::Mesh:
      b.SetColor(kDark).AddBox(vec3(0.f, d.yb + d.H * 0.42f, front + 0.005f), vec3(d.W * 0.45f, d.H * 0.25f, 0.05f));
      break;
    case GrilleKind::Intakes:
      for (float side : {-1.f, 1.f}) {
        b.SetColor(kBlack).AddBox(vec3(side * d.W * 0.28f, d.yb + d.H * 0.25f, front - 0.05f), vec3(d.W * 0.3f, d.H * 0.22f, 0.12f));
        b.AddBox(vec3(side * (d.W * 0.5f + 0.005f), d.yb + d.H * 0.5f, -d.L * 0.12f), vec3(0.02f, d.H * 0.35f, d.L * 0.16f));
      }
      break;
    case GrilleKind::None: break;
  }
}

void AddTrim(MeshBuilder& b, const Dims& d, const CarBodyStyle& s) {
  const float front = d.L * 0.5f, rear = -d.L * 0.5f;
  b.SetSubmesh(CarModelBuilder::kTrim).SetColor(kBlack);
  b.AddBox(vec3(0.f, d.yb + 0.1f, front - 0.05f), vec3(d.W + 0.02f, 0.16f, 0.16f));  // bumpers
  b.AddBox(vec3(0.f, d.yb + 0.1f, rear + 0.05f), vec3(d.W + 0.02f, 0.16f, 0.16f));
  b.AddBox(vec3(0.f, d.yb + 0.02f, 0.f), vec3(d.W - 0.1f, 0.06f, d.L - 0.4f));         // sills
  if (s.rearWing) {
    const float y = d.yb + d.H * s.tailHeight + 0.28f;
    b.AddBox(vec3(0.f, y, rear + 0.25f), vec3(d.W * 0.9f, 0.05f, 0.32f));
    for (float side : {-1.f, 1.f}) b.AddBox(vec3(side * d.W * 0.3f, y - 0.14f, rear + 0.28f), vec3(0.05f, 0.26f, 0.12f));
  }
  if (s.roofLights) {
    b.AddBox(vec3(0.f, d.yh + d.Hc + 0.06f, d.zc + d.Lc * 0.35f), vec3(d.Wc * 0.8f, 0.08f, 0.12f));
    b.SetSubmesh(CarModelBuilder::kHeadLamp);
    for (int i = -2; i <= 2; ++i) b.AddBox(vec3(i * d.Wc * 0.16f, d.yh + d.Hc + 0.08f, d.zc + d.Lc * 0.35f + 0.07f), vec3(0.12f, 0.07f, 0.03f));
  }
  b.SetSubmesh(CarModelBuilder::kPaint).SetColor(vec4(1.f));
  if (s.hoodScoop) b.AddBox(vec3(0.f, d.yh + 0.05f, front - d.L * s.hoodLength * 0.5f), vec3(0.6f, 0.1f, 0.7f));
  if (s.pickupBed) {
    const float bedFront = d.zc - d.Lc * 0.5f - 0.05f, bedBack = rear + 0.05f, y = d.yh + 0.22f;
    for (float side : {-1.f, 1.f}) b.AddBox(vec3(side * (d.W * 0.5f - 0.05f), y, (bedFront + bedBack) * 0.5f), vec3(0.1f, 0.44f, bedFront - bedBack));
    b.AddBox(vec3(0.f, y, bedBack + 0.05f), vec3(d.W, 0.44f, 0.1f));
    b.SetSubmesh(CarModelBuilder::kTrim).SetColor(kDark).AddBox(vec3(0.f, d.yh + 0.01f, (bedFront + bedBack) * 0.5f), vec3(d.W - 0.2f, 0.02f, bedFront - bedBack - 0.1f));
  }
}

void AddLamps(MeshBuilder& b, const Dims& d, const CarBodyStyle& s) {
  const float front = d.L * 0.5f, rear = -d.L * 0.5f;
  const float headY = d.yb + d.H * s.noseHeight - 0.1f, tailY = d.yb + d.H * s.tailHeight - 0.12f;
  for (float side : {-1.f, 1.f}) {
    b.SetSubmesh(CarModelBuilder::kHeadLamp).SetColor(vec4(1.f));
    if (s.roundLamps) {
      b.AddSphere(vec3(side * (d.W * 0.5f - 0.32f), headY, front - 0.22f), 0.13f, 4, 8);
    } else {
      b.AddBox(vec3(side * (d.W * 0.5f - 0.3f), headY, front - 0.2f), vec3(0.46f, 0.12f, 0.42f));
    }
    b.SetSubmesh(CarModelBuilder::kTailLamp).SetColor(vec4(1.f));
    b.AddBox(vec3(side * (d.W * 0.5f - 0.3f), tailY, rear + 0.05f), vec3(0.5f, 0.13f, 0.14f));
  }
}
}  // namespace

std::shared_ptr<engine::Mesh> CarModelBuilder::ExteriorMesh(const CarModelTuning& t, const CarBodyStyle& s) {
  const Dims d = DimsOf(t);
  MeshBuilder b;
  AddBody(b, d, s);
  AddGlasshouse(b, d, s);
  AddGrille(b, d, s);
  AddTrim(b, d, s);
  AddLamps(b, d, s);
  return b.Build(t.prefabName + "_Exterior");
}

namespace {
const vec4 kDashTop{0.20f, 0.20f, 0.22f, 1.f};
const vec4 kDashFace{0.34f, 0.32f, 0.30f, 1.f};
const vec4 kPillar{0.26f, 0.26f, 0.28f, 1.f};
const vec4 kHeadliner{0.86f, 0.84f, 0.80f, 1.f};
const vec4 kHeaderRail{0.55f, 0.54f, 0.52f, 1.f};
const vec4 kGauge{0.78f, 0.78f, 0.74f, 1.f};

// The glasshouse seen from inside: the windscreen runs from its foot (beltline, z1) up to
// the roof's front edge (top, r1).
struct Cabin {
  float z0, z1, r1, top;
};

Cabin CabinOf(const Dims& d, const CarBodyStyle& s) {
  const float z0 = d.zc - d.Lc * 0.5f, z1 = d.zc + d.Lc * 0.5f;
  return {z0, z1, z1 - d.Lc * s.frontSlope, d.yh + d.Hc};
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

// The bonnet ahead of the windscreen follows the body's own side profile.
void AddBonnet(MeshBuilder& b, const Dims& d, const CarBodyStyle& s, const Cabin& c) {
  const float front = d.L * 0.5f, hoodBack = std::max(front - d.L * s.hoodLength, c.z1 + 0.05f);
  const float noseY = d.yb + d.H * s.noseHeight, low = d.yb + d.H * 0.3f;
  b.SetSubmesh(CarModelBuilder::kPaint).SetColor(vec4(1.f));
  b.AddExtrudedProfileX({{low, c.z1}, {d.yh, c.z1}, {d.yh, hoodBack}, {noseY, front - 0.22f}, {d.yb + d.H * 0.4f, front}, {low, front - 0.05f}}, d.W);
}

// The dashboard slopes down to the windscreen's foot; an instrument hood with two dials
// stands in front of the driver and a centre stack in the middle.
void AddDashboard(MeshBuilder& b, const Dims& d, const Cabin& c, const vec3& eye, float dashBack) {
  const float dashTop = d.yh + 0.05f, low = d.yh - 0.35f;
  b.SetSubmesh(CarModelBuilder::kTrim).SetColor(kDashFace);
  b.AddExtrudedProfileX({{low, dashBack}, {dashTop, dashBack}, {d.yh + 0.03f, c.z1 - 0.15f}, {d.yh - 0.005f, c.z1}, {low, c.z1}}, d.Wc);
  b.SetColor(kDashTop).AddBox(vec3(0.f, dashTop + 0.005f, dashBack + 0.06f), vec3(d.Wc, 0.01f, 0.12f));
  b.SetColor(kDark).AddBox(vec3(eye.x, dashTop + 0.025f, dashBack + 0.11f), vec3(0.38f, 0.05f, 0.22f));  // instrument hood
  b.SetColor(kGauge);
  for (float dx : {-0.08f, 0.08f}) {
    b.SetTransform(glm::translate(glm::mat4(1.f), vec3(eye.x + dx, dashTop + 0.02f, dashBack - 0.002f)) *
                   glm::mat4_cast(engine::Quaternion::AngleAxis(90.f, engine::Vector3::up)));
    b.AddCylinderX(vec3(0.f), 0.026f, 0.006f, 16);
  }
  b.ResetTransform();
  b.SetColor(kDashTop).AddBox(vec3(0.f, d.yh - 0.12f, dashBack - 0.04f), vec3(0.28f, 0.3f, 0.08f));  // centre stack
}

// The A pillars run along the windscreen from the dashboard's ends to the roof's edge; the
// roof lining covers the cabin behind that edge; door panels line the side windows' sills.
void AddPillarsRoofAndDoors(MeshBuilder& b, const Dims& d, const Cabin& c) {
  const float half = d.Wc * 0.5f;
  b.SetSubmesh(CarModelBuilder::kTrim).SetColor(kPillar);
  for (float side : {-1.f, 1.f}) {
    AddBeam(b, vec3(side * (half - 0.03f), d.yh - 0.02f, c.z1 + 0.02f), vec3(side * (half - 0.06f), c.top, c.r1), 0.09f, 0.06f);
    // The door's sill stands a little above the dashboard's back edge so the two never fight.
    b.AddBox(vec3(side * (half + 0.03f), d.yh - 0.13f, (c.z0 + c.z1) * 0.5f), vec3(0.06f, 0.44f, c.z1 - c.z0));
  }
  b.SetColor(kHeaderRail).AddBox(vec3(0.f, c.top - 0.02f, c.r1 - 0.01f), vec3(d.Wc, 0.016f, 0.03f));  // the roof's edge
  b.SetColor(kHeadliner).AddBox(vec3(0.f, c.top - 0.01f, (c.z0 + c.r1) * 0.5f), vec3(d.Wc + 0.04f, 0.02f, c.r1 - c.z0 + 0.02f));
}

constexpr float kSteeringTilt = 22.f;  // degrees the column leans the rim's top towards the driver
}  // namespace

// The driver sits on the left, low enough under the roof that the roof's front edge shows
// at the top of the view (24 degrees above the line of sight) and no higher than a tall
// driver's eye over the beltline.
vec3 CarModelBuilder::DriverEye(const CarModelTuning& t, const CarBodyStyle& s) {
  const Dims d = DimsOf(t);
  const Cabin c = CabinOf(d, s);
  const float y = d.yh + std::min(d.Hc * 0.58f, 0.32f);
  const float z = std::max(c.r1 - (c.top - y) / std::tan(24.f * engine::Mathf::Deg2Rad), c.z0 + 0.3f);
  return vec3(-d.Wc * 0.25f, y, z);
}

// What the driver sees: the bonnet, the dashboard, the steering wheel, the screen pillars,
// the roof lining and the door sills; the side windows stay open to the street.
std::shared_ptr<engine::Mesh> CarModelBuilder::InteriorMesh(const CarModelTuning& t, const CarBodyStyle& s) {
  const Dims d = DimsOf(t);
  const Cabin c = CabinOf(d, s);
  const vec3 eye = DriverEye(t, s);
  const vec3 hub = SteeringWheelHub(t, s);
  const float dashBack = hub.z + 0.1f;
  MeshBuilder b;
  AddBonnet(b, d, s, c);
  AddDashboard(b, d, c, eye, dashBack);
  AddPillarsRoofAndDoors(b, d, c);
  b.SetSubmesh(kTrim).SetColor(kBlack);
  AddBeam(b, hub + vec3(0.f, 0.f, 0.02f), hub + vec3(0.f, 0.1f, 0.3f), 0.06f, 0.06f);  // column into the dash
  return b.Build(t.prefabName + "_Interior");
}

// Just behind the dashboard, a quarter metre under the eye.
vec3 CarModelBuilder::SteeringWheelHub(const CarModelTuning& t, const CarBodyStyle& s) {
  const Dims d = DimsOf(t);
  const vec3 eye = DriverEye(t, s);
  const float dashBack = std::min(eye.z + 0.5f, CabinOf(d, s).z1 - 0.3f);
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

std::shared_ptr<engine::Mesh> CarModelBuilder::WheelMesh(float radius, bool left, float rimShade) {
  MeshBuilder b;
  const float width = 0.26f, out = left ? -1.f : 1.f;
  b.SetColor(kBlack).AddCylinderX(vec3(0.f), radius, width, 14);
  b.SetColor(vec4(vec3(rimShade), 1.f)).AddCylinderX(vec3(out * (width * 0.5f + 0.004f), 0.f, 0.f), radius * 0.64f, 0.01f, 14);
  b.SetColor(kDark);
  for (int i = 0; i < 3; ++i) {  // spokes, so the spin shows
    const float a = engine::Mathf::PI * i / 3.f;
    b.SetTransform(glm::mat4_cast(engine::Quaternion::AngleAxis(a * engine::Mathf::Rad2Deg, engine::Vector3::right)));
    b.AddBox(vec3(out * (width * 0.5f + 0.012f), 0.f, 0.f), vec3(0.012f, radius * 1.2f, 0.07f));
  }
  b.ResetTransform();
  return b.Build(left ? "WheelLeft" : "WheelRight");
}

std::shared_ptr<engine::Material> CarModelBuilder::GlassMaterial() {
  static auto m = [] {
    auto g = engine::Material::Create("Lit", "CarGlass");
    g->SetColor({0.10f, 0.13f, 0.18f, 1.f});
    g->SetFloat("_Glossiness", 0.95f);
    g->SetColor("_Specular_Color", {1.f, 1.f, 1.f, 1.f});
    return g;
  }();
  return m;
}

std::shared_ptr<engine::Material> CarModelBuilder::TrimMaterial() {
  static auto m = engine::Material::Create("Lit", "CarTrim");
  return m;
}

std::shared_ptr<engine::Material> CarModelBuilder::HeadLampMaterial() {
  static auto m = [] {
    auto h = engine::Material::Create("Unlit", "CarHeadLamp");
    h->SetColor({1.f, 0.97f, 0.88f, 1.f});
    return h;
  }();
  return m;
}

std::shared_ptr<engine::Material> CarModelBuilder::NewTailLampMaterial() {
  auto m = engine::Material::Create("Unlit", "CarTailLamp");
  m->SetColor({0.45f, 0.04f, 0.04f, 1.f});
  m->SetInt("_LightSwitch", 0);
  return m;
}
