#pragma once
// The two states every crashable prop and box alternates between: standing (its volumes are
// triggers, it has no rigid body and costs the physics nothing) and knocked over (volumes
// solid, a rigid body of its mass, thrown by the car that hit it).
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

class PropBody {
 public:
  // Makes the volumes solid and adds a body of mass kg, moving with the car's velocity
  // (a little faster and upwards, so the prop is flung rather than pushed); returns it.
  static engine::Rigidbody* KnockOver(engine::GameObject& prop, const std::vector<engine::Ref<engine::Collider>>& volumes,
                                      float mass, const engine::GameObject* car);
  // Volumes back to triggers, the body removed, the prop back at its origin.
  static void StandUp(engine::GameObject& prop, const std::vector<engine::Ref<engine::Collider>>& volumes,
                      engine::Ref<engine::Rigidbody>& body, const engine::vec3& originPosition,
                      const engine::vec3& originEulerAngles);
  // True when the car still exists and is closer than distance (m) to point.
  static bool CarWithin(const engine::GameObject* car, const engine::vec3& point, float distance);
};
