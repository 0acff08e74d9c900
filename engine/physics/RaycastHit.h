#pragma once
// One hit of a ray or sphere cast. Pointers are valid until objects are destroyed at the end of
// the frame; keep a Ref<> to hold on longer.
#include "engine/math/Mathf.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  vec3 point{0.f};     // world point of impact
  vec3 normal{0.f};    // surface normal there (unit)
  float distance = 0.f;  // metres from the origin along the direction (sphere casts: of the centre)
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, nullptr for static colliders
  Transform* transform = nullptr;  // the body's transform if any, else the collider's
  int triangleIndex = -1;          // mesh colliders
};

}  // namespace engine
