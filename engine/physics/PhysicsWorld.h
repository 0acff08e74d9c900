#pragma once
// The Bullet world behind PhysicsSystem: registries of bodies and colliders, transform sync,
// the layer filter and the contact material rule. Internal to the physics system.
//
// Every Bullet object carries an ObjectTag as its user pointer; the tag holds Ref<> handles,
// so a stale object reads as null instead of dangling.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class WheelCollider;
class ContactTracker;

struct ObjectTag {
  enum class Kind { Body, Static, Trigger };
  Kind kind = Kind::Static;
  Ref<Collider> collider;                          // Static and Trigger
  Ref<Rigidbody> body;                             // Body, or the trigger's body
  const std::vector<Ref<Collider>>* children = nullptr;  // Body: compound child i -> collider
  std::uint32_t bodyKey = 0;  // handle index of the body, 0 for none (fast same-body test)
  int layer = 0;
  bool dynamic = false;  // a non-kinematic body
  bool detect = true;

  // The collider a contact or hit refers to (child index for compound bodies).
  Collider* Resolve(int childIndex) const;
};

struct ColliderEntry {
  Ref<Collider> collider;
  Ref<Rigidbody> body;  // attached body, null for static
  std::unique_ptr<ColliderShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own Bullet object (static colliders, triggers)
  std::unique_ptr<ObjectTag> tag;
  unsigned syncedVersion = ~0u;
  vec3 syncedScale{1.f};
  // The transform that reports its changes for the own object (set while there is one).
  Ref<Transform> watched;
  const Transform* watchKey = nullptr;  // the same, as the key it is filed under
};

struct BodyEntry {
  Ref<Rigidbody> rb;
  std::unique_ptr<ObjectTag> tag;
  std::vector<Ref<Collider>> children;
  std::vector<Ref<WheelCollider>> wheels;
  bool inWorld = false;
  // Velocities just before the Bullet step, for impact speeds.
  btVector3 preLinear{0, 0, 0};
  btVector3 preAngular{0, 0, 0};
  btVector3 preCenter{0, 0, 0};
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void RebuildCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void RebuildBody(Rigidbody& rb);
  void TeleportBody(Rigidbody& rb);
  void AddWheel(WheelCollider& w);
  void RemoveWheel(WheelCollider& w);

  void Step(float dt);
  // Brings moved transforms into the world (at most once per frame and step for queries).
  void SyncForQueries();
  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  long stepCount() const { return steps_; }

  // Refreshes every object's layer filter (after the layer matrix changed).
  void RefreshFilters();

 private:
  BodyEntry* FindBody(const Rigidbody& rb);
  ColliderEntry* FindCollider(const Collider& c);
  static Rigidbody* RegisteredBodyAbove(const Collider& c);
  void AddOwnObject(ColliderEntry& e);
  void RemoveOwnObject(ColliderEntry& e);
  void UpdateOwnObjectPose(ColliderEntry& e);
  void ReattachSubtree(Rigidbody& rb);
  void RecomputeSprungMasses(BodyEntry& b);
  void SyncIn();
  // Own objects: all of them (layers changed), or only those whose transform changed.
  void SyncEveryOwnObject();
  void PlaceMovedOwnObjects();
  void WatchTransform(ColliderEntry& e);
  void UnwatchTransform(ColliderEntry& e);
  void SyncOut();
  void SolveWheels(float dt);
  void RecordPreStep();
  void ApplyGravity();

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<ContactTracker> contacts_;

  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::unordered_map<const Collider*, size_t> colliderIndex_;
  // Own objects by the transform that places them, and the transforms that changed since the
  // last sync (their change list): the sync places only the objects of those.
  std::unordered_multimap<const Transform*, ColliderEntry*> ownObjectsByTransform_;
  std::vector<Transform*> movedTransforms_;
  std::vector<size_t> movedEntries_;  // scratch: positions in colliders_
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::unordered_map<const Rigidbody*, size_t> bodyIndex_;
  long steps_ = 0;
  long querySyncStep_ = -1;
  int querySyncFrame_ = -1;
  vec3 gravity_{0.f};
  unsigned matrixVersion_ = 0;
  unsigned layerChangesSeen_ = 0;  // GameObject::LayerChanges() at the last sync

  friend class ContactTracker;
};

// The tag of a Bullet object (nullptr for query objects).
inline const ObjectTag* TagOf(const btCollisionObject* o) {
  return o ? static_cast<const ObjectTag*>(o->getUserPointer()) : nullptr;
}

}  // namespace engine
