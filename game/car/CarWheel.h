#pragma once
// One wheel of the player car: builds the wheel component's two friction curves from the
// car's CarFrictionCurve parameters every physics step, turns the controller's motor and
// brake slips into torques, and derives the slip ratios and the drift factor.
//
// Curve values handed to the wheel component are table abscissae (curve parameters) scaled
// by the step factor, not friction coefficients; GetValue turns them back where needed.
// Slips are speeds in m/s (see WheelCollider).
#include <string>
#include <string_view>

#include "car/CarFrictionCurve.h"
#include "car/CarWheelFactors.h"
#include "car/CarWheelFriction.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
class Rigidbody;
}

class CarWheel : public engine::Behaviour {
 public:
  engine::Ref<engine::WheelCollider> m_wheelCollider;
  float m_wheelMass = 3.5f;  // kg, given to the wheel component
  engine::Ref<engine::Rigidbody> m_rigidbody;
  engine::WheelHit m_wheelHit;
  bool m_onGround = false;

  float inputMotorTorqueSlip = 0.f;  // m/s, signed, handed in every step
  float inputBrakeTorqueSlip = 0.f;  // m/s, >= 0, handed in every step
  float motorForceFactor = 1.f;
  float brakeForceFactor = 1.f;
  float sidewaysForceFactor = 1.f;
  float sidewaysDriftFriction = 0.35f;  // drift factor target past the forward peak, 0..1
  float m_driftFactor = 1.f;
  const CarFrictionCurve* forwardFrictionCurve = nullptr;   // owned by the controller
  const CarFrictionCurve* sidewaysFrictionCurve = nullptr;  // owned by the controller
  float m_forwardSlipRatio = 0.f;
  float m_sidewaysSlipRatio = 0.f;
  engine::vec2 m_forwardFrictionPeak{1.f, 1.f};   // (peak slip, peak value)
  engine::vec2 m_sidewaysFrictionPeak{1.f, 1.f};  // (peak slip, peak value)
  float maxStaticFrictionFac = 0.8f;
  float MaxStaticFriction = 2000.f;  // table units, cap of the static-grip correction
  float performancePeak = 5.f;       // forward slip scale (m/s at the curve's peak value)
  float m_DeltaTimeFactor = 1.f;     // step^2 x 2500; 1 at 0.02 s
  float sprintFactor = 2.4f;
  float damperFactor = 2.8f;
  float targetPosFactor = 10.f;
  float forwardStinessFac = 0.00275f, forwardAsySlipFac = 6.f, forwardAsyValueFac = 6.f, forwardExtSlipFac = 8.f,
        forwardExtValueFac = 8.f;
  float sideStinessFac = 0.00135f, sidewayAsySlipFac = 6.f, sidewayAsyValueFac = 6.f, sidewayExtSlipFac = 8.f,
        sidewayExtValueFac = 8.f;
  float forceAppPointDis = 0.1f;  // m
  bool forceAppPointDisSet = false;  // the car's factors chose a value

  // --- controller interface ---
  void CalculationFrictionPeak();
  float getForwardPeakSlip() const;
  float getSidewaysPeakSlip() const;
  float getForwardMaxSlip() const;
  float getSidewaysMaxSlip() const;
  float getForwardSlipRatio() const { return m_forwardSlipRatio; }
  float getSidewaysSlipRatio() const { return m_sidewaysSlipRatio; }
  float getDriftFactor() const { return m_driftFactor; }
  engine::WheelCollider* getWheelCollider() const { return m_wheelCollider.get(); }
  // The wheel's cap of the static-grip correction (MaxStaticFriction x maxStaticFrictionFac).
  float MaxStaticFrictionValue() const { return MaxStaticFriction * maxStaticFrictionFac; }

  // The car's wheel factors from its tuning row (the car prefab hands them before the wheel
  // wakes); a wheel handed none keeps the common values.
  void SetCarFactor(const CarWheelFactors& factors);

  // --- the tyre rules (pure) ---
  // |slip| below the peak maps to 0..1, up to the maximum to 1..2, beyond to 2 + excess;
  // the result carries the sign of slip. A peak past the maximum counts as at the maximum.
  static float GetWheelSlipRatio(float slip, float peakSlip, float maxSlip);
  // 1 below the peak slip, moving to sidewaysDriftFriction as |slip| reaches maxSlip; 1
  // throughout when the curve has no sliding range (peak at or past the maximum).
  static float DriftFactor(float slip, float peakSlip, float maxSlip, float sidewaysDriftFriction);
  // Torque (N m) that turns a slip (m/s) into wheel spin within one step.
  static float SlipToTorque(float wheelMass, float radius, float slip, float stepSeconds);
  // The brake slip (m/s) whose torque the tyre just holds at the peak of its forward curve
  // under a load (N): the torque of the peak force at the radius, back through SlipToTorque.
  static float GripSlip(const engine::WheelCollider& wheel, float load, float stepSeconds);
  // The curve parameter (scaled by deltaTimeFactor) that yields, at absSlip, the sideways
  // table's value at the reference point plus (absSlip - asymSlip) x valueFactor.
  static float GetFixedSlope(float deltaTimeFactor, float absSlip, float asymSlip, float asymValue, float valueFactor);
  // A wheel-component curve from car parameters, slip factor k and a scaling set.
  static engine::WheelFrictionCurve BuildCurve(const CarFrictionCurve& c, float k, float deltaTimeFactor,
                                               float stiffness, float asySlipFac, float asyValueFac,
                                               float extSlipFac, float extValueFac);

  void Awake() override;
  void FixedUpdate() override;

 private:
  void ApplySlipCorrections();
  void ApplySurface();
  engine::WheelFrictionCurve BuildForwardCurve() const;
  engine::WheelFrictionCurve BuildSidewaysCurve() const;
};
