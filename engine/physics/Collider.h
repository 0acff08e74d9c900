#pragma once
// Base of every collider. A collider takes its layer from its game object. Colliders with no
// Rigidbody on their object or above it are static; colliders on a Rigidbody's object or its
// children form that body's compound shape. A trigger collider reports overlaps
// (OnTriggerEnter/Stay/Exit) instead of colliding.
//
// Colliders register with the PhysicsSystem when enabled and leave when disabled or destroyed.
// Changing a shape property (size, radius, centre, trigger flag, material) rebuilds the
// collider's Bullet object at once.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
// A built Bullet shape with the data it points into (defined in physics/detail).
struct ColliderShape;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The surface material, or nullptr when the collider has none (default surface).
  const PhysicMaterial* material() const { return material_ ? &*material_ : nullptr; }
  void SetMaterial(const PhysicMaterial& material);
  void ClearMaterial();

  // The Rigidbody this collider moves with (on its object or above), or nullptr if static.
  Rigidbody* attachedRigidbody() const;
  // World-space bounding box of the shape.
  virtual Bounds bounds() const;

  // --- used by the physics system ---
  // A new Bullet shape in the collider's own frame (centre applied by the system), scaled by
  // the given world scale; nullptr when the collider has no solid shape (wheels).
  virtual std::unique_ptr<ColliderShape> CreateShape(const vec3& scale) const = 0;
  // Local offset of the shape from the object's pivot (metres, unscaled).
  virtual vec3 shapeCenter() const { return vec3(0.f); }
  // Tells the system the shape changed; a registered collider is rebuilt at once.
  void MarkShapeDirty();
  bool registered() const { return registered_; }

  void OnEnable() override;
  void OnDisable() override;
  void SetRegistered(bool r) { registered_ = r; }

 protected:
  Collider() = default;
  // World AABB of a box given in the object's local space.
  Bounds LocalBoxToWorld(const vec3& localCenter, const vec3& localHalfSize) const;

 private:
  bool isTrigger_ = false;
  bool registered_ = false;
  std::optional<PhysicMaterial> material_;
};

}  // namespace engine
