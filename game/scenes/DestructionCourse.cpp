/*
 * Builds the crate yard under a root object and computes the line a driver follows through it.
 * Build adds EntityDestruction to the root before anything else, because BuildCrates looks it up
 * there to hand over the crate set. Yard and crates are laid out in the root's frame, while the
 * driving line is stored in world space, so the root must already stand in its final place.
 */
#include "scenes/DestructionCourse.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/DestructionBoxTrigger.h"
#include "minigames/DestructionBoxs.h"
#include "minigames/EntityDestruction.h"
#include "scenes/SceneMaterials.h"
#include "scenes/SmallGameCourseKit.h"

using engine::GameObject;
using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
constexpr float kHalfWidth = 42.f;  // m, the yard's half width
constexpr float kLength = 100.f;    // m, from the start fence to the far fence
constexpr float kBack = 6.f;        // m of yard behind the start line

// One crate of unit size: a wooden box with two orange bands.
std::shared_ptr<engine::Mesh> CrateMesh() {
  // The crate stands on y = 0. The bands are 1.02 wide, so they stick out 1 cm on each side and do
  // not flicker against the wood.
  engine::MeshBuilder b;
  b.SetColor({0.66f, 0.47f, 0.26f, 1.f}).AddBox(vec3(0.f, 0.5f, 0.f), vec3(1.f));
  b.SetColor({0.95f, 0.50f, 0.08f, 1.f}).AddBox(vec3(0.f, 0.78f, 0.f), vec3(1.02f, 0.12f, 1.02f));
  b.AddBox(vec3(0.f, 0.22f, 0.f), vec3(1.02f, 0.12f, 1.02f));
  return b.Build("Crate");
}

void BuildYard(SmallGameCourseKit& kit) {
  // The yard runs from z = -6 to 100, so its middle is at 47 and its length is 106 m.
  const float centreZ = (kLength - kBack) * 0.5f;
  kit.Slab(vec3(0.f, 0.04f, centreZ), vec2(kHalfWidth * 2.f, kLength + kBack), 0.f, {0.86f, 0.85f, 0.80f, 1.f}, "Yard");
  const vec4 fence(0.92f, 0.80f, 0.16f, 1.f);
  kit.Block(vec3(0.f, 0.f, -kBack), vec3(kHalfWidth * 2.f, 0.9f, 0.6f), 0.f, fence, "FenceSouth");
  kit.Block(vec3(0.f, 0.f, kLength), vec3(kHalfWidth * 2.f, 0.9f, 0.6f), 0.f, fence, "FenceNorth");
  for (float side : {-1.f, 1.f}) {
    kit.Block(vec3(side * kHalfWidth, 0.f, centreZ), vec3(0.6f, 0.9f, kLength + kBack), 0.f, fence, "FenceSide");
  }
}

void BuildCrates(GameObject& root, const std::vector<vec3>& places) {
  GameObject& holder = GameObject::Create("Boxes", &root.transform());
  holder.transform().SetLocalPosition(vec3(0.f));
  holder.transform().SetLocalRotation(engine::Quaternion::identity);
  for (size_t i = 0; i < places.size(); ++i) {
    GameObject& crate = GameObject::Create("Box_" + std::to_string(i), &holder.transform());
    crate.transform().SetLocalPosition(places[i]);
    crate.transform().SetLocalRotation(engine::Quaternion::identity);
    auto& trigger = crate.AddComponent<DestructionBoxTrigger>();
    auto& box = crate.AddComponent<engine::BoxCollider>();
    // A trigger reports the car without stopping it. The centre is raised by half the height so
    // that the volume stands on the crate's place.
    box.SetIsTrigger(true);
    box.SetSize(trigger.size);
    box.SetCenter(vec3(0.f, trigger.size.y * 0.5f, 0.f));
  }
  // The crates carry no renderer of their own; one filter and renderer on the holder serve the
  // whole set.
  holder.AddComponent<engine::MeshFilter>();
  holder.AddComponent<engine::MeshRenderer>(SceneMaterials::ForSurface(SceneSurface::Props));
  auto& boxes = holder.AddComponent<DestructionBoxs>();
  boxes.crateMesh = CrateMesh();
  auto* course = root.GetComponent<EntityDestruction>();
  if (course) course->m_destructionBoxs = engine::Ref<DestructionBoxs>(&boxes);
}
}  // namespace

void DestructionCourse::Build(GameObject& root) {
  auto& entity = root.AddComponent<EntityDestruction>();
  entity.entityObject = engine::Ref<GameObject>(&root);
  SmallGameCourseKit kit(root);
  BuildYard(kit);
  std::vector<vec3> places;
  for (int row = 0; row < kRows; ++row) {
    // Rows lie at x = -24, -12, 0, 12 and 24 with crates from z = 14 to 77. Crates are numbered
    // row by row, so Box_12 is the third crate of the second row.
    for (int i = 0; i < kCratesPerRow; ++i) places.emplace_back(RowX(row), 0.04f, kFirstCrate + kCrateSpacing * i);
  }
  BuildCrates(root, places);
  for (CourseLinePoint p : DrivingLine()) {
    // Converted once, here; moving the root later would leave these points behind.
    p.position = root.transform().TransformPoint(p.position);
    entity.drivingLine.push_back(p);
  }
  kit.Finish();
}

std::vector<CourseLinePoint> DestructionCourse::DrivingLine() {
  std::vector<CourseLinePoint> line;
  // 6 m past the outer crates at both ends: z = 8 and z = 83.
  const float nearEnd = kFirstCrate - 6.f, farEnd = kFirstCrate + kCrateSpacing * (kCratesPerRow - 1) + 6.f;
  for (int row = 0; row < kRows; ++row) {
    const float x = RowX(row);
    // Even rows run away from the start and odd rows come back, so each row begins at the end
    // where the last one finished.
    const bool up = row % 2 == 0;
    const float from = up ? nearEnd : farEnd, to = up ? farEnd : nearEnd;
    // Seven points 12.5 m apart, both ends included.
    for (int k = 0; k <= 6; ++k) line.push_back({vec3(x, 0.f, from + (to - from) * k / 6.f), 9.f});
    if (row + 1 == kRows) break;
    // The turn into the next row, round the row's end.
    const float next = RowX(row + 1), beyond = up ? to + 6.f : to - 6.f;
    // One point halfway between the rows and 6 m beyond the end: x = -18, z = 89 after the first
    // row.
    line.push_back({vec3(x + (next - x) * 0.5f, 0.f, beyond), 5.f});
  }
  return line;
}
