/*
 * Builds course pieces as child objects with box colliders while collecting their visible boxes in
 * two shared mesh builders, one for driving surfaces and one for everything else. Slab, Ramp and
 * Block hand the same centre, size and rotation to the collider and to DrawBox, which keeps what
 * is seen and what is hit in step. Volume and Marker draw nothing, and Decoration only draws.
 * Nothing collected becomes visible until Finish turns the builders into meshes under the root.
 */
#include "scenes/SmallGameCourseKit.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "frame/NameTables.h"
#include "scenes/SceneMaterials.h"

using engine::GameObject;
using engine::quat;
using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
constexpr float kThickness = 1.f;  // m, slabs and ramps

quat Yaw(float degrees) { return engine::Quaternion::Euler(0.f, degrees, 0.f); }

void AddMeshObject(GameObject& parent, const std::string& name, const engine::MeshBuilder& builder,
                   std::shared_ptr<engine::Material> material) {
  // A course without pieces of one kind gets no empty mesh object for it.
  if (builder.vertexCount() == 0) return;
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetLocalPosition(vec3(0.f));
  go.transform().SetLocalRotation(engine::Quaternion::identity);
  go.AddComponent<engine::MeshFilter>(builder.Build(name));
  go.AddComponent<engine::MeshRenderer>(std::move(material));
}
}  // namespace

vec3 SmallGameCourseKit::World(const vec3& local) const { return root_.transform().TransformPoint(local); }

GameObject& SmallGameCourseKit::Child(const std::string& name, const vec3& position, const quat& rotation) {
  GameObject& go = GameObject::Create(name, &root_.transform());
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalRotation(rotation);
  return go;
}

void SmallGameCourseKit::DrawBox(engine::MeshBuilder& builder, const vec3& centre, const vec3& size,
                                 const quat& rotation, const vec4& color) {
  builder.SetTransform(glm::translate(glm::mat4(1.f), centre) * glm::mat4_cast(rotation));
  // The surface builder is recognised by its address, so callers must pass the member itself; a
  // copy would be given 0 instead of 0.25.
  builder.SetColor(color).AddBox(vec3(0.f), size, &builder == &surface_ ? 0.25f : 0.f);
  builder.ResetTransform();
}

GameObject& SmallGameCourseKit::Slab(const vec3& top, const vec2& size, float yaw, const vec4& color,
                                     const std::string& name) {
  // Callers give the top face, while colliders and boxes are placed by their centre, half a
  // thickness lower: a top at y = 2 puts the centre at 1.5.
  const vec3 centre = top - vec3(0.f, kThickness * 0.5f, 0.f);
  const vec3 extent(size.x, kThickness, size.y);
  GameObject& go = Child(name, centre, Yaw(yaw));
  go.SetLayer(LayerManage::Ground());
  go.AddComponent<engine::BoxCollider>().SetSize(extent);
  DrawBox(surface_, centre, extent, Yaw(yaw), color);
  return go;
}

void SmallGameCourseKit::Ramp(const vec3& foot, float width, float length, float rise, float yaw,
                              float plateauLength, const vec4& color, const std::string& name) {
  const float pitch = std::atan2(rise, length) * engine::Mathf::Rad2Deg;
  // The box has to be as long as the slope, not its ground length: a rise of 3 over a length of 4
  // gives a face of 5 and a pitch of about 36.9 degrees.
  const float face = std::sqrt(length * length + rise * rise);
  const quat heading = Yaw(yaw);
  // Positive pitch looks down, so climbing along +z needs the negative angle. The heading is
  // applied outside the tilt, so the ramp tips about its own cross axis whatever its yaw.
  const quat tilt = heading * engine::Quaternion::Euler(-pitch, 0.f, 0.f);
  const vec3 topCentre = foot + heading * vec3(0.f, rise * 0.5f, length * 0.5f);
  // Moves half a thickness along the slope's own normal rather than straight down; otherwise the
  // top face would miss the foot. With foot at the origin, yaw 0, rise 3 and length 4, topCentre
  // (0, 1.5, 2) gives a centre of (0, 1.1, 2.3).
  const vec3 centre = topCentre - tilt * vec3(0.f, kThickness * 0.5f, 0.f);
  const vec3 extent(width, kThickness, face);
  GameObject& slope = Child(name, centre, tilt);
  slope.SetLayer(LayerManage::Ground());
  slope.AddComponent<engine::BoxCollider>().SetSize(extent);
  DrawBox(surface_, centre, extent, tilt, color);
  if (plateauLength <= 0.f) return;
  // The deck begins where the slope's top edge ends, so its middle lies half a plateau beyond
  // length, at the full rise.
  const vec3 plateauTop = foot + heading * vec3(0.f, rise, length + plateauLength * 0.5f);
  const vec3 deckCentre = plateauTop - vec3(0.f, kThickness * 0.5f, 0.f);
  const vec3 deck(width, kThickness, plateauLength);
  GameObject& plateau = Child(name + "Deck", deckCentre, heading);
  plateau.SetLayer(LayerManage::Ground());
  plateau.AddComponent<engine::BoxCollider>().SetSize(deck);
  DrawBox(surface_, deckCentre, deck, heading, color);
  // Pillars under the deck, so it reads as a bridge.
  const vec4 pillar(0.62f, 0.62f, 0.66f, 1.f);
  // Pairs stand at 8 m, 32 m and so on from the start of the deck; a 40 m plateau gets two pairs.
  // They are drawn without colliders.
  for (float along = 8.f; along < plateauLength; along += 24.f) {
    for (float side : {-1.f, 1.f}) {
      const vec3 at = foot + heading * vec3(side * (width * 0.5f - 0.6f), 0.f, length + along);
      // Reaches from foot level to the underside of the deck plus 5 cm, so no gap shows: a rise of
      // 6 gives 6 - 1 + 0.05 = 5.05 m.
      const float h = plateauTop.y - kThickness - at.y + 0.05f;
      DrawBox(props_, vec3(at.x, at.y + h * 0.5f, at.z), vec3(0.8f, h, 0.8f), heading, pillar);
    }
  }
}

GameObject& SmallGameCourseKit::Block(const vec3& base, const vec3& size, float yaw, const vec4& color,
                                      const std::string& name) {
  const vec3 centre = base + vec3(0.f, size.y * 0.5f, 0.f);
  GameObject& go = Child(name, centre, Yaw(yaw));
  go.SetLayer(LayerManage::Wall());
  go.AddComponent<engine::BoxCollider>().SetSize(size);
  DrawBox(props_, centre, size, Yaw(yaw), color);
  return go;
}

GameObject& SmallGameCourseKit::Volume(const std::string& name, const vec3& centre, const vec3& size, float yaw) {
  GameObject& go = Child(name, centre, Yaw(yaw));
  // Unlike the solid pieces, a trigger is given no layer here; a caller that needs one sets it on
  // the returned object.
  auto& box = go.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  return go;
}

GameObject& SmallGameCourseKit::Marker(const std::string& name, const vec3& position, float yaw, float pitch) {
  return Child(name, position, engine::Quaternion::Euler(pitch, yaw, 0.f));
}

void SmallGameCourseKit::Decoration(const vec3& centre, const vec3& size, float yaw, const vec4& color) {
  DrawBox(props_, centre, size, Yaw(yaw), color);
}

void SmallGameCourseKit::AddGateMesh(GameObject& parent, const vec3& base, float width, float height,
                                     const vec4& color) {
  engine::MeshBuilder b;
  const vec4 post(0.95f, 0.95f, 0.95f, 1.f);
  for (float side : {-1.f, 1.f}) {
    b.SetColor(post).AddBox(base + vec3(side * width * 0.5f, height * 0.5f, 0.f), vec3(0.5f, height, 0.5f));
  }
  // The banner is 1.2 m high and centred 0.6 m below the top, so its upper edge is level with the
  // posts: for a height of 5 it spans 3.8 to 5.
  b.SetColor(color).AddBox(base + vec3(0.f, height - 0.6f, 0.f), vec3(width, 1.2f, 0.3f));
  AddMeshObject(parent, "Gate", b, SceneMaterials::ForSurface(SceneSurface::Props));
}

// Call once, after the last piece. Boxes drawn later would not be in the meshes, and since the
// builders are not emptied, a second call would create the same geometry again.
void SmallGameCourseKit::Finish() {
  AddMeshObject(root_, "CourseSurface", surface_, SceneMaterials::ForSurface(SceneSurface::Sidewalk));
  AddMeshObject(root_, "CourseProps", props_, SceneMaterials::ForSurface(SceneSurface::Props));
}
