#pragma once
// A tyre friction curve: curve value V as a function of |slip| (m/s).
//
// Two pieces: from (0, 0) up to the extremum (extremumSlip, extremumValue), with zero slope
// at the extremum (a quadratic arc: V = e * (2t - t^2), t = slip / extremumSlip); then a
// cubic ease from the extremum to the asymptote (asymptoteSlip, asymptoteValue), with zero
// slope at both ends; flat at asymptoteValue beyond.
//
// Curve values are unitless "curve units"; the wheel turns them into a friction coefficient
// with stiffness (see WheelCollider.h). Plain data: setting a curve every step is cheap.
namespace engine {

struct WheelFrictionCurve {
  float extremumSlip = 0.4f;     // m/s, > 0
  float extremumValue = 1.f;     // curve units, >= 0
  float asymptoteSlip = 0.8f;    // m/s, >= extremumSlip
  float asymptoteValue = 0.5f;   // curve units, >= 0
  float stiffness = 1.f;         // multiplier, >= 0

  // V(|slip|), without stiffness. Negative slips use |slip|.
  float Evaluate(float slip) const;
  // The largest value of the curve (the extremum or, if higher, the asymptote).
  float PeakValue() const;

  bool operator==(const WheelFrictionCurve&) const = default;
};

}  // namespace engine
