#include "engine/physics/ContactTracker.h"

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

bool Alive(const Ref<Collider>& c) { return c && c->registered() && c->isActiveAndEnabled(); }

}  // namespace

vec3 ContactTracker::PreStepVelocity(const Rigidbody* body, const vec3& point) {
  if (!body) return vec3(0.f);
  BodyEntry* b = world_.FindBody(*body);
  if (!b) return vec3(0.f);
  btVector3 v = b->preLinear + b->preAngular.cross(ToBt(point) - b->preCenter);
  return ToGlm(v);
}

std::map<ContactTracker::Key, ContactTracker::Pair> ContactTracker::Gather() {
  std::map<Key, Pair> current;
  btCollisionDispatcher& dispatcher = *static_cast<btCollisionDispatcher*>(world_.dynamics().getDispatcher());
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const ObjectTag* t0 = TagOf(m->getBody0());
    const ObjectTag* t1 = TagOf(m->getBody1());
    if (!t0 || !t1) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      Collider* c0 = t0->Resolve(pt.m_index0);
      Collider* c1 = t1->Resolve(pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool trigger = t0->kind == ObjectTag::Kind::Trigger || t1->kind == ObjectTag::Kind::Trigger;
      if (pt.getDistance() > (trigger ? 0.f : kTouchDistance)) continue;
      bool swap = HandleKey(*c1) < HandleKey(*c0);
      Key key = swap ? Key{HandleKey(*c1), HandleKey(*c0)} : Key{HandleKey(*c0), HandleKey(*c1)};
      auto [it, added] = current.try_emplace(key);
      Pair& pair = it->second;
      vec3 normalTo0 = ToGlm(pt.m_normalWorldOnB);
      vec3 point = ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      if (added) {
        pair.a = swap ? c1 : c0;
        pair.b = swap ? c0 : c1;
        pair.bodyA = swap ? t1->body : t0->body;
        pair.bodyB = swap ? t0->body : t1->body;
        pair.trigger = trigger;
        pair.relativeVelocity = PreStepVelocity(pair.bodyB.get(), point) - PreStepVelocity(pair.bodyA.get(), point);
      }
      vec3 normal = swap ? -normalTo0 : normalTo0;
      pair.points.push_back(Point{point, normal, pt.getDistance()});
      pair.impulse += normal * pt.getAppliedImpulse();
    }
  }
  return current;
}

void ContactTracker::Update() {
  std::map<Key, Pair> current = Gather();
  Deliver(current);
  previous_ = std::move(current);
}

void ContactTracker::Forget(const Collider& collider) {
  std::uint64_t key = HandleKey(collider);
  std::erase_if(previous_, [key](const auto& kv) { return kv.first.first == key || kv.first.second == key; });
}

void ContactTracker::Deliver(const std::map<Key, Pair>& current) {
  // Triggers first, then solid contacts; in each, enters and stays in pair order, then exits.
  for (bool triggers : {true, false}) {
    for (const auto& [key, pair] : current) {
      if (pair.trigger != triggers) continue;
      int phase = previous_.count(key) ? kStay : kEnter;
      if (!Alive(pair.a) || !Alive(pair.b)) continue;
      if (triggers) {
        CallTrigger(phase, *pair.a, *pair.b, pair.bodyA.get());
        if (Alive(pair.a) && Alive(pair.b)) CallTrigger(phase, *pair.b, *pair.a, pair.bodyB.get());
      } else {
        CallCollision(phase, pair, true);
        if (Alive(pair.a) && Alive(pair.b)) CallCollision(phase, pair, false);
      }
    }
    for (const auto& [key, pair] : previous_) {
      if (pair.trigger != triggers || current.count(key)) continue;
      if (!Alive(pair.a) || !Alive(pair.b)) continue;
      if (triggers) {
        CallTrigger(kExit, *pair.a, *pair.b, pair.bodyA.get());
        if (Alive(pair.a) && Alive(pair.b)) CallTrigger(kExit, *pair.b, *pair.a, pair.bodyB.get());
      } else {
        Pair ended = pair;
        ended.points.clear();
        CallCollision(kExit, ended, true);
        if (Alive(pair.a) && Alive(pair.b)) CallCollision(kExit, ended, false);
      }
    }
  }
}

namespace {
// Calls f on the behaviours of the collider's object, and of its body's object when that is
// another object.
template <class F>
void ForEachReceiver(Collider& self, Rigidbody* body, F&& f) {
  Ref<GameObject> bodyObject = body && &body->gameObject() != &self.gameObject() ? &body->gameObject() : nullptr;
  self.gameObject().ForEachLiveBehaviour(f);
  if (GameObject* o = bodyObject.get()) o->ForEachLiveBehaviour(f);
}
}  // namespace

void ContactTracker::CallTrigger(int phase, Collider& self, Collider& other, Rigidbody* selfBody) {
  Ref<Collider> otherRef = &other;
  ForEachReceiver(self, selfBody, [&](Behaviour& b) {
    Collider* o = otherRef.get();
    if (!o) return;
    if (phase == kEnter) b.OnTriggerEnter(*o);
    else if (phase == kStay) b.OnTriggerStay(*o);
    else b.OnTriggerExit(*o);
  });
}

void ContactTracker::CallCollision(int phase, const Pair& pair, bool fromA) {
  Collider* self = fromA ? pair.a.get() : pair.b.get();
  Collider* other = fromA ? pair.b.get() : pair.a.get();
  if (!self || !other) return;
  Collision collision;
  collision.collider = other;
  collision.gameObject = &other->gameObject();
  collision.rigidbody = (fromA ? pair.bodyB : pair.bodyA).get();
  collision.transform = &other->transform();
  collision.relativeVelocity = fromA ? pair.relativeVelocity : -pair.relativeVelocity;
  collision.impulse = fromA ? pair.impulse : -pair.impulse;
  for (const Point& p : pair.points) {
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
