#include "engine/physics/WheelSolver.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayBox.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

// What one wheel touches this step, in the frame the substeps work in.
struct Contact {
  WheelCollider* wheel = nullptr;
  bool grounded = false;
  bool hold = false;
  btVector3 up, point, normal, fwd, side;
  btVector3 relContact, relApply;  // from the body's centre of mass
  // Where the tyre measures slip and pushes: the contact (at the raised application point),
  // or, while holding at rest, the contact moved up to the centre of mass's height, so the
  // holding impulses of the wheels do not rock the body against each other.
  btVector3 relTyre, relTyreApply;
  btRigidBody* ground = nullptr;   // a moving body under the wheel (gets the reactions)
  bool groundDynamic = false;
  Collider* groundCollider = nullptr;
  float compression = 0.f;  // metres; may pass the suspension distance when bottomed out
  float invMassForward = 0.f, invMassSide = 0.f, invMassUp = 0.f;  // 1/kg at the contact
  float load = 0.f;          // suspension force of the last substep, N
  float forwardSlip = 0.f, sidewaysSlip = 0.f;
};

class WheelRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  WheelRay(const btVector3& from, const btVector3& to, std::uint32_t ownBody, int mask)
      : ClosestRayResultCallback(from, to), ownBody_(ownBody), mask_(mask) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(proxy->m_collisionFilterGroup & mask_)) return false;
    const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const ObjectTag* tag = TagOf(object);
    if (!tag || tag->kind == ObjectTag::Kind::Trigger) return false;
    if (tag->bodyKey != 0 && tag->bodyKey == ownBody_) return false;
    if (!IsBoxObject(*object)) return true;
    btScalar fraction;
    btVector3 normal;
    if (RayBox(*object, m_rayFromWorld, m_rayToWorld, fraction, normal) && fraction < m_closestHitFraction) {
      auto* self = const_cast<WheelRay*>(this);
      self->m_closestHitFraction = fraction;
      self->m_collisionObject = object;
      self->m_hitNormalWorld = normal;
      self->m_hitPointWorld = m_rayFromWorld.lerp(m_rayToWorld, fraction);
      self->child = -1;
    }
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  int child = -1;

 private:
  std::uint32_t ownBody_;
  int mask_;
};

// 1/effective mass of the body for an impulse along dir at relApply, seen at relMeasure.
float InverseMass(const btRigidBody& b, const btVector3& relApply, const btVector3& relMeasure, const btVector3& dir) {
  btVector3 angular = b.getInvInertiaTensorWorld() * relApply.cross(dir);
  float k = b.getInvMass() + dir.dot(angular.cross(relMeasure));
  return std::max(k, std::max(b.getInvMass() * 0.05f, 1e-7f));
}

btVector3 GroundVelocity(const Contact& c) {
  if (!c.ground) return btVector3(0, 0, 0);
  return c.ground->getVelocityInLocalPoint(c.point - c.ground->getCenterOfMassPosition());
}

btVector3 ContactVelocity(const btRigidBody& b, const Contact& c) {
  return b.getVelocityInLocalPoint(c.relContact) - GroundVelocity(c);
}

void ApplyAtContact(btRigidBody& b, Contact& c, const btVector3& impulse, const btVector3& rel) {
  b.applyImpulse(impulse, rel);
  if (c.groundDynamic) {
    c.ground->applyImpulse(-impulse, c.point - c.ground->getCenterOfMassPosition());
    c.ground->activate(true);
  }
}

float Inertia(const WheelCollider& w) { return 0.5f * w.mass() * w.radius() * w.radius(); }

// Motor torque, damping and brake on the spin alone (airborne wheels).
float SpinFree(const WheelCollider& w, float omega, float h) {
  float inertia = Inertia(w);
  omega += h * w.motorTorque() / inertia;
  omega *= std::max(0.f, 1.f - w.wheelDampingRate() * h / inertia);
  float brake = w.brakeTorque() * h / inertia;
  return std::fabs(omega) <= brake ? 0.f : omega - std::copysign(brake, omega);
}

bool Probe(btDiscreteDynamicsWorld& world, btRigidBody& b, WheelCollider& w, std::uint32_t ownKey, Contact& c) {
  const Transform& t = w.transform();
  quat q = t.rotation();
  vec3 up = q * Vector3::up;
  vec3 origin = t.TransformPoint(w.center());
  float length = w.suspensionDistance() + w.radius();
  btVector3 from = ToBt(origin), to = ToBt(origin - up * length);
  WheelRay ray(from, to, ownKey, LayerMaskFor(w.gameObject().layer()));
  world.rayTest(from, to, ray);
  c.wheel = &w;
  c.up = ToBt(up);
  if (!ray.hasHit()) return false;
  const ObjectTag* tag = TagOf(ray.m_collisionObject);
  c.groundCollider = tag ? tag->Resolve(ray.child) : nullptr;
  c.point = ray.m_hitPointWorld;
  c.normal = ray.m_hitNormalWorld.safeNormalize();
  c.compression = length - ray.m_closestHitFraction * length;
  vec3 heading = q * (Quaternion::AngleAxis(w.steerAngle(), Vector3::up) * Vector3::forward);
  btVector3 f = ToBt(heading);
  f -= c.normal * c.normal.dot(f);
  if (f.length2() < 1e-8f) f = c.normal.cross(ToBt(q * Vector3::right)).cross(c.normal);
  c.fwd = f.safeNormalize();
  c.side = c.normal.cross(c.fwd);
  btVector3 com = b.getCenterOfMassPosition();
  c.relContact = c.point - com;
  c.relApply = c.point + c.up * w.forceAppPointDistance() - com;
  c.invMassUp = InverseMass(b, c.relContact, c.relContact, c.up);
  if (btRigidBody* other = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
      other && !other->isStaticObject()) {
    c.ground = other;
    c.groundDynamic = !other->isKinematicObject();
  }
  btVector3 v = ContactVelocity(b, c);
  v -= c.normal * v.dot(c.normal);
  c.hold = std::fabs(w.motorTorque()) < 1e-4f && v.length() < WheelSolver::kHoldSpeed &&
           std::fabs(w.angularVelocity() * w.radius()) < WheelSolver::kHoldSpeed;
  c.relTyre = c.hold ? c.relContact - c.up * c.relContact.dot(c.up) : c.relContact;
  c.relTyreApply = c.hold ? c.relTyre : c.relApply;
  c.invMassForward = InverseMass(b, c.relTyreApply, c.relTyre, c.fwd);
  c.invMassSide = InverseMass(b, c.relTyreApply, c.relTyre, c.side);
  return true;
}

// Suspension force for one substep, with the hard stop at full compression. Returns the load.
float Suspend(btRigidBody& b, Contact& c, float h, float g) {
  const WheelCollider& w = *c.wheel;
  const JointSpring& s = w.suspensionSpring();
  float rate = -ContactVelocity(b, c).dot(c.up);  // compression speed, m/s
  float target = s.targetPosition * w.suspensionDistance();
  float force = std::max(0.f, w.sprungMass() * g + s.spring * (c.compression - target) + s.damper * rate);
  ApplyAtContact(b, c, c.normal * (force * h), c.relApply);
  float load = force;
  if (c.compression >= w.suspensionDistance()) {
    float closing = -ContactVelocity(b, c).dot(c.up);
    if (closing > 0.f) {
      float impulse = closing / c.invMassUp;
      ApplyAtContact(b, c, c.up * impulse, c.relContact);
      load += impulse / h;
      rate = 0.f;
    }
  }
  c.compression = std::max(-w.radius(), c.compression + rate * h);
  return load;
}

// Forward impulse that leaves no slip, with the wheel's spin and brake solved together:
// a brake able to hold the wheel locks it; otherwise it slips at its full torque.
float ForwardImpulse(const Contact& c, float omega, float vf, float brakeTorque, float h) {
  const WheelCollider& w = *c.wheel;
  float r = w.radius(), inertia = Inertia(w);
  float brake = brakeTorque * h;
  float combined = c.invMassForward + r * r / inertia;
  if (brake > 0.f) {
    float lockImpulse = -vf / c.invMassForward;
    if (std::fabs(inertia * omega - lockImpulse * r) <= brake) return lockImpulse;
  }
  float free = (omega * r - vf) / combined;
  float spinAfter = omega - free * r / inertia;
  float braked = omega - std::copysign(brake, spinAfter) / inertia;
  if (brake > 0.f && std::signbit(braked) != std::signbit(omega) && std::fabs(omega) > 0.f) braked = 0.f;
  return (braked * r - vf) / combined;
}

float Friction(const WheelFrictionCurve& curve, float slip, bool hold) {
  float value = hold ? curve.PeakValue() : curve.Evaluate(slip);
  return std::min(WheelSolver::kMaxFriction, curve.stiffness * value / WheelCollider::kFrictionK);
}

void Tyre(btRigidBody& b, Contact& c, float& omega, float h) {
  const WheelCollider& w = *c.wheel;
  float r = w.radius(), inertia = Inertia(w);
  float spun = omega + h * w.motorTorque() / inertia;
  spun *= std::max(0.f, 1.f - w.wheelDampingRate() * h / inertia);
  btVector3 v = b.getVelocityInLocalPoint(c.relTyre) - GroundVelocity(c);
  float vf = v.dot(c.fwd), vs = v.dot(c.side);
  c.forwardSlip = vf - spun * r;
  c.sidewaysSlip = vs;
  // At rest a tyre's rolling resistance holds the wheel against small pushes (a parked car
  // does not rock on its springs); a real slope still overcomes it.
  float brakeTorque = w.brakeTorque() + (c.hold ? WheelSolver::kRestingRollingResistance * c.load * r : 0.f);
  float pf = ForwardImpulse(c, spun, vf, brakeTorque, h);
  float ps = -vs / c.invMassSide;
  float limitF = Friction(w.forwardFriction(), c.forwardSlip, c.hold) * c.load * h;
  float limitS = Friction(w.sidewaysFriction(), vs, c.hold) * c.load * h;
  float ef = limitF > 0.f ? pf / limitF : 0.f;
  float es = limitS > 0.f ? ps / limitS : 0.f;
  if (limitF <= 0.f) pf = 0.f;
  if (limitS <= 0.f) ps = 0.f;
  float e = ef * ef + es * es;
  if (e > 1.f) {
    float scale = 1.f / std::sqrt(e);
    pf *= scale;
    ps *= scale;
  }
  ApplyAtContact(b, c, c.fwd * pf + c.side * ps, c.relTyreApply);
  float after = spun - pf * r / inertia;
  float brake = brakeTorque * h / inertia;
  omega = std::fabs(after) <= brake ? 0.f : after - std::copysign(brake, after);
}

void Publish(Contact& c, float omega, float dt) {
  WheelCollider& w = *c.wheel;
  WheelCollider::SolverState& s = w.solverState();
  s.omega = omega;
  s.rotation = std::fmod(s.rotation + omega * dt, 2.f * Mathf::PI);
  s.lastMotor = w.motorTorque();
  s.lastBrake = w.brakeTorque();
  s.lastSteer = w.steerAngle();
  s.grounded = c.grounded;
  if (!c.grounded) {
    s.compression = 0.f;
    s.hit = WheelHit{};
    s.ground = nullptr;
    return;
  }
  s.compression = std::clamp(c.compression, 0.f, w.suspensionDistance());
  s.ground = c.groundCollider;
  s.hit.point = ToGlm(c.point);
  s.hit.normal = ToGlm(c.normal);
  s.hit.forwardDir = ToGlm(c.fwd);
  s.hit.sidewaysDir = ToGlm(c.side);
  s.hit.force = c.load;
  s.hit.forwardSlip = c.forwardSlip;
  s.hit.sidewaysSlip = c.sidewaysSlip;
  s.hit.collider = nullptr;
}

bool InputChanged(WheelCollider& w) {
  const WheelCollider::SolverState& s = w.solverState();
  return w.motorTorque() != 0.f || w.motorTorque() != s.lastMotor || w.brakeTorque() != s.lastBrake ||
         w.steerAngle() != s.lastSteer;
}

}  // namespace

std::vector<float> WheelSolver::SprungMasses(const std::vector<vec3>& positions, const vec3& com, float mass) {
  const size_t n = positions.size();
  std::vector<float> out(n, n ? mass / static_cast<float>(n) : 0.f);
  if (n < 2) return out;
  // w_i = M/n + a + b x_i + c z_i, with sum w = M and sum w x = sum w z = 0 (about the centre).
  double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0;
  for (const vec3& p : positions) {
    double x = p.x - com.x, z = p.z - com.z;
    sx += x; sz += z; sxx += x * x; szz += z * z; sxz += x * z;
  }
  const double base = mass / static_cast<double>(n), eps = 1e-6;
  glm::dmat3 m(n, sx, sz, sx, sxx + eps, sxz, sz, sxz, szz + eps);  // symmetric, column-major
  glm::dvec3 rhs(0.0, -base * sx, -base * sz);
  if (std::fabs(glm::determinant(m)) < 1e-12) return out;
  glm::dvec3 abc = glm::inverse(m) * rhs;
  double total = 0;
  for (size_t i = 0; i < n; ++i) {
    double w = base + abc.x + abc.y * (positions[i].x - com.x) + abc.z * (positions[i].z - com.z);
    out[i] = static_cast<float>(std::max(0.0, w));
    total += out[i];
  }
  if (total > 0) {
    for (float& w : out) w = static_cast<float>(w * mass / total);
  }
  return out;
}

void WheelSolver::Solve(btDiscreteDynamicsWorld& world, Rigidbody& rb, std::vector<Ref<WheelCollider>>& wheels,
                        float dt) {
  std::erase_if(wheels, [](const Ref<WheelCollider>& w) { return !w || !w->isActiveAndEnabled(); });
  if (wheels.empty()) return;
  btRigidBody& b = *rb.body();
  bool input = std::any_of(wheels.begin(), wheels.end(), [](const Ref<WheelCollider>& w) { return InputChanged(*w); });
  if (!b.isActive()) {
    if (!input) return;
    b.activate(true);
  }
  static thread_local std::vector<Contact> contacts;
  static thread_local std::vector<vec3> local;
  static thread_local std::vector<float> omegas;
  contacts.assign(wheels.size(), Contact{});
  local.clear();
  omegas.clear();
  for (auto& w : wheels) local.push_back(rb.transform().InverseTransformPoint(w->transform().TransformPoint(w->center())));
  std::vector<float> sprung = SprungMasses(local, rb.centerOfMass(), rb.mass());
  const std::uint32_t ownKey = rb.HandleIndex() + 1;
  for (size_t i = 0; i < wheels.size(); ++i) {
    wheels[i]->SetSprungMass(sprung[i]);
    contacts[i].grounded = Probe(world, b, *wheels[i], ownKey, contacts[i]);
    omegas.push_back(wheels[i]->angularVelocity());
  }
  // External accelerations are spread over the substeps, then handed back to Bullet, which
  // integrates them in its step: so the tyres see gravity as it acts.
  const btVector3 accLinear = b.getTotalForce() * b.getInvMass() + b.getGravity();
  const btVector3 accAngular = b.getInvInertiaTensorWorld() * b.getTotalTorque();
  const float g = glm::length(Physics::gravity());
  const float h = dt / static_cast<float>(WheelCollider::kSubsteps);
  for (int step = 0; step < WheelCollider::kSubsteps; ++step) {
    b.setLinearVelocity(b.getLinearVelocity() + accLinear * h);
    b.setAngularVelocity(b.getAngularVelocity() + accAngular * h);
    for (size_t i = 0; i < contacts.size(); ++i) {
      Contact& c = contacts[i];
      if (!c.grounded) {
        omegas[i] = SpinFree(*c.wheel, omegas[i], h);
        continue;
      }
      c.load = Suspend(b, c, h, g);
      Tyre(b, c, omegas[i], h);
    }
  }
  b.setLinearVelocity(b.getLinearVelocity() - accLinear * dt);
  b.setAngularVelocity(b.getAngularVelocity() - accAngular * dt);
  for (size_t i = 0; i < contacts.size(); ++i) Publish(contacts[i], omegas[i], dt);
}

}  // namespace engine
