/*
 * Converts curve parameters to tyre coefficients and back by linear interpolation in two fixed
 * tables, and finds where a grip curve peaks. GetValue and GetSlope are the two directions of the
 * conversion. GetPeakValue feeds two GetValue results as end points to a spline search, which
 * samples the curve until it starts to fall. Nothing here keeps state, so the calls may come in
 * any order.
 */
#include "car/CarWheelFriction.h"

#include <cmath>

using engine::vec2;

// Keep the entries strictly rising when editing either table: GetSlope searches them by bisection
// and divides by the gap between neighbours.
const CarWheelFriction::Coefs CarWheelFriction::MCforward = {
    0.561f,  1.114f,  1.659f,  2.195f,  2.724f,  3.246f,  3.759f,  4.266f,  4.765f,  5.257f,
    5.741f,  6.219f,  6.69f,   7.154f,  7.611f,  8.062f,  8.506f,  8.944f,  9.376f,  9.801f,
    10.223f, 10.636f, 11.044f, 11.443f, 11.839f, 12.229f, 12.614f, 12.99f,  13.363f, 13.731f,
    14.095f, 14.452f, 14.805f, 15.153f, 15.496f, 15.834f, 16.167f, 16.495f, 16.819f, 17.138f,
    17.453f, 17.772f, 18.078f, 18.38f,  18.667f, 18.97f,  19.26f,  19.545f, 19.826f, 20.103f};

const CarWheelFriction::Coefs CarWheelFriction::MCsideways = {
    0.555f,  1.095f,  1.622f,  2.135f,  2.636f,  3.124f,  3.6f,    4.06f,   4.513f,  4.951f,
    5.382f,  5.793f,  6.199f,  6.602f,  7.002f,  7.348f,  7.723f,  8.096f,  8.419f,  8.782f,
    9.101f,  9.403f,  9.779f,  10.026f, 10.322f, 10.695f, 10.921f, 11.157f, 11.465f, 11.807f,
    12.005f, 12.202f, 12.44f,  12.741f, 13.06f,  13.234f, 13.394f, 13.57f,  13.78f,  14.033f,
    14.333f, 14.567f, 14.707f, 14.835f, 14.969f, 15.119f, 15.291f, 15.489f, 15.714f, 15.966f};

float CarWheelFriction::GetValue(const Coefs& coefs, float slope, float slip) {
  float c;
  // Below the first entry the coefficient runs in a straight line from 0 at abscissa 0.
  if (slope <= kStep) {
    c = coefs[0] * slope / kStep;
  } else if (slope >= kCount * kStep) {
    c = coefs[kCount - 1];
  } else {
    // Here i is 1 to 49, and entry i - 1 sits at abscissa i * 50. For slope 125 in the forward
    // table, i = 2 and the result is 1.114 + 25 * 0.545 / 50 = 1.3865.
    const int i = static_cast<int>(slope / kStep);
    c = coefs[i - 1] + (slope - i * kStep) * (coefs[i] - coefs[i - 1]) / kStep;
  }
  return c * slip;
}

float CarWheelFriction::GetSlope(const Coefs& coefs, float slip, float value) {
  // A zero slip has no finite abscissa: any positive value needs the top of the table.
  if (slip == 0.f) return value > 0.f ? kCount * kStep : 0.f;
  const float r = value / slip;
  if (r <= coefs[0]) {
    // A ratio of opposite sign to the table has no abscissa, so it maps to 0.
    if (coefs[0] == 0.f || r / coefs[0] < 0.f) return 0.f;
    return std::fmin(r / coefs[0], 1.f) * kStep;
  }
  if (r >= coefs[kCount - 1]) return kCount * kStep;
  // The search keeps coefs[lo] < r <= coefs[hi]. The two returns above place r strictly between
  // the first and last entries, so both indices end inside the table although they start outside
  // it.
  int lo = -1;
  int hi = kCount;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    if (coefs[mid] < r) lo = mid; else hi = mid;
  }
  // Undoes GetValue: 1.3865 in the forward table ends with lo = 1 and gives 100 + 0.2725 * 50 /
  // 0.545 = 125.
  return (lo + 1) * kStep + (r - coefs[lo]) * kStep / (coefs[hi] - coefs[lo]);
}

vec2 CarWheelFriction::GetPeakValue(const Coefs& coefs, float grip, float gripRange, float drift) {
  return GetSpLineMax(1.f, GetValue(coefs, grip, 1.f), 1.f + gripRange, GetValue(coefs, drift, 1.f + gripRange));
}

int CarWheelFriction::SplineSteps(float d) {
  // The span is truncated before the multiplication: 2.7 gives 20 steps, and anything below 2
  // gives 10.
  const int steps = 10 * static_cast<int>(d);
  return steps < 10 ? 10 : steps;
}

vec2 CarWheelFriction::GetSpLineMax(float slip0, float value0, float slip1, float value1) {
  const float d = slip1 - slip0;
  const vec2 p0(slip0, value0);
  const vec2 p1(slip1, value1);
  const float k = MCt0 * (1.f + d / (d + 1.f));
  // The start tangent follows the line from the origin through the first point, so the curve
  // leaves it still rising when value0 is positive; the end tangent is flat.
  const vec2 t0 = k * d * vec2(1.f, slip0 != 0.f ? value0 / slip0 : 0.f);
  const vec2 t1(MCt1 * d, 0.f);
  const int steps = SplineSteps(d);
  vec2 kept = p0;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const vec2 point = (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * t0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * t1;
    // Stops at the first sample that falls and returns the one before, so the peak is accurate to
    // one step and later humps are ignored. A curve that never falls peaks at its end point.
    if (i > 0 && point.y < kept.y) return kept;
    kept = point;
  }
  return p1;
}
