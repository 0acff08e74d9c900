/*
 * Mirrors game components into a Bullet world and carries poses both ways around each step. A
 * solid collider under a registered body becomes a child shape of that body's compound; other
 * non-wheel colliders, triggers included, get a collision object of their own. Transform versions
 * tell moved objects from those whose pose Bullet already has, so each write of a pose must also
 * record the version. Body and collider entries live behind unique_ptr, with a pointer-to-index
 * map beside each list, so entry addresses hold while indices shift on removal. Step fixes the
 * order: filters, gravity, sync in, wheels, Bullet, sync out, contacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSolver.h"

namespace engine {
namespace {

// A missing collider or one without a material gets the shared default, so callers always have a
// material to read.
const PhysicMaterial& MaterialOf(const Collider* c) {
  static const PhysicMaterial kDefault;
  return c && c->material() ? *c->material() : kDefault;
}

// Friction and bounce of a contact by the materials' combine rule (PhysicMaterial.h).
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const ObjectTag* t0 = TagOf(w0->getCollisionObject());
  const ObjectTag* t1 = TagOf(w1->getCollisionObject());
  if (!t0 || !t1) return false;
  // The index picks the child shape of a compound body. For static colliders and triggers Resolve
  // ignores it, so a triangle index from a static mesh does no harm.
  const PhysicMaterial& a = MaterialOf(t0->Resolve(index0));
  const PhysicMaterial& b = MaterialOf(t1->Resolve(index1));
  cp.m_combinedFriction = PhysicMaterial::Combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
  cp.m_combinedRestitution = PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
  return true;
}

// The layer matrix (through group and mask) and the pairing rules: never two parts of one
// body, never two static objects, and solid contacts only when a dynamic body takes part.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Both directions must agree: each object's group bit has to be present in the other's mask.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
      return false;
    }
    const ObjectTag* t0 = TagOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const ObjectTag* t1 = TagOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!t0 || !t1) return true;
    // Body keys are handle index plus one, which leaves 0 for objects without a body. Two such
    // objects never pair, even when one of them is a trigger.
    if (t0->bodyKey == 0 && t1->bodyKey == 0) return false;
    if (t0->bodyKey != 0 && t0->bodyKey == t1->bodyKey) return false;
    if (!t0->detect || !t1->detect) return false;
    bool trigger = t0->kind == ObjectTag::Kind::Trigger || t1->kind == ObjectTag::Kind::Trigger;
    // At this point at least one side belongs to a body. A kinematic body therefore pairs with a
    // static trigger, but not with a static solid collider.
    return trigger || t0->dynamic || t1->dynamic;
  }
};

// Bullet refreshes the box of every object in every step; it moves only rigid bodies, though.
// The boxes of colliders with their own object (static colliders, triggers) change only when
// PhysicsWorld places them, and are refreshed there. Refreshing the unmoved ones every step
// would also keep pulling them out of the broadphase's tree of resting objects.
// The rigid bodies are kept in a list of their own, so the step does not walk every object.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void addRigidBody(btRigidBody* body) override {
    btDiscreteDynamicsWorld::addRigidBody(body);
    if (body->getCollisionShape()) rigidBodies_.push_back(body);  // Bullet adds none without a shape
  }
  void addRigidBody(btRigidBody* body, int group, int mask) override {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    if (body->getCollisionShape()) rigidBodies_.push_back(body);
  }
  void removeRigidBody(btRigidBody* body) override {
    // Dropped from the list before Bullet's own removal, so updateAabbs never sorts or refreshes a
    // body that has left the world.
    std::erase(rigidBodies_, body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
  }
  void updateAabbs() override {
    // In the world's order of objects, as Bullet walks them: the broadphase makes new pairs
    // in the order the boxes move.
    std::sort(rigidBodies_.begin(), rigidBodies_.end(), [](const btRigidBody* a, const btRigidBody* b) {
      return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    for (btRigidBody* body : rigidBodies_) {
      if (m_forceUpdateAllAabbs || body->isActive()) updateSingleAabb(body);
    }
  }

 private:
  // Bodies currently in the world, not owned. Bullet fills a gap on removal with its last object,
  // so this order can drift from the world's until updateAabbs sorts it.
  std::vector<btRigidBody*> rigidBodies_;
};

struct RelativePose {
  vec3 position{0.f};
  quat rotation{1.f, 0.f, 0.f, 0.f};
};

// Pose of a collider's shape relative to a body's pivot.
RelativePose PoseInBody(const Collider& c, const Transform& body) {
  // Only the body's position and rotation are undone, not its scale, so offsets stay in world
  // units. With an unrotated body at (10, 0, 0) scaled by 2, a shape centre at local (1, 0, 0)
  // lies at world (12, 0, 0) and yields (2, 0, 0).
  vec3 centerWorld = c.transform().TransformPoint(c.shapeCenter());
  quat inv = glm::inverse(body.rotation());
  return RelativePose{inv * (centerWorld - body.position()), glm::normalize(inv * c.transform().rotation())};
}

}  // namespace

// Maps a contact back to its collider. An index outside the child list, such as -1, falls back to
// the first child, and a body without children gives null. The result can also be null when the
// referenced collider is gone.
Collider* ObjectTag::Resolve(int childIndex) const {
  if (kind != Kind::Body) return collider.get();
  if (!children || children->empty()) return nullptr;
  size_t i = childIndex >= 0 && static_cast<size_t>(childIndex) < children->size() ? static_cast<size_t>(childIndex) : 0;
  return (*children)[i].get();
}

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()) {
  dynamics_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  // Once a filter callback is set, Bullet asks it instead of doing its own group and mask test,
  // which is why PairFilter repeats that test.
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  gravity_ = PhysicsSettings::gravity();
  dynamics_->setGravity(ToBt(gravity_));
  // This callback is one global in Bullet, shared by all worlds in the process. It runs only for
  // contacts where an object carries CF_CUSTOM_MATERIAL_CALLBACK.
  gContactAddedCallback = &CombineMaterials;
  matrixVersion_ = LayerMatrixVersion();
  layerChangesSeen_ = GameObject::LayerChanges();
  contacts_ = std::make_unique<ContactTracker>(*this);
}

// Objects leave the Bullet world while it still exists, and the compounds are emptied before the
// collider entries, which own the child shapes, are cleared. Clearing the user pointers matters
// because the tags die with the body entries.
PhysicsWorld::~PhysicsWorld() {
  contacts_.reset();
  for (auto& e : colliders_) {
    RemoveOwnObject(*e);
    if (Collider* c = e->collider.get()) c->SetRegistered(false);
  }
  for (auto& b : bodies_) {
    Rigidbody* rb = b->rb.get();
    if (!rb) continue;
    if (b->inWorld) dynamics_->removeRigidBody(rb->body());
    btCompoundShape* compound = rb->compound();
    while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
    rb->body()->setUserPointer(nullptr);
    rb->SetRegistered(false);
  }
  colliders_.clear();
  bodies_.clear();
}

// Null when the body is not in this world. The returned address survives growth of the list and
// removal of other bodies, but not removal of this one.
BodyEntry* PhysicsWorld::FindBody(const Rigidbody& rb) {
  auto it = bodyIndex_.find(&rb);
  return it == bodyIndex_.end() ? nullptr : bodies_[it->second].get();
}

ColliderEntry* PhysicsWorld::FindCollider(const Collider& c) {
  auto it = colliderIndex_.find(&c);
  return it == colliderIndex_.end() ? nullptr : colliders_[it->second].get();
}

// Finds the nearest registered body, starting at the collider's own object. An unregistered body
// is passed over and the walk goes on to the parents.
Rigidbody* PhysicsWorld::RegisteredBodyAbove(const Collider& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->registered()) return rb;
  }
  return nullptr;
}

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.registered() || FindCollider(c)) return;
  if (auto* wheel = dynamic_cast<WheelCollider*>(&c)) {
    AddWheel(*wheel);
    return;
  }
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &c;
  Rigidbody* rb = RegisteredBodyAbove(c);
  entry->body = rb;
  // The index is taken before the push, when the size equals the slot the new entry will get.
  colliderIndex_[&c] = colliders_.size();
  colliders_.push_back(std::move(entry));
  c.SetRegistered(true);
  ColliderEntry& e = *colliders_.back();
  // The entry must already be in the list here, because RebuildBody gathers a body's shapes by
  // walking colliders_. A trigger on a body keeps its own object, so it adds neither a solid shape
  // nor weight to the centre of mass.
  if (rb && !c.isTrigger()) {
    RebuildBody(*rb);
  } else {
    AddOwnObject(e);
  }
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (auto* wheel = dynamic_cast<WheelCollider*>(&c)) {
    RemoveWheel(*wheel);
    return;
  }
  auto it = colliderIndex_.find(&c);
  if (it == colliderIndex_.end()) return;
  size_t index = it->second;
  std::unique_ptr<ColliderEntry> entry = std::move(colliders_[index]);
  colliderIndex_.erase(it);
  // The last entry fills the gap and its index is corrected, so removal needs no shifting. With
  // four entries, removing index 1 moves entry 3 into slot 1. List order is therefore not
  // registration order.
  if (index + 1 != colliders_.size()) {
    colliders_[index] = std::move(colliders_.back());
    colliderIndex_[colliders_[index]->collider.get()] = index;
  }
  colliders_.pop_back();
  c.SetRegistered(false);
  contacts_->Forget(c);
  RemoveOwnObject(*entry);
  Rigidbody* rb = entry->body.get();
  // A collider with a body but no object of its own was part of the compound, so the body has to
  // be rebuilt without it.
  bool wasChild = rb && !entry->object;
  entry.reset();
  if (wasChild && rb->registered()) RebuildBody(*rb);
}

// Handles changed shape settings and switches between solid and trigger. A solid collider turned
// trigger gains its own object and the body is rebuilt without its shape; the reverse drops the
// object and lets RebuildBody create the shape. A trigger that stays a trigger, or a collider
// without a body, just has its object replaced.
void PhysicsWorld::RebuildCollider(Collider& c) {
  if (dynamic_cast<WheelCollider*>(&c)) return;
  ColliderEntry* e = FindCollider(c);
  if (!e) return;
  Rigidbody* rb = e->body.get();
  bool wasChild = rb && !e->object;
  bool isChild = rb && !c.isTrigger();
  if (wasChild || isChild) {
    RemoveOwnObject(*e);
    if (!isChild) AddOwnObject(*e);
    RebuildBody(*rb);
    return;
  }
  RemoveOwnObject(*e);
  AddOwnObject(*e);
}

void PhysicsWorld::AddOwnObject(ColliderEntry& e) {
  Collider& c = *e.collider;
  // The absolute scale is used, so a mirrored object gets the same size as its unmirrored twin. It
  // is stored so that UpdateOwnObjectPose can detect a later change.
  e.syncedScale = glm::abs(c.transform().lossyScale());
  e.shape = c.CreateShape(e.syncedScale);
  // Without a shape the collider stays registered but has no object, tag or watched transform;
  // RebuildCollider tries again.
  if (!e.shape || !e.shape->shape) return;
  e.tag = std::make_unique<ObjectTag>();
  e.tag->collider = &c;
  e.tag->layer = c.gameObject().layer();
  Rigidbody* rb = e.body.get();
  e.tag->kind = c.isTrigger() ? ObjectTag::Kind::Trigger : ObjectTag::Kind::Static;
  if (rb) {
    e.tag->body = rb;
    e.tag->bodyKey = rb->HandleIndex() + 1;
    e.tag->detect = rb->detectCollisions();
  }
  e.object = std::make_unique<btCollisionObject>();
  e.object->setCollisionShape(e.shape->shape.get());
  e.object->setUserPointer(e.tag.get());
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // An object that follows a body is flagged kinematic since it moves with that body; one without
  // a body is static. A trigger also gets CF_NO_CONTACT_RESPONSE, so contacts are found but push
  // nothing.
  flags |= rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  e.object->setCollisionFlags(flags);
  // Bullet skips a pair when neither object is active, so an object that follows a body is kept
  // from going to sleep.
  if (rb) e.object->setActivationState(DISABLE_DEACTIVATION);
  WatchTransform(e);
  const PhysicMaterial& m = MaterialOf(&c);
  e.object->setFriction(m.dynamicFriction);
  e.object->setRestitution(m.bounciness);
  e.object->setWorldTransform(ToBt(c.transform().TransformPoint(c.shapeCenter()), c.transform().rotation()));
  e.syncedVersion = c.transform().version();
  dynamics_->addCollisionObject(e.object.get(), LayerGroup(e.tag->layer), LayerMaskFor(e.tag->layer));
  dynamics_->updateSingleAabb(e.object.get());  // with the contact margin, as a step gives it
}

// The Bullet object goes first, because its user pointer refers to the tag freed at the end.
// Calling this for an entry without an object is harmless, and callers rely on that.
void PhysicsWorld::RemoveOwnObject(ColliderEntry& e) {
  if (e.object) {
    dynamics_->removeCollisionObject(e.object.get());
    e.object.reset();
  }
  UnwatchTransform(e);
  e.tag.reset();
}

// Several colliders can share one Transform, so the map holds one item per collider. The raw key
// is kept beside the Ref so the item can still be found after the Transform has been destroyed.
void PhysicsWorld::WatchTransform(ColliderEntry& e) {
  Transform& t = e.collider->transform();
  e.watched = &t;
  e.watchKey = &t;
  ownObjectsByTransform_.emplace(&t, &e);
  t.SetChangeList(&movedTransforms_);
}

// Removes this entry's item and detaches the Transform from the change list only if no other
// collider still watches it. With two colliders on one object, removing the first leaves the list
// in place for the second.
void PhysicsWorld::UnwatchTransform(ColliderEntry& e) {
  if (!e.watchKey) return;
  bool others = false;
  auto [it, last] = ownObjectsByTransform_.equal_range(e.watchKey);
  while (it != last) {
    if (it->second == &e) {
      it = ownObjectsByTransform_.erase(it);
    } else {
      others = true;
      ++it;
    }
  }
  // A transform already destroyed left its change list on the way.
  if (Transform* t = e.watched.get(); t && !others) t->SetChangeList(nullptr);
  e.watched.reset();
  e.watchKey = nullptr;
}

void PhysicsWorld::UpdateOwnObjectPose(ColliderEntry& e) {
  Collider& c = *e.collider;
  vec3 scale = glm::abs(c.transform().lossyScale());
  // Scale is built into the shape, so a change above 1e-5 on any axis means a new shape and
  // object, and AddOwnObject then sets the pose too. Smaller differences keep the shape.
  if (glm::any(glm::greaterThan(glm::abs(scale - e.syncedScale), vec3(1e-5f)))) {
    RemoveOwnObject(e);
    AddOwnObject(e);
    return;
  }
  if (!e.object) return;
  e.object->setWorldTransform(ToBt(c.transform().TransformPoint(c.shapeCenter()), c.transform().rotation()));
  e.syncedVersion = c.transform().version();
  dynamics_->updateSingleAabb(e.object.get());
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
  if (rb.registered() || FindBody(rb)) return;
  auto entry = std::make_unique<BodyEntry>();
  entry->rb = &rb;
  entry->tag = std::make_unique<ObjectTag>();
  entry->tag->kind = ObjectTag::Kind::Body;
  entry->tag->body = &rb;
  entry->tag->bodyKey = rb.HandleIndex() + 1;
  // Resolve reads the child list through this pointer. It stays valid when bodies_ grows or
  // reorders, because the entry itself does not move.
  entry->tag->children = &entry->children;
  bodyIndex_[&rb] = bodies_.size();
  bodies_.push_back(std::move(entry));
  // RegisteredBodyAbove accepts registered bodies only, so this must be set before ReattachSubtree
  // looks for colliders to move.
  rb.SetRegistered(true);
  rb.body()->setUserPointer(bodies_.back()->tag.get());
  RebuildBody(rb);
  ReattachSubtree(rb);
}

void PhysicsWorld::ReattachSubtree(Rigidbody& rb) {
  // Colliders and wheels below the body that registered before it (or under another body)
  // move into it.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(true)) {
    if (!c->registered()) continue;
    // Wheels are always taken out and added again, which is how a wheel that was waiting for a
    // body finds this one.
    if (auto* wheel = dynamic_cast<WheelCollider*>(c)) {
      RemoveWheel(*wheel);
      AddWheel(*wheel);
      continue;
    }
    ColliderEntry* e = FindCollider(*c);
    // A collider already held by its nearest body stays put. When an outer body is added above a
    // nested one, the nested body keeps its colliders.
    if (!e || RegisteredBodyAbove(*c) == e->body.get()) continue;
    RemoveCollider(*c);
    AddCollider(*c);
  }
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  auto it = bodyIndex_.find(&rb);
  if (it == bodyIndex_.end()) return;
  size_t index = it->second;
  std::unique_ptr<BodyEntry> entry = std::move(bodies_[index]);
  bodyIndex_.erase(it);
  if (index + 1 != bodies_.size()) {
    bodies_[index] = std::move(bodies_.back());
    bodyIndex_[bodies_[index]->rb.get()] = index;
  }
  bodies_.pop_back();
  if (entry->inWorld) dynamics_->removeRigidBody(rb.body());
  btCompoundShape* compound = rb.compound();
  while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
  rb.body()->setUserPointer(nullptr);
  // Cleared before the colliders are added again, so that RegisteredBodyAbove passes over this
  // body and RemoveCollider does not try to rebuild it.
  rb.SetRegistered(false);
  // Its colliders and wheels stay in the world as static ones (or join a body above).
  std::vector<Collider*> moved;
  // The colliders are collected first because RemoveCollider and AddCollider reorder colliders_
  // and would upset this loop.
  for (auto& e : colliders_) {
    if (e->body.get() == &rb) moved.push_back(e->collider.get());
  }
  for (Collider* c : moved) {
    if (!c) continue;
    RemoveCollider(*c);
    if (c->isActiveAndEnabled()) AddCollider(*c);  // not when the whole object is going away
  }
  // These wheels stay registered without a body, so ReattachSubtree can pick them up when a body
  // is added above them.
  for (auto& w : entry->wheels) {
    if (WheelCollider* wheel = w.get()) wheel->SetAttachedBody(nullptr);
  }
}

// Regathers the body's solid shapes, then derives the centre of mass, material and tag from them.
// The body is out of the Bullet world meanwhile, and adding it back makes the broadphase form its
// pairs anew with the updated tag, group and mask.
void PhysicsWorld::RebuildBody(Rigidbody& rb) {
  BodyEntry* b = FindBody(rb);
  if (!b) return;
  btRigidBody* body = rb.body();
  if (b->inWorld) dynamics_->removeRigidBody(body);
  b->inWorld = false;
  btCompoundShape* compound = rb.compound();
  while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
  b->children.clear();

  // Shapes relative to the pivot, then shifted so the compound's origin is the centre of mass.
  std::vector<std::pair<ColliderEntry*, RelativePose>> parts;
  vec3 weighted(0.f);
  float volume = 0.f;
  for (auto& e : colliders_) {
    Collider* c = e->collider.get();
    if (!c || e->body.get() != &rb || c->isTrigger()) continue;
    e->syncedScale = glm::abs(c->transform().lossyScale());
    // Bullet moves no triangle soups: a mesh on a body collides as its convex hull.
    auto* mesh = dynamic_cast<MeshCollider*>(c);
    e->shape = mesh ? mesh->CreateConvexShape(e->syncedScale) : c->CreateShape(e->syncedScale);
    if (!e->shape || !e->shape->shape) continue;
    RelativePose pose = PoseInBody(*c, rb.transform());
    btVector3 lo, hi;
    e->shape->shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 ext = hi - lo;
    // Bounding-box volume serves as the weight. Volumes 1 at x = 0 and 2 at x = 3 put the centre
    // at (0 * 1 + 3 * 2) / 3 = 2. The floor keeps a flat shape from weighing nothing, so the
    // division below never meets a zero volume once a part exists.
    float v = std::max(1e-6f, static_cast<float>(ext.x() * ext.y() * ext.z()));
    weighted += pose.position * v;
    volume += v;
    parts.emplace_back(e.get(), pose);
  }
  // A centre of mass that was set explicitly is kept; otherwise it follows the shapes, or the
  // pivot when there are none.
  if (!rb.centerOfMassSet_) rb.centerOfMass_ = volume > 0.f ? weighted / volume : vec3(0.f);
  const vec3 com = rb.centerOfMass_;
  for (auto& [e, pose] : parts) {
    compound->addChildShape(ToBt(pose.position - com, pose.rotation), e->shape->shape.get());
    // Pushed in the same order as the compound's child shapes, so Bullet's child index is also the
    // index Resolve needs.
    b->children.push_back(e->collider);
  }
  compound->recalculateLocalAabb();
  rb.ApplyMassProperties();
  // The whole body takes the first child's material here; CombineMaterials looks up the child
  // actually touched for each contact it handles.
  const PhysicMaterial& m = MaterialOf(b->children.empty() ? nullptr : b->children.front().get());
  body->setFriction(m.dynamicFriction);
  body->setRestitution(m.bounciness);

  b->tag->layer = rb.gameObject().layer();
  b->tag->dynamic = !rb.isKinematic();
  b->tag->detect = rb.detectCollisions();
  // Triggers that follow this body carry their own tags, so the detection flag is copied to them
  // as well.
  for (auto& e : colliders_) {
    if (e->tag && e->body.get() == &rb) e->tag->detect = rb.detectCollisions();
  }
  // The centre of mass may have moved, and with it the origin of the Bullet body, so the pose is
  // set again before the body returns to the world.
  TeleportBody(rb);
  dynamics_->addRigidBody(body, LayerGroup(b->tag->layer), LayerMaskFor(b->tag->layer));
  b->inWorld = true;
  RecomputeSprungMasses(*b);
}

void PhysicsWorld::TeleportBody(Rigidbody& rb) {
  const Transform& t = rb.transform();
  // Bullet places a body by its centre of mass, the Transform by its pivot. A pivot at (0, 1, 0),
  // an offset of (0, 0.5, 0) and a quarter turn about z give an origin of (-0.5, 1, 0).
  btTransform pose = ToBt(t.position() + t.rotation() * rb.centerOfMass_, t.rotation());
  btRigidBody* body = rb.body();
  body->setWorldTransform(pose);
  body->setInterpolationWorldTransform(pose);
  body->setCenterOfMassTransform(pose);
  // Without this, the next SyncIn would take the same pose for a new move and teleport the body
  // again.
  rb.SetSyncedVersion(t.version());
  if (FindBody(rb) && FindBody(rb)->inWorld) dynamics_->updateSingleAabb(body);
}

void PhysicsWorld::AddWheel(WheelCollider& w) {
  if (w.registered()) return;
  // Registered even when no body is found, because ReattachSubtree skips unregistered wheels.
  w.SetRegistered(true);
  Rigidbody* rb = RegisteredBodyAbove(w);
  BodyEntry* b = rb ? FindBody(*rb) : nullptr;
  if (!b) {
    Debug::LogWarning("WheelCollider: " + w.name() + " has no Rigidbody above it; the wheel waits for one");
    w.SetAttachedBody(nullptr);
    return;
  }
  b->wheels.push_back(&w);
  w.SetAttachedBody(rb);
  RecomputeSprungMasses(*b);
}

void PhysicsWorld::RemoveWheel(WheelCollider& w) {
  if (!w.registered()) return;
  w.SetRegistered(false);
  for (auto& b : bodies_) {
    auto it = std::find_if(b->wheels.begin(), b->wheels.end(), [&](const Ref<WheelCollider>& r) { return r.get() == &w; });
    if (it == b->wheels.end()) continue;
    b->wheels.erase(it);
    RecomputeSprungMasses(*b);
    break;
  }
  w.SetAttachedBody(nullptr);
}

void PhysicsWorld::RecomputeSprungMasses(BodyEntry& b) {
  // Dead references go first: the loops below dereference each wheel, and masses[i] must belong to
  // wheels[i].
  std::erase_if(b.wheels, [](const Ref<WheelCollider>& r) { return !r; });
  Rigidbody* rb = b.rb.get();
  if (!rb || b.wheels.empty()) return;
  std::vector<vec3> local;
  for (auto& w : b.wheels) local.push_back(rb->transform().InverseTransformPoint(w->transform().TransformPoint(w->center())));
  std::vector<float> masses = WheelSolver::SprungMasses(local, rb->centerOfMass(), rb->mass());
  for (size_t i = 0; i < b.wheels.size(); ++i) b.wheels[i]->SetSprungMass(masses[i]);
}

void PhysicsWorld::SyncIn() {
  // Layers are compared only when some object changed its layer since the last sync.
  const bool layersMoved = GameObject::LayerChanges() != layerChangesSeen_;
  layerChangesSeen_ = GameObject::LayerChanges();
  for (auto& b : bodies_) {
    Rigidbody* rb = b->rb.get();
    if (!rb || !b->inWorld) continue;
    const Transform& t = rb->transform();
    if (layersMoved && rb->gameObject().layer() != b->tag->layer) {
      b->tag->layer = rb->gameObject().layer();
      // Bullet stores group and mask when an object is added, so a new layer takes effect by
      // removing and adding the body. The tag is updated beforehand.
      dynamics_->removeRigidBody(rb->body());
      dynamics_->addRigidBody(rb->body(), LayerGroup(b->tag->layer), LayerMaskFor(b->tag->layer));
    }
    vec3 p;
    quat q;
    // A pending move target wins over a moved Transform. The Transform is written first and its
    // version recorded afterwards, so the move is not mistaken for one made by game code.
    if (rb->TakeMoveTarget(p, q)) {
      rb->transform().SetPositionAndRotation(p, q);
      rb->body()->setWorldTransform(ToBt(p + q * rb->centerOfMass_, q));
      rb->SetSyncedVersion(t.version());
    } else if (t.version() != rb->syncedVersion()) {
      if (rb->isKinematic()) {
        // Only the world transform is set. Bullet derives a kinematic body's velocity from the
        // distance to its interpolation transform, so moving that as well would make the body
        // appear to stand still.
        rb->body()->setWorldTransform(ToBt(t.position() + t.rotation() * rb->centerOfMass_, t.rotation()));
        rb->SetSyncedVersion(t.version());
      } else {
        TeleportBody(*rb);
        // A sleeping body would otherwise hang at its new place, since Bullet does not simulate it
        // until it is woken.
        rb->body()->activate(true);
      }
    }
  }
  if (layersMoved) {
    SyncEveryOwnObject();
  } else {
    PlaceMovedOwnObjects();
  }
}

void PhysicsWorld::SyncEveryOwnObject() {
  for (auto& e : colliders_) {
    if (!e->object) continue;  // a body's child collider moves with its body
    Collider* c = e->collider.get();
    if (!c) continue;
    if (c->gameObject().layer() != e->tag->layer) {
      // The layer sits in the tag and in Bullet's group and mask, so the object is made anew,
      // which also brings its pose up to date.
      RemoveOwnObject(*e);
      AddOwnObject(*e);
      continue;
    }
    if (c->transform().version() != e->syncedVersion) UpdateOwnObjectPose(*e);
  }
  // The loop has compared every own object, so the recorded moves need no second pass.
  Transform::ClearChangeList(movedTransforms_);
}

void PhysicsWorld::PlaceMovedOwnObjects() {
  if (movedTransforms_.empty()) return;
  // In the order of the collider list: the broadphase makes new pairs in the order the
  // boxes move.
  movedEntries_.clear();
  for (const Transform* t : movedTransforms_) {
    auto [it, last] = ownObjectsByTransform_.equal_range(t);
    for (; it != last; ++it) {
      // Indices are collected before anything is placed, because a scale change makes
      // UpdateOwnObjectPose edit the map being walked here. It leaves colliders_ alone, so the
      // indices stay valid.
      if (Collider* c = it->second->collider.get()) movedEntries_.push_back(colliderIndex_.at(c));
    }
  }
  Transform::ClearChangeList(movedTransforms_);
  std::sort(movedEntries_.begin(), movedEntries_.end());
  for (size_t i : movedEntries_) {
    ColliderEntry& e = *colliders_[i];
    // An entry whose pose was already set, for example by RebuildCollider after the move, has a
    // matching version and is skipped.
    if (e.object && e.collider->transform().version() != e.syncedVersion) UpdateOwnObjectPose(e);
  }
}

void PhysicsWorld::SyncOut() {
  for (auto& b : bodies_) {
    Rigidbody* rb = b->rb.get();
    // Kinematic bodies are driven by their Transforms, and sleeping bodies have not moved, so
    // neither is written back.
    if (!rb || !b->inWorld || rb->isKinematic() || !rb->body()->isActive()) continue;
    const btTransform& pose = rb->body()->getWorldTransform();
    quat q = glm::normalize(ToGlm(pose.getRotation()));
    // Undoes the offset added in TeleportBody, from centre of mass back to pivot. Recording the
    // version below keeps SyncIn from treating this write as a teleport.
    vec3 p = ToGlm(pose.getOrigin()) - q * rb->centerOfMass_;
    rb->transform().SetPositionAndRotation(p, q);
    rb->SetSyncedVersion(rb->transform().version());
  }
}

void PhysicsWorld::RecordPreStep() {
  for (auto& b : bodies_) {
    Rigidbody* rb = b->rb.get();
    if (!rb) continue;
    btRigidBody* body = rb->body();
    btScalar spin = body->getAngularVelocity().length();
    // Scales the spin down to the limit and keeps its axis: a spin of 14 with a limit of 7 is
    // multiplied by 0.5. The values saved below include this clamp and are those the Bullet step
    // starts from.
    if (spin > rb->maxAngularVelocity() && spin > 0) {
      body->setAngularVelocity(body->getAngularVelocity() * (rb->maxAngularVelocity() / spin));
    }
    b->preLinear = rb->body()->getLinearVelocity();
    b->preAngular = rb->body()->getAngularVelocity();
    b->preCenter = rb->body()->getCenterOfMassPosition();
  }
}

void PhysicsWorld::ApplyGravity() {
  vec3 g = PhysicsSettings::gravity();
  if (g == gravity_) return;
  gravity_ = g;
  dynamics_->setGravity(ToBt(g));
  for (auto& b : bodies_) {
    // Bullet's setGravity also overwrites the gravity of active bodies, so each body's own flags
    // are applied after it, not before.
    if (Rigidbody* rb = b->rb.get()) rb->ApplyFlags();
  }
}

void PhysicsWorld::SolveWheels(float dt) {
  for (auto& b : bodies_) {
    Rigidbody* rb = b->rb.get();
    if (!rb || !b->inWorld || b->wheels.empty() || rb->isKinematic()) continue;
    WheelSolver::Solve(*dynamics_, *rb, b->wheels, dt);
  }
}

void PhysicsWorld::Step(float dt) {
  // Written as a negated comparison so that a NaN step is refused along with zero and negative
  // ones.
  if (!(dt > 0.f)) return;
  if (matrixVersion_ != LayerMatrixVersion()) RefreshFilters();
  ApplyGravity();
  SyncIn();
  SolveWheels(dt);
  RecordPreStep();
  // With zero substeps Bullet takes one step of exactly dt, with no accumulated time and no
  // interpolation.
  dynamics_->stepSimulation(dt, 0, dt);
  ++steps_;
  SyncOut();
  // Marks the world as synced before contacts are reported, so a query made from there in the same
  // frame does not sync again.
  querySyncStep_ = steps_;
  querySyncFrame_ = Time::frameCount();
  contacts_->Update();
}

void PhysicsWorld::SyncForQueries() {
  // One sync per step and frame is enough for any number of queries; a Transform moved after it is
  // picked up at the next step or in the next frame.
  if (querySyncStep_ == steps_ && querySyncFrame_ == Time::frameCount()) return;
  querySyncStep_ = steps_;
  querySyncFrame_ = Time::frameCount();
  if (matrixVersion_ != LayerMatrixVersion()) RefreshFilters();
  SyncIn();
}

// Group and mask are fixed when an object is added, so objects in the world are removed and added
// again under the new matrix. Their layers and poses stay as they are.
void PhysicsWorld::RefreshFilters() {
  matrixVersion_ = LayerMatrixVersion();
  for (auto& b : bodies_) {
    Rigidbody* rb = b->rb.get();
    if (!rb || !b->inWorld) continue;
    dynamics_->removeRigidBody(rb->body());
    dynamics_->addRigidBody(rb->body(), LayerGroup(b->tag->layer), LayerMaskFor(b->tag->layer));
  }
  for (auto& e : colliders_) {
    if (!e->object) continue;
    dynamics_->removeCollisionObject(e->object.get());
    dynamics_->addCollisionObject(e->object.get(), LayerGroup(e->tag->layer), LayerMaskFor(e->tag->layer));
    // DynamicsWorld::updateAabbs covers rigid bodies only, so the box of a re-added own object is
    // refreshed here.
    dynamics_->updateSingleAabb(e->object.get());
  }
}

}  // namespace engine
