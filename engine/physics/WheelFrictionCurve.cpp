/*
 * Evaluates a tyre friction curve piece by piece from the absolute slip, and gives its peak, both
 * without stiffness.
 */
#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
  float s = std::fabs(slip);
  if (!std::isfinite(s)) return asymptoteValue;
  if (s < extremumSlip) {
    float t = s / extremumSlip;  // extremumSlip > 0 here
    return extremumValue * t * (2.f - t);
  }
  // Equal slips leave no span to ease over, so returning here also avoids a zero divisor below.
  if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip) return s >= asymptoteSlip ? asymptoteValue : extremumValue;
  float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
  float ease = u * u * (3.f - 2.f * u);
  return extremumValue + (asymptoteValue - extremumValue) * ease;
}

float WheelFrictionCurve::PeakValue() const { return std::max(extremumValue, asymptoteValue); }

}  // namespace engine
