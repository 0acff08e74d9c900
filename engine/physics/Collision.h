#pragma once
// What a behaviour receives in OnCollisionEnter/Stay/Exit. Pointers are valid during the
// callback only (keep a Ref<> to hold on to an object).
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

namespace engine {

class GameObject;
class Rigidbody;

struct ContactPoint {
  vec3 point{0.f};          // world position on the surface between the two
  vec3 normal{0.f};         // unit, pointing from the other collider towards this one
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0.f;   // metres, negative when penetrating
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other collider's object
  Rigidbody* rigidbody = nullptr;    // the other collider's body, or nullptr if static
  Transform* transform = nullptr;    // the other collider's transform
  // Velocity of the other body relative to this one at the first contact, measured before the
  // step's contact response (so an impact reports its closing speed). m/s.
  vec3 relativeVelocity{0.f};
  std::vector<ContactPoint> contacts;  // empty on exit
  // Total impulse the solver applied this step (N s, along the normals).
  vec3 impulse{0.f};

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
