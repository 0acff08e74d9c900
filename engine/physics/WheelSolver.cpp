#include "engine/physics/WheelSolver.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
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
  bool hold = false;  // held at rest by the tyre's static grip (HoldTyre)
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
  float plannedSide = std::nanf("");  // sideways impulse from the axle's joint solve, N s
  // While holding: where the tyre point is held (world) and how far it has moved from there
  // in the contact plane (m).
  btVector3 anchor{0, 0, 0}, drift{0, 0, 0};
};

// The wheel's ray: solid objects of the wheel's layer mask, never its own body.
class WheelRay final : public ClosestRayWithBoxes {
 public:
  WheelRay(const btVector3& from, const btVector3& to, std::uint32_t ownBody, int mask)
      : ClosestRayWithBoxes(from, to), ownBody_(ownBody), mask_(mask) {}

 private:
  bool Accepts(const btBroadphaseProxy& proxy, const btCollisionObject& object) const override {
    if (!(proxy.m_collisionFilterGroup & mask_)) return false;
    const ObjectTag* tag = TagOf(&object);
    if (!tag || tag->kind == ObjectTag::Kind::Trigger) return false;
    return tag->bodyKey == 0 || tag->bodyKey != ownBody_;
  }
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

float Inertia(const WheelCollider& w) { return WheelCollider::SpinInertia(w.mass(), w.radius()); }

// Motor torque, damping and brake on the spin alone (airborne wheels).
float SpinFree(const WheelCollider& w, float omega, float h) {
  float inertia = Inertia(w);
  omega += h * w.motorTorque() / inertia;
  omega *= std::max(0.f, 1.f - w.wheelDampingRate() * h / inertia);
  float brake = w.brakeTorque() * h / inertia;
  return std::fabs(omega) <= brake ? 0.f : omega - std::copysign(brake, omega);
}

// A held tyre keeps the point where it came to rest; one that was not held, or that was
// moved away from it (the car put somewhere else), starts from where it stands.
void Anchor(const WheelCollider::SolverState& s, const btVector3& com, Contact& c) {
  const btVector3 at = com + c.relTyre;
  c.anchor = at;
  c.drift = btVector3(0, 0, 0);
  if (!s.anchored) return;
  btVector3 drift = at - ToBt(s.anchor);
  drift -= c.normal * drift.dot(c.normal);
  if (drift.length() > WheelSolver::kAnchorReach) return;
  c.anchor = ToBt(s.anchor);
  c.drift = drift;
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
  c.invMassUp = InverseMass(b, c.relContact, c.relContact, c.normal);
  if (btRigidBody* other = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
      other && !other->isStaticObject()) {
    c.ground = other;
    c.groundDynamic = !other->isKinematicObject();
  }
  btVector3 v = ContactVelocity(b, c);
  v -= c.normal * v.dot(c.normal);
  c.hold = std::fabs(w.motorTorque()) < 1e-4f && v.length() < WheelSolver::kStickSpeed &&
           std::fabs(w.angularVelocity() * w.radius()) < WheelSolver::kHoldSpeed;
  c.relTyre = c.hold ? c.relContact - c.up * c.relContact.dot(c.up) : c.relContact;
  c.relTyreApply = c.hold ? c.relTyre : c.relApply;
  c.invMassForward = InverseMass(b, c.relTyreApply, c.relTyre, c.fwd);
  c.invMassSide = InverseMass(b, c.relTyreApply, c.relTyre, c.side);
  if (c.hold) Anchor(w.solverState(), com, c);
  return true;
}

float CompressionRate(const btRigidBody& b, const Contact& c) {
  float along = std::max(0.2f, c.up.dot(c.normal));
  return -ContactVelocity(b, c).dot(c.normal) / along;
}

// Suspension force for one substep, with the hard stop at full compression. Returns the load.
float Suspend(btRigidBody& b, Contact& c, float h, float g) {
  const WheelCollider& w = *c.wheel;
  const JointSpring& s = w.suspensionSpring();
  // Compression speed (m/s): how fast the wheel origin closes on the ground plane along the
  // suspension. Only motion along the ground normal counts; sliding along the ground (which a
  // pitched body's forward speed partly points along its own up axis) does not.
  float rate = CompressionRate(b, c);
  float target = s.targetPosition * w.suspensionDistance();
  float force = std::max(0.f, w.sprungMass() * g + s.spring * (c.compression - target) + s.damper * rate);
  ApplyAtContact(b, c, c.normal * (force * h), c.relApply);
  float load = force;
  if (c.compression >= w.suspensionDistance()) {
    float closing = -ContactVelocity(b, c).dot(c.normal);
    if (closing > 0.f) {
      float impulse = closing / c.invMassUp;
      ApplyAtContact(b, c, c.normal * impulse, c.relContact);
      load += impulse / h;
      rate = 0.f;
    }
  }
  c.compression = std::max(-w.radius(), c.compression + rate * h);
  return load;
}

// Forward impulse that leaves no slip, with the wheel's spin and brake solved together:
// a brake able to hold the wheel locks it; otherwise it slips at its full torque.
float ForwardImpulse(const Contact& c, float omega, float vf, float brakeTorque, float h, float limit) {
  const WheelCollider& w = *c.wheel;
  float r = w.radius(), inertia = Inertia(w);
  float brake = brakeTorque * h;
  float combined = c.invMassForward + r * r / inertia;
  if (brake > 0.f) {
    // The brake holds the wheel still when it can resist what the tyre can pass on to it
    // (at most the friction limit), not only when it could stop the whole car at once.
    float lockImpulse = -vf / c.invMassForward;
    float tyre = std::clamp(lockImpulse, -limit, limit);
    if (std::fabs(inertia * omega - tyre * r) <= brake) return lockImpulse;
  }
  float free = (omega * r - vf) / combined;
  float spinAfter = omega - free * r / inertia;
  float braked = omega - std::copysign(brake, spinAfter) / inertia;
  if (brake > 0.f && std::signbit(braked) != std::signbit(omega) && std::fabs(omega) > 0.f) braked = 0.f;
  return (braked * r - vf) / combined;
}

float Friction(const WheelFrictionCurve& curve, float slip) {
  // The impulse cancels the slip, so below the extremum the tyre grips and can give up to its
  // extremum value; past it the tyre slides at the curve's value for that slip.
  float value = curve.Evaluate(std::max(std::fabs(slip), curve.extremumSlip));
  return std::min(WheelSolver::kMaxFriction, curve.stiffness * value / WheelCollider::kFrictionK);
}

// A tyre at rest grips with the peak of its curve (static friction).
float StaticFriction(const WheelFrictionCurve& curve) {
  return std::min(WheelSolver::kMaxFriction, curve.stiffness * curve.PeakValue() / WheelCollider::kFrictionK);
}

// Spin after motor torque and damping over a substep (before the tyre and brake act).
float Spun(const WheelCollider& w, float omega, float h) {
  float inertia = Inertia(w);
  float spun = omega + h * w.motorTorque() / inertia;
  return spun * std::max(0.f, 1.f - w.wheelDampingRate() * h / inertia);
}

void Tyre(btRigidBody& b, Contact& c, float& omega, float h) {
  const WheelCollider& w = *c.wheel;
  float r = w.radius(), inertia = Inertia(w);
  float spun = Spun(w, omega, h);
  btVector3 v = b.getVelocityInLocalPoint(c.relTyre) - GroundVelocity(c);
  float vf = v.dot(c.fwd), vs = v.dot(c.side);
  c.forwardSlip = vf - spun * r;
  c.sidewaysSlip = vs;
  const float brakeTorque = w.brakeTorque();
  // Both limits come from the combined slip, so a tyre gripping one way keeps its grip the
  // other way (the ellipse below shares it) instead of a near-zero limit at a near-zero slip
  // of its own scaling the whole impulse away.
  const float combinedSlip = std::sqrt(c.forwardSlip * c.forwardSlip + vs * vs);
  float limitF = Friction(w.forwardFriction(), combinedSlip) * c.load * h;
  float limitS = Friction(w.sidewaysFriction(), combinedSlip) * c.load * h;
  float pf = ForwardImpulse(c, spun, vf, brakeTorque, h, limitF);
  float ps = -vs / c.invMassSide;
  float ef = limitF > 0.f ? pf / limitF : 0.f;
  if (!std::isnan(c.plannedSide)) ps = c.plannedSide;  // the axle's share (PlanAxle)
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
  // Report the slip that remains after the impulse (a sliding or spinning tyre's real sliding
  // speed, what ABS and the skid marks look at) plus the tyre's elastic slip: a tenth of the
  // extremum slip at full grip, in proportion to the share of the grip in use.
  const float shareF = limitF > 0.f ? pf / limitF : 0.f;
  const float shareS = limitS > 0.f ? ps / limitS : 0.f;
  c.forwardSlip = vf + pf * c.invMassForward - omega * r - 0.1f * w.forwardFriction().extremumSlip * shareF;
  c.sidewaysSlip = vs + ps * c.invMassSide - 0.1f * w.sidewaysFriction().extremumSlip * shareS;
}

// A wheel at rest: its tyre grips where it stands. Each substep the impulse cancels the
// tyre point's velocity and pulls it back towards its anchor within kAnchorTime, so nothing
// creeps, up to the static friction (shared by the ellipse) and, along the wheel, up to what
// the still wheel's brake and rolling resistance pass on. Beyond the friction the tyre slides
// and its anchor goes with it; beyond the brake the wheel rolls and the anchor follows along
// the wheel (the next step then finds it rolling and drives it as a moving wheel).
void HoldTyre(btRigidBody& b, Contact& c, float& omega, float h) {
  const WheelCollider& w = *c.wheel;
  const float r = w.radius();
  const btVector3 v = b.getVelocityInLocalPoint(c.relTyre) - GroundVelocity(c);
  btVector3 pull = -c.drift / WheelSolver::kAnchorTime;
  if (pull.length() > WheelSolver::kHoldSpeed) pull *= WheelSolver::kHoldSpeed / pull.length();
  float pf = (pull.dot(c.fwd) - v.dot(c.fwd)) / c.invMassForward;
  float ps = (pull.dot(c.side) - v.dot(c.side)) / c.invMassSide;
  // At rest a tyre's rolling resistance holds the wheel against small pushes (a parked car
  // does not rock on its springs); a real slope still overcomes it.
  const float brakeTorque = w.brakeTorque() + WheelSolver::kRestingRollingResistance * c.load * r;
  const float brakeLimit = brakeTorque * h / r;
  const bool rolls = std::fabs(pf) > brakeLimit;
  if (rolls) pf = std::copysign(brakeLimit, pf);
  const float limitF = StaticFriction(w.forwardFriction()) * c.load * h;
  const float limitS = StaticFriction(w.sidewaysFriction()) * c.load * h;
  const float ef = limitF > 0.f ? pf / limitF : 0.f, es = limitS > 0.f ? ps / limitS : 0.f;
  const float e = ef * ef + es * es;
  const bool slides = e > 1.f;
  if (slides) {
    pf /= std::sqrt(e);
    ps /= std::sqrt(e);
  }
  if (limitF <= 0.f) pf = 0.f;
  if (limitS <= 0.f) ps = 0.f;
  ApplyAtContact(b, c, c.fwd * pf + c.side * ps, c.relTyreApply);
  btVector3 after = b.getVelocityInLocalPoint(c.relTyre) - GroundVelocity(c);
  after -= c.normal * after.dot(c.normal);
  omega = rolls ? after.dot(c.fwd) / r : 0.f;
  c.drift += after * h;
  btVector3 give = slides ? c.drift : rolls ? c.fwd * c.drift.dot(c.fwd) : btVector3(0, 0, 0);
  c.anchor += give;
  c.drift -= give;
  const float shareF = limitF > 0.f ? pf / limitF : 0.f;
  const float shareS = limitS > 0.f ? ps / limitS : 0.f;
  c.forwardSlip = after.dot(c.fwd) - omega * r - 0.1f * w.forwardFriction().extremumSlip * shareF;
  c.sidewaysSlip = after.dot(c.side) - 0.1f * w.sidewaysFriction().extremumSlip * shareS;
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
  s.anchored = c.grounded && c.hold;
  s.anchor = ToGlm(c.anchor);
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

float SidewaysLimit(const btRigidBody& b, const Contact& c, float omega, float h) {
  const WheelCollider& w = *c.wheel;
  btVector3 v = b.getVelocityInLocalPoint(c.relTyre) - GroundVelocity(c);
  float forwardSlip = v.dot(c.fwd) - Spun(w, omega, h) * w.radius();
  float vs = v.dot(c.side);
  return Friction(w.sidewaysFriction(), std::sqrt(forwardSlip * forwardSlip + vs * vs)) * c.load * h;
}

// Velocity along dirI at the tyre point of i per unit impulse along dirJ at the tyre of j.
float Coupling(const btRigidBody& b, const Contact& i, const Contact& j) {
  btVector3 angular = b.getInvInertiaTensorWorld() * j.relTyreApply.cross(j.side);
  return i.side.dot(j.side * b.getInvMass() + angular.cross(i.relTyre));
}

// The sideways impulses of one axle's grounded wheels, solved together. On a rigid body the
// wheels of an axle see the same sideways speed, so solved one by one they would trade
// impulses back and forth (equal and opposite, moving nothing) and spend each other's grip
// unevenly, which steers the car. The axle's impulse is shared by the wheels' sideways grip.
void PlanAxle(const btRigidBody& b, std::vector<Contact>& contacts, const std::vector<size_t>& axle,
              const std::vector<float>& omegas, float h) {
  float weights[8] = {};
  size_t members[8] = {};
  size_t n = 0;
  float total = 0.f;
  for (size_t index : axle) {
    contacts[index].plannedSide = std::nanf("");
    if (!contacts[index].grounded || contacts[index].hold || n == 8) continue;
    members[n] = index;
    weights[n] = SidewaysLimit(b, contacts[index], omegas[index], h);
    total += weights[n++];
  }
  if (n < 2) return;
  // Shares of the axle's impulse; all of them before the effective mass sums them in pairs.
  for (size_t a = 0; a < n; ++a) weights[a] = total > 0.f ? weights[a] / total : 1.f / static_cast<float>(n);
  float speed = 0.f, inverseMass = 0.f;
  for (size_t a = 0; a < n; ++a) {
    const Contact& c = contacts[members[a]];
    btVector3 v = b.getVelocityInLocalPoint(c.relTyre) - GroundVelocity(c);
    speed += weights[a] * v.dot(c.side);
    for (size_t k = 0; k < n; ++k) inverseMass += weights[a] * weights[k] * Coupling(b, c, contacts[members[k]]);
  }
  if (!(inverseMass > 0.f)) return;
  const float impulse = -speed / inverseMass;
  for (size_t a = 0; a < n; ++a) contacts[members[a]].plannedSide = weights[a] * impulse;
}

// Wheels grouped into axles by their position along the body (within 10 cm), front first.
// The lists are reused from step to step, so a car's steps allocate nothing once they ran.
void GroupAxles(const std::vector<vec3>& local, std::vector<std::vector<size_t>>& axles) {
  static thread_local std::vector<size_t> order;
  order.resize(local.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return local[a].z > local[b].z; });
  size_t used = 0;
  for (size_t i : order) {
    if (used == 0 || std::fabs(local[axles[used - 1].front()].z - local[i].z) > 0.1f) {
      if (used == axles.size()) axles.emplace_back();
      axles[used++].clear();
    }
    axles[used - 1].push_back(i);
  }
  axles.resize(used);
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
  static thread_local std::vector<std::vector<size_t>> axles;
  GroupAxles(local, axles);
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
    // Axle by axle; odd substeps walk the axles and their wheels backwards, so no wheel always
    // goes first (a fixed order leaves a small steady yaw from the Gauss-Seidel sweep).
    for (size_t a = 0; a < axles.size(); ++a) {
      const std::vector<size_t>& axle = axles[step % 2 == 0 ? a : axles.size() - 1 - a];
      for (size_t i : axle) {
        if (contacts[i].grounded) contacts[i].load = Suspend(b, contacts[i], h, g);
        else omegas[i] = SpinFree(*contacts[i].wheel, omegas[i], h);
      }
      PlanAxle(b, contacts, axle, omegas, h);
      for (size_t k = 0; k < axle.size(); ++k) {
        size_t i = axle[step % 2 == 0 ? k : axle.size() - 1 - k];
        if (!contacts[i].grounded) continue;
        if (contacts[i].hold) HoldTyre(b, contacts[i], omegas[i], h);
        else Tyre(b, contacts[i], omegas[i], h);
      }
    }
  }
  b.setLinearVelocity(b.getLinearVelocity() - accLinear * dt);
  b.setAngularVelocity(b.getAngularVelocity() - accAngular * dt);
  for (size_t i = 0; i < contacts.size(); ++i) Publish(contacts[i], omegas[i], dt);
}

}  // namespace engine
