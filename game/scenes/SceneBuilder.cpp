/*
 * Makes the static pieces of a driving scene, nearly all through Box, which creates an object with
 * a sized collider on a given layer. Callers give points on the surface a car touches or a wall
 * stands on, and each method works back from there to the box's centre. Ramp is a Slope without a
 * plateau, and Marker alone makes an object without a collider.
 */
#include "scenes/SceneBuilder.h"

#include <cmath>
#include <memory>

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "frame/NameTables.h"

using engine::GameObject;
using engine::vec2;
using engine::vec3;

namespace {

GameObject& Box(const std::string& name, const vec3& center, const vec3& size, const engine::quat& rotation, int layer) {
  GameObject& g = GameObject::Create(name);
  g.transform().SetPositionAndRotation(center, rotation);
  g.SetLayer(layer);
  // The size goes to the collider and the transform's scale stays as it is.
  g.AddComponent<engine::BoxCollider>().SetSize(size);
  return g;
}

}  // namespace

void SceneBuilder::EnsurePhysics() {
  // Input and audio are added besides physics. Each system is looked up first, so one the App
  // already has is kept.
  if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
  if (!engine::App::GetSystem<engine::PhysicsSystem>()) engine::App::AddSystem(std::make_shared<engine::PhysicsSystem>());
  if (!engine::App::GetSystem<engine::AudioSystem>()) engine::App::AddSystem(engine::AudioSystem::Create(engine::AudioOutputKind::None));
}

GameObject& SceneBuilder::Ground(const vec3& top, const vec2& size, const std::string& name) {
  return Box(name, top - vec3(0.f, kSlabThickness * 0.5f, 0.f), vec3(size.x, kSlabThickness, size.y),
             engine::Quaternion::identity, LayerManage::Ground());
}

GameObject& SceneBuilder::Slope(const vec3& foot, float width, float length, float gradePercent, float yaw,
                                float plateauLength, const std::string& name) {
  const float rise = length * gradePercent / 100.f;
  const float pitch = std::atan2(rise, length) * engine::Mathf::Rad2Deg;
  // The box must be as long as the incline, not its horizontal run: 20 m at 10 percent rises 2 m
  // and needs about 20.1 m, tilted 5.7 degrees.
  const float surface = std::sqrt(length * length + rise * rise);
  const engine::quat heading = engine::Quaternion::Euler(0.f, yaw, 0.f);
  // Pitch is negated so that the far end goes up. Heading comes first in the product, which tilts
  // the slab about its own sideways axis.
  const engine::quat tilt = heading * engine::Quaternion::Euler(-pitch, 0.f, 0.f);
  // Centre of the inclined top face, then down half a thickness along the face normal.
  const vec3 topCenter = foot + heading * vec3(0.f, rise * 0.5f, length * 0.5f);
  const vec3 center = topCenter - tilt * vec3(0.f, kSlabThickness * 0.5f, 0.f);
  GameObject& slope = Box(name, center, vec3(width, kSlabThickness, surface), tilt, LayerManage::Ground());
  if (plateauLength > 0.f) {
    const vec3 plateauTop = foot + heading * vec3(0.f, rise, length + plateauLength * 0.5f);
    // The plateau reaches from the top of the slope down to one slab thickness below the foot, so
    // nothing is hollow beneath it: a rise of 2 m makes it 3 m high.
    const float h = rise + kSlabThickness;
    Box(name + "Plateau", plateauTop - vec3(0.f, h * 0.5f, 0.f), vec3(width, h, plateauLength), heading,
        LayerManage::Ground());
  }
  return slope;
}

GameObject& SceneBuilder::Ramp(const vec3& foot, float width, float length, float height, float yaw,
                               const std::string& name) {
  // Slope turns the grade back into a rise: 1.5 m over 10 m goes in as 15 percent and comes out as
  // 1.5 m.
  return Slope(foot, width, length, height / length * 100.f, yaw, 0.f, name);
}

GameObject& SceneBuilder::Wall(const vec3& base, const vec3& size, float yaw, const std::string& name) {
  return Box(name, base + vec3(0.f, size.y * 0.5f, 0.f), size, engine::Quaternion::Euler(0.f, yaw, 0.f),
             LayerManage::Wall());
}

GameObject& SceneBuilder::SurfacePatch(const vec3& top, const vec2& size, const engine::PhysicMaterial& material,
                                       const std::string& name) {
  constexpr float thickness = 0.02f;
  // The box is centred on top.y, 1 cm above it and 1 cm below. The lower half sinks into the
  // ground, and the raised top is what a wheel meets first.
  GameObject& g = Box(name, top + vec3(0.f, 0.01f - thickness * 0.5f, 0.f), vec3(size.x, thickness, size.y),
                      engine::Quaternion::identity, LayerManage::Ground());
  g.GetComponent<engine::BoxCollider>()->SetMaterial(material);
  return g;
}

GameObject& SceneBuilder::Marker(const std::string& name, const vec3& position, float yaw) {
  GameObject& g = GameObject::Create(name);
  g.transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0.f, yaw, 0.f));
  return g;
}
