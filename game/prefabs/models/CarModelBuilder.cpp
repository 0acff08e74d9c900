#include "prefabs/models/CarModelBuilder.h"

#include <cmath>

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

// What the driver sees: the dashboard, the wheel, the screen pillars and the bonnet.
std::shared_ptr<engine::Mesh> CarModelBuilder::InteriorMesh(const CarModelTuning& t) {
  const Dims d = DimsOf(t);
  const float z1 = d.zc + d.Lc * 0.5f, top = d.yh + d.Hc;
  MeshBuilder b;
  b.SetSubmesh(kPaint).SetColor(vec4(1.f));
  b.AddBox(vec3(0.f, d.yh - 0.03f, (z1 + d.L * 0.5f) * 0.5f), vec3(d.W, 0.06f, d.L * 0.5f - z1));  // bonnet
  b.SetSubmesh(kTrim).SetColor(kDark);
  b.AddBox(vec3(0.f, d.yh + 0.05f, z1 - 0.2f), vec3(d.Wc, 0.2f, 0.35f));  // dashboard
  b.AddBox(vec3(0.f, top - 0.02f, d.zc), vec3(d.Wc, 0.04f, d.Lc * 0.5f));  // headliner
  for (float side : {-1.f, 1.f}) b.AddBox(vec3(side * d.Wc * 0.48f, (d.yh + top) * 0.5f + 0.05f, z1 - 0.3f), vec3(0.07f, d.Hc, 0.07f));
  b.SetColor(kBlack).AddCylinderX(vec3(-0.38f, d.yh + 0.12f, z1 - 0.55f), 0.19f, 0.04f, 12);  // steering wheel
  return b.Build(t.prefabName + "_Interior");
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
