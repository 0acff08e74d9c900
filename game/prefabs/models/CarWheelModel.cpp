#include "prefabs/models/CarWheelModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "prefabs/models/ModelMesh.h"

using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
const vec4 kTread{0.045f, 0.045f, 0.05f, 1.f};
const vec4 kSidewall{0.07f, 0.07f, 0.075f, 1.f};
const vec4 kDish{0.12f, 0.12f, 0.13f, 1.f};

vec3 OnCircle(float axial, float radius, float angle) {
  return vec3(axial, radius * std::cos(angle), radius * std::sin(angle));
}

// The tyre's section from the inner bead (+x, towards the car) over the tread to the outer
// bead: (axial offset, radius) pairs as shares of half the width and of the radius.
void AddTyre(ModelMesh& m, const WheelLook& w, float rimRadius) {
  const float hw = w.width * 0.5f, r = w.radius;
  const float rimShare = rimRadius / r;
  const vec2 section[] = {{0.86f, rimShare}, {0.98f, rimShare + (1.f - rimShare) * 0.45f}, {0.97f, 0.93f}, {0.82f, 0.99f},
                          {0.45f, 1.f},      {-0.45f, 1.f},  {-0.82f, 0.99f}, {-0.97f, 0.93f},
                          {-0.98f, rimShare + (1.f - rimShare) * 0.45f}, {-0.86f, rimShare}};
  const vec2 plain[] = {section[0], section[2], section[7], section[9]};
  const vec2* begin = w.plain ? plain : section;
  const vec2* end = w.plain ? plain + std::size(plain) : section + std::size(section);
  ModelMesh::Grid rows;
  for (int i = 0; i <= w.segments; ++i) {
    // Rows turn backwards round the axle and columns run from +x to -x: the faces look out.
    const float a = -engine::Mathf::PI * 2.f * static_cast<float>(i) / w.segments;
    std::vector<vec3> row;
    for (const vec2* p = begin; p != end; ++p) row.push_back(OnCircle(p->x * hw, p->y * r, a));
    rows.push_back(std::move(row));
  }
  m.SetColor(kTread);
  m.AddSmoothGrid(rows);
}

void AddRim(ModelMesh& m, const WheelLook& w, float rimRadius) {
  const float hw = w.width * 0.5f, scale = w.radius / 0.34f;
  const vec4 rim(vec3(w.rimShade), 1.f);
  // The dish behind the spokes, and the inner side closed at the bead.
  std::vector<vec3> dish, inner;
  for (int i = 0; i < w.segments; ++i) {
    const float a = engine::Mathf::PI * 2.f * static_cast<float>(i) / w.segments;
    dish.push_back(OnCircle(-hw * 0.45f, rimRadius, a));
    inner.push_back(OnCircle(hw * 0.86f, rimRadius, a));
  }
  m.SetColor(kDish);
  m.AddFlatPolygon(dish, engine::Vector3::left);
  m.SetColor(kSidewall);
  m.AddFlatPolygon(inner, engine::Vector3::right);
  // The rim's lip: a bright ring from the bead in to the spokes' ends.
  ModelMesh::Grid lip;
  for (int i = 0; i <= w.segments; ++i) {
    const float a = -engine::Mathf::PI * 2.f * static_cast<float>(i) / w.segments;
    lip.push_back({OnCircle(-hw * 0.86f, rimRadius, a), OnCircle(-hw * 0.8f, rimRadius * 0.86f, a)});
  }
  m.SetColor(rim);
  m.AddSmoothGrid(lip);
  if (w.plain) {
    m.SetColor(rim).AddDisc(vec3(-hw * 0.5f, 0.f, 0.f), engine::Vector3::left, rimRadius * 0.85f, w.segments);
    return;
  }
  // Spokes from the hub to the lip, and the hub cap.
  engine::MeshBuilder b;
  const int spokes = std::clamp(w.spokes, 3, 12);
  const float length = rimRadius * 0.8f, thick = 0.05f * scale * std::min(1.f, 6.f / spokes);
  for (int i = 0; i < spokes; ++i) {
    const float deg = 360.f * static_cast<float>(i) / spokes;
    const glm::mat4 turn = glm::rotate(glm::mat4(1.f), glm::radians(deg), vec3(1.f, 0.f, 0.f));
    b.SetTransform(turn);
    b.AddBox(vec3(-hw * 0.7f, rimRadius * 0.1f + length * 0.5f, 0.f), vec3(0.03f, length, thick));
  }
  b.ResetTransform();
  b.AddCylinderX(vec3(-hw * 0.72f, 0.f, 0.f), 0.065f * scale, 0.04f, 10);
  m.SetColor(rim);
  m.Append(*b.Build());
}
}  // namespace

std::shared_ptr<engine::Mesh> CarWheelModel::Build(const WheelLook& look, const std::string& name) {
  WheelLook w = look;
  w.segments = std::max(w.segments, 8);
  const float rimRadius = w.radius * std::clamp(w.rimShare, 0.4f, 0.85f);
  ModelMesh m;
  // Made as a left wheel; a right one is its mirror image.
  if (!w.left) m.SetTransform(glm::scale(glm::mat4(1.f), vec3(-1.f, 1.f, 1.f)));
  AddTyre(m, w, rimRadius);
  AddRim(m, w, rimRadius);
  return m.Build(name);
}
