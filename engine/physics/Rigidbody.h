#pragma once
// A dynamic (or kinematic) rigid body. The colliders on its object and its children form its
// compound shape; its pose is the object's Transform. Game code may move the Transform: the
// body is then teleported before the next step (velocities kept). After each step the body's
// pose is written back to the Transform.
//
// Units: kg, m, s; velocities in m/s, angular velocity in radians per second (world axes),
// forces in N, torques in N m. The body lives in the PhysicsSystem's world while it is enabled
// and its object active.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

enum class ForceMode {
  Force,           // N, applied over the step (continuous)
  Acceleration,    // m/s^2, over the step, ignoring mass
  Impulse,         // N s, at once
  VelocityChange,  // m/s, at once, ignoring mass
};

// Bits of Rigidbody::constraints.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody final : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // --- mass properties ---
  float mass() const { return mass_; }
  void SetMass(float kg);  // > 0 (smaller values are raised to 1e-4 and logged)
  float drag() const { return drag_; }
  void SetDrag(float perSecond);  // >= 0: velocity loses about drag * dt of itself each step
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float perSecond);  // >= 0, default 0.05
  // Centre of mass in the object's local space (metres). Set explicitly, it stays where it is
  // put even when colliders change; ResetCenterOfMass returns to the shapes' centre.
  vec3 centerOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(const vec3& local);
  void ResetCenterOfMass();
  vec3 worldCenterOfMass() const;
  // Principal moments of inertia (kg m^2) about the centre of mass, from the colliders.
  vec3 inertiaTensor() const;

  // --- state ---
  vec3 velocity() const;
  void SetVelocity(const vec3& v);
  vec3 angularVelocity() const;  // rad/s
  void SetAngularVelocity(const vec3& w);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radPerSecond);  // default 7
  // Pivot pose of the body (the object's pose as of the last step or teleport).
  vec3 position() const;
  quat rotation() const;
  void SetPosition(const vec3& p);  // teleport
  void SetRotation(const quat& q);  // teleport

  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);
  int constraints() const { return constraints_; }
  void SetConstraints(int bits);  // RigidbodyConstraints bits

  // --- sleeping ---
  // A body at rest (below the sleep threshold for a while) sleeps: it does not move until a
  // force, a contact, a velocity change or WakeUp wakes it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  float sleepThreshold() const { return sleepThreshold_; }
  void SetSleepThreshold(float metresPerSecond);  // speed below which it may sleep, default 0.05

  // --- forces (world frame unless named Relative) ---
  void AddForce(const vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const vec3& force, const vec3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const vec3& localTorque, ForceMode mode = ForceMode::Force);
  // Velocity of the body at a world point / at a point in its local space (m/s).
  vec3 GetPointVelocity(const vec3& worldPoint) const;
  vec3 GetRelativePointVelocity(const vec3& localPoint) const;

  // --- kinematic motion: the body moves there during the next step, pushing others ---
  void MovePosition(const vec3& position);
  void MoveRotation(const quat& rotation);

  // --- used by the physics system ---
  btRigidBody* body() const { return body_.get(); }
  btCompoundShape* compound() const { return compound_.get(); }
  bool registered() const { return registered_; }
  // Rebuilds mass, inertia and the centre of mass after the compound changed.
  void ApplyMassProperties();
  void ApplyFlags();
  unsigned syncedVersion() const { return syncedVersion_; }
  void SetSyncedVersion(unsigned v) { syncedVersion_ = v; }
  void SetRegistered(bool r) { registered_ = r; }
  // The pending kinematic target, consumed by the system each step.
  bool TakeMoveTarget(vec3& position, quat& rotation);
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;  // sets the computed centre of mass
  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.f;
  float sleepThreshold_ = 0.05f;
  vec3 centerOfMass_{0.f};
  bool centerOfMassSet_ = false;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool detectCollisions_ = true;
  int constraints_ = kConstraintsNone;
  bool registered_ = false;
  bool hasMoveTarget_ = false;
  vec3 movePosition_{0.f};
  quat moveRotation_{1.f, 0.f, 0.f, 0.f};
  unsigned syncedVersion_ = ~0u;  // Transform version the body last matched
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
};

}  // namespace engine
