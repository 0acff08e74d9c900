#pragma once
// A ray-cast wheel on a Rigidbody (our own tyre model, not Bullet's vehicle).
//
// The wheel lives on an object below a Rigidbody. Its suspension runs from `center` (object
// space, full compression) down the object's -y axis by suspensionDistance; the wheel centre
// rests at the spring's target position. It spins with its own inertia from motor torque,
// brake torque (which stops the wheel but never reverses it), the tyre's reaction and a small
// damping rate. The car logic turns the slip (surface speed, m/s) it wants into a torque as
// mass * slip / (radius * step), expecting that torque to add exactly that slip in one step
// when nothing resists; so the spin inertia is mass * (1 m)^2 (kg m^2), whatever the radius.
// (A solid disc would be 0.5 * mass * r^2; the heavier spin also keeps ABS-style brake and
// release cycles smooth at the 0.02 s step.)
//
// Step (run by the PhysicsSystem for all wheels of a body together, each fixed step, after
// every FixedUpdate and before the Bullet step, on velocities predicted to the end of the step
// with gravity and the forces added so far):
//   1. a ray along the suspension over suspensionDistance + radius finds the ground;
//   2. suspension load F = max(0, sprungMass*g + spring*(x - target*distance) + damper*rate),
//      so the car rests at the target whatever the spring; an impulse stops full compression;
//   3. 4 substeps; in each, for each wheel in turn (Gauss-Seidel, re-reading the body): the
//      spin and the tyre impulse are solved together so the slip vanishes within the substep,
//      clamped by the curve's force limit, combined by a friction ellipse, applied at the wheel
//      base raised by forceAppPointDistance;
//   4. airborne: spin only, slips 0;
//   5. at rest (no motor torque, wheel nearly still, contact slower than 0.25 m/s) the tyre
//      holds where it came to rest: its impulse cancels the contact's motion and pulls it back
//      to that point, up to the curves' peak friction (static friction) and, along the wheel,
//      up to what the brake and rolling resistance hold; so a braked car stays put on any slope
//      its tyres can hold. Its body may then sleep and wakes when torque or steering input comes.
//
// Friction formula. With s the combined slip sqrt(forwardSlip^2 + sidewaysSlip^2) (m/s),
// V the curve value and N the suspension load (N):
//   mu = stiffness * V(max(s, extremumSlip)) / K,    force limit = mu * N,    K = 10.
// The impulse cancels the slip, so up to the extremum the tyre grips with up to the
// extremum's force; past it, it slides with the curve's value at that slip. The forward and
// sideways limits share the grip through the friction ellipse.
// Why K = 10: the car tuning hands extremum values of a few thousand curve units with
// stiffness 0.001..0.004; the middle of that range (about 4000 * 0.0025 = 10) is a road tyre's
// peak mu of 1.0, and the asymptote values (about 0.75 of the extremum) slide at mu 0.7..0.9.
// Reported slips are what is left after the impulse (a spinning or sliding tyre's real
// sliding speed) plus the tyre's elastic slip: a tenth of the extremum slip at full grip, in
// proportion to the share of the grip in use.
// Friction coefficients are capped at 3.
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class Rigidbody;

class WheelCollider final : public Collider {
 public:
  static constexpr float kFrictionK = 10.f;
  static constexpr int kSubsteps = 4;
  // Spin inertia of a wheel (kg m^2); see above for why the radius does not enter.
  static constexpr float SpinInertia(float mass, float /*radius*/) { return mass * 1.f; }

  WheelCollider();

  // --- geometry ---
  const vec3& center() const { return center_; }
  void SetCenter(const vec3& center);            // object space, metres
  float radius() const { return radius_; }
  void SetRadius(float metres);                  // > 0, default 0.5
  float suspensionDistance() const { return suspensionDistance_; }
  void SetSuspensionDistance(float metres);      // >= 0, default 0.3
  float forceAppPointDistance() const { return forceAppPointDistance_; }
  void SetForceAppPointDistance(float metres);   // up from the wheel base, >= 0, default 0

  // --- suspension and mass ---
  const JointSpring& suspensionSpring() const { return spring_; }
  void SetSuspensionSpring(const JointSpring& spring);
  float mass() const { return mass_; }
  void SetMass(float kg);                        // > 0, default 20
  float wheelDampingRate() const { return dampingRate_; }
  void SetWheelDampingRate(float nmPerRadPerSecond);  // >= 0, default 0.25
  // Share of the body's mass this wheel carries (kg), from the wheel positions and the centre
  // of mass; recomputed when wheels join or leave and when the centre of mass moves.
  float sprungMass() const { return sprungMass_; }

  // --- tyre ---
  const WheelFrictionCurve& forwardFriction() const { return forward_; }
  void SetForwardFriction(const WheelFrictionCurve& curve);    // cheap, keeps the wheel's state
  const WheelFrictionCurve& sidewaysFriction() const { return sideways_; }
  void SetSidewaysFriction(const WheelFrictionCurve& curve);

  // --- inputs (kept until changed) ---
  float motorTorque() const { return motorTorque_; }
  void SetMotorTorque(float nm);                 // signed; positive drives forward
  float brakeTorque() const { return brakeTorque_; }
  void SetBrakeTorque(float nm);                 // >= 0 (negative values count as 0)
  float steerAngle() const { return steerAngle_; }
  void SetSteerAngle(float degrees);             // about the object's up axis; positive turns right

  // --- outputs ---
  float rpm() const;                             // revolutions per minute, signed
  float angularVelocity() const { return state_.omega; }  // rad/s, positive rolling forward
  bool isGrounded() const { return state_.grounded; }
  // Fills the hit and returns true when grounded; otherwise zeroes it and returns false.
  bool GetGroundHit(WheelHit& hit) const;
  // World position and rotation of the wheel (suspension travel, steer and spin applied).
  void GetWorldPose(vec3& position, quat& rotation) const;

  Bounds bounds() const override;
  std::unique_ptr<ColliderShape> CreateShape(const vec3& scale) const override;

  // --- used by the physics system (the wheel solver) ---
  // Spin, travel and contact the solver keeps across steps.
  struct SolverState {
    float omega = 0.f;        // spin, rad/s
    float rotation = 0.f;     // spin angle, radians (for the visual pose)
    float compression = 0.f;  // metres, 0..suspensionDistance
    bool grounded = false;
    WheelHit hit;
    Ref<Collider> ground;
    // Inputs of the last solved step: a change wakes a sleeping body.
    float lastMotor = 0.f, lastBrake = 0.f, lastSteer = 0.f;
    // A wheel held at rest keeps its tyre at this world point (see WheelSolver).
    bool anchored = false;
    vec3 anchor{0.f};
  };
  SolverState& solverState() { return state_; }
  void SetSprungMass(float kg) { sprungMass_ = kg; }
  void SetAttachedBody(Rigidbody* body);
  Rigidbody* solverBody() const;
  void OnEnable() override;
  void OnDisable() override;

 private:
  vec3 center_{0.f};
  float radius_ = 0.5f;
  float suspensionDistance_ = 0.3f;
  float forceAppPointDistance_ = 0.f;
  JointSpring spring_;
  float mass_ = 20.f;
  float dampingRate_ = 0.25f;
  float sprungMass_ = 0.f;
  WheelFrictionCurve forward_{1.f, 1.f, 2.f, 0.5f, 1.f};
  WheelFrictionCurve sideways_{0.2f, 1.f, 0.5f, 0.75f, 1.f};
  float motorTorque_ = 0.f;
  float brakeTorque_ = 0.f;
  float steerAngle_ = 0.f;
  Ref<Rigidbody> body_;
  SolverState state_;
};

}  // namespace engine
