/*
 * Compares the contacts of the step just run with those of the step before and tells behaviours
 * what changed. Update drives it: Gather copies touching manifold points into found_, GroupFound
 * folds them into sorted pairs with a shared point list, Deliver picks enter, stay or exit by
 * looking keys up in the other step, and a swap makes this step the next one's past. The manifolds
 * are read before the first callback runs, so callbacks work from copies. Callbacks can disable or
 * destroy objects, hence the repeated liveness checks.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Creation order, not the handle: handle slots are reused in a different order in a second
// drive of the same process, and the callbacks of a step must come in the same order.
std::uint64_t HandleKey(const Object& o) { return o.CreationSerial(); }

enum Phase { kEnter = 0, kStay = 1, kExit = 2 };

// A null Ref, an unregistered collider and a disabled one all count as gone.
bool Alive(const Ref<Collider>& c) { return c && c->registered() && c->isActiveAndEnabled(); }

}  // namespace

// Binary search, so it relies on the order GroupFound sorted the pairs into. A forgotten pair
// counts as absent, which makes a renewed touch an enter instead of a stay.
const ContactTracker::Pair* ContactTracker::Step::Find(const Key& key) const {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& p, const Key& k) { return p.key < k; });
  if (it == pairs.end() || it->key != key || it->forgotten) return nullptr;
  return &*it;
}

// Velocity of a point on a rigid body, v + w x r, from the values saved before the step. Turning
// at 2 rad/s about y, a point 1 m along x from the centre adds (0, 0, -2) m/s. No body, or one the
// world has no entry for, counts as standing still.
vec3 ContactTracker::PreStepVelocity(const Rigidbody* body, const vec3& point) {
  if (!body) return vec3(0.f);
  BodyEntry* b = world_.FindBody(*body);
  if (!b) return vec3(0.f);
  btVector3 v = b->preLinear + b->preAngular.cross(ToBt(point) - b->preCenter);
  return ToGlm(v);
}

void ContactTracker::Gather(Step& step) {
  found_.clear();
  btCollisionDispatcher& dispatcher = *static_cast<btCollisionDispatcher*>(world_.dynamics().getDispatcher());
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const ObjectTag* t0 = TagOf(m->getBody0());
    const ObjectTag* t1 = TagOf(m->getBody1());
    if (!t0 || !t1) continue;
    const bool trigger = t0->kind == ObjectTag::Kind::Trigger || t1->kind == ObjectTag::Kind::Trigger;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // A 5 mm gap counts for solids but not for triggers; a trigger point at exactly 0 counts.
      if (pt.getDistance() > (trigger ? 0.f : kTouchDistance)) continue;
      Collider* c0 = t0->Resolve(pt.m_index0);
      Collider* c1 = t1->Resolve(pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // The collider with the lower serial becomes a, whatever order Bullet gives the bodies in.
      // With serials 9 and 4 the key is (4, 9), a is c1, and bodies and normal change sides too.
      const bool swap = HandleKey(*c1) < HandleKey(*c0);
      Found& f = found_.emplace_back();
      f.key = swap ? Key{HandleKey(*c1), HandleKey(*c0)} : Key{HandleKey(*c0), HandleKey(*c1)};
      // Breaks ties in GroupFound, as std::sort alone may reorder points with equal keys.
      f.order = static_cast<std::uint32_t>(found_.size());
      f.a = swap ? c1 : c0;
      f.b = swap ? c0 : c1;
      f.bodyA = (swap ? t1->body : t0->body).get();
      f.bodyB = (swap ? t0->body : t1->body).get();
      f.trigger = trigger;
      // Bullet's normal points from body 1 towards body 0, so it is negated when a is c1.
      const vec3 normalTo0 = ToGlm(pt.m_normalWorldOnB);
      f.point = Point{ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                      swap ? -normalTo0 : normalTo0, pt.getDistance()};
      f.impulse = pt.getAppliedImpulse();
    }
  }
  GroupFound(step);
}

// One pair per key, in key order; its points in the order the manifolds gave them.
void ContactTracker::GroupFound(Step& step) {
  std::sort(found_.begin(), found_.end(),
            [](const Found& x, const Found& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
  step.pairs.clear();
  step.points.clear();
  for (const Found& f : found_) {
    // Several manifolds can share a key; sorting made their points neighbours, so comparing with
    // the last pair is enough. The first point supplies the colliders, bodies, trigger flag and
    // relative velocity.
    if (step.pairs.empty() || step.pairs.back().key != f.key) {
      Pair& pair = step.pairs.emplace_back();
      pair.key = f.key;
      pair.a = f.a;
      pair.b = f.b;
      pair.bodyA = f.bodyA;
      pair.bodyB = f.bodyB;
      pair.trigger = f.trigger;
      pair.firstPoint = step.points.size();
      pair.relativeVelocity = PreStepVelocity(f.bodyB, f.point.point) - PreStepVelocity(f.bodyA, f.point.point);
    }
    Pair& pair = step.pairs.back();
    step.points.push_back(f.point);
    ++pair.pointCount;
    pair.impulse += f.point.normal * f.impulse;
  }
}

void ContactTracker::Update() {
  Gather(current_);
  Deliver(current_);
  // Must follow Deliver, which still needs the older step in previous_. The old lists become the
  // next step's buffers and keep their capacity when cleared.
  std::swap(previous_, current_);
}

void ContactTracker::Forget(const Collider& collider) {
  // Marked, not erased: this may run from a callback while the pairs are being delivered.
  const std::uint64_t key = HandleKey(collider);
  for (Pair& pair : previous_.pairs) {
    if (pair.key.first == key || pair.key.second == key) pair.forgotten = true;
  }
}

void ContactTracker::Deliver(const Step& current) {
  // Triggers first, then solid contacts; in each, enters and stays in pair order, then exits.
  for (bool triggers : {true, false}) {
    for (const Pair& pair : current.pairs) {
      if (pair.trigger != triggers) continue;
      int phase = previous_.Find(pair.key) ? kStay : kEnter;
      if (!Alive(pair.a) || !Alive(pair.b)) continue;
      if (triggers) {
        CallTrigger(phase, *pair.a, *pair.b, pair.bodyA.get());
        if (Alive(pair.a) && Alive(pair.b)) CallTrigger(phase, *pair.b, *pair.a, pair.bodyB.get());
      } else {
        // After a pair with 2 points, a pair with 3 has firstPoint 2 and reads points 2 to 4.
        const Point* points = current.points.data() + pair.firstPoint;
        CallCollision(phase, pair, points, pair.pointCount, true);
        if (Alive(pair.a) && Alive(pair.b)) CallCollision(phase, pair, points, pair.pointCount, false);
      }
    }
    // By index: a callback may mark pairs of this list as forgotten.
    for (std::size_t i = 0; i < previous_.pairs.size(); ++i) {
      const Pair& pair = previous_.pairs[i];
      if (pair.forgotten || pair.trigger != triggers || current.Find(pair.key)) continue;
      if (!Alive(pair.a) || !Alive(pair.b)) continue;
      if (triggers) {
        CallTrigger(kExit, *pair.a, *pair.b, pair.bodyA.get());
        if (Alive(pair.a) && Alive(pair.b)) CallTrigger(kExit, *pair.b, *pair.a, pair.bodyB.get());
      } else {
        CallCollision(kExit, pair, nullptr, 0, true);
        if (Alive(pair.a) && Alive(pair.b)) CallCollision(kExit, pair, nullptr, 0, false);
      }
    }
  }
}

namespace {
// Calls f on the behaviours of the collider's object, and of its body's object when that is
// another object.
template <class F>
void ForEachReceiver(Collider& self, Rigidbody* body, F&& f) {
  // Taken before the first round of callbacks, because those may destroy the body's object; get()
  // is tested again afterwards.
  Ref<GameObject> bodyObject = body && &body->gameObject() != &self.gameObject() ? &body->gameObject() : nullptr;
  self.gameObject().ForEachLiveBehaviour(f);
  if (GameObject* o = bodyObject.get()) o->ForEachLiveBehaviour(f);
}
}  // namespace

void ContactTracker::CallTrigger(int phase, Collider& self, Collider& other, Rigidbody* selfBody) {
  // An earlier behaviour may destroy the other collider, so the Ref is asked again for each one.
  Ref<Collider> otherRef = &other;
  ForEachReceiver(self, selfBody, [&](Behaviour& b) {
    Collider* o = otherRef.get();
    if (!o) return;
    if (phase == kEnter) b.OnTriggerEnter(*o);
    else if (phase == kStay) b.OnTriggerStay(*o);
    else b.OnTriggerExit(*o);
  });
}

void ContactTracker::CallCollision(int phase, const Pair& pair, const Point* points, std::size_t count, bool fromA) {
  Collider* self = fromA ? pair.a.get() : pair.b.get();
  Collider* other = fromA ? pair.b.get() : pair.a.get();
  if (!self || !other) return;
  Collision collision;
  collision.collider = other;
  collision.gameObject = &other->gameObject();
  collision.rigidbody = (fromA ? pair.bodyB : pair.bodyA).get();
  collision.transform = &other->transform();
  // Stored values are seen from a: velocity of b relative to a, impulse on a. For b both flip, so
  // (0, -3, 0) becomes (0, 3, 0).
  collision.relativeVelocity = fromA ? pair.relativeVelocity : -pair.relativeVelocity;
  collision.impulse = fromA ? pair.impulse : -pair.impulse;
  collision.contacts.reserve(count);
  for (const Point& p : std::span(points, count)) {
    collision.contacts.push_back(ContactPoint{p.point, fromA ? p.normal : -p.normal, self, other, p.separation});
  }
  Ref<Collider> otherRef = other;
  ForEachReceiver(*self, (fromA ? pair.bodyA : pair.bodyB).get(), [&](Behaviour& b) {
    if (!otherRef) return;
    if (phase == kEnter) b.OnCollisionEnter(collision);
    else if (phase == kStay) b.OnCollisionStay(collision);
    else b.OnCollisionExit(collision);
  });
}

}  // namespace engine
