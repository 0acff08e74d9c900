#pragma once
// Reusable pieces of driving scenes: flat ground, slopes by grade, ramps, walls and surface
// patches with their own tyre material. Every piece is a static box collider on the Ground
// (or Wall) layer; sizes in metres, angles in degrees, positions in world space.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {
class GameObject;
}

class SceneBuilder {
 public:
  // Adds a PhysicsSystem to the App when none is running (driving scenes need one).
  static void EnsurePhysics();
  // A flat slab whose top face is at top.y, centred on top.x/top.z; size = (x, z) extent.
  static engine::GameObject& Ground(const engine::vec3& top, const engine::vec2& size, const std::string& name = "Ground");
  // An inclined slab rising by gradePercent (rise per 100 m run) along the heading yaw,
  // starting at foot (the top surface's lower edge, centre) and running length metres
  // horizontally; a flat plateau of plateauLength continues at the top.
  static engine::GameObject& Slope(const engine::vec3& foot, float width, float length, float gradePercent,
                                   float yawDegrees, float plateauLength, const std::string& name = "Slope");
  // A ramp rising to height over length along yaw, from foot; the car drops off its far end.
  static engine::GameObject& Ramp(const engine::vec3& foot, float width, float length, float height, float yawDegrees,
                                  const std::string& name = "Ramp");
  // A wall standing on the ground at base (centre of its bottom face).
  static engine::GameObject& Wall(const engine::vec3& base, const engine::vec3& size, float yawDegrees,
                                  const std::string& name = "Wall");
  // A thin patch lying on the ground (top 1 cm above top.y) with its own surface material.
  static engine::GameObject& SurfacePatch(const engine::vec3& top, const engine::vec2& size,
                                          const engine::PhysicMaterial& material, const std::string& name = "Patch");
  // An empty marker object (spawn points, course points).
  static engine::GameObject& Marker(const std::string& name, const engine::vec3& position, float yawDegrees);

  static constexpr float kSlabThickness = 1.f;  // m
};
