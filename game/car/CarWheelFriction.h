#pragma once
// The tyre coefficient tables and the helpers that move between curve parameters (table
// abscissae, 0..2500) and friction coefficients.
//
// Entry i of a table is the coefficient at abscissa (i + 1) x 50; abscissa 0 has coefficient
// 0 and beyond 2500 the last entry holds. Both tables rise strictly, so GetSlope inverts
// GetValue inside the table range.
#include <array>

#include "engine/math/Mathf.h"

class CarWheelFriction {
 public:
  static constexpr int kCount = 50;
  static constexpr float kStep = 50.f;  // table units between two entries
  using Coefs = std::array<float, kCount>;

  static const Coefs MCforward;
  static const Coefs MCsideways;
  // Tangent scales of the peak-finding spline.
  static constexpr float MCt0 = 0.9f;
  static constexpr float MCt1 = 1.3f;

  // The coefficient at abscissa slope, times slip.
  static float GetValue(const Coefs& coefs, float slope, float slip);
  // The abscissa whose coefficient times slip equals value (0..2500).
  static float GetSlope(const Coefs& coefs, float slip, float value);
  // (peak slip, peak value) of a curve expressed with its extremum at slip 1.
  static engine::vec2 GetPeakValue(const Coefs& coefs, float grip, float gripRange, float drift);
  // (peak slip, peak value) of the cubic Hermite spline from (slip0, value0) to (slip1, value1).
  static engine::vec2 GetSpLineMax(float slip0, float value0, float slip1, float value1);
  // Number of spline steps for a slip span d (the spline takes steps + 1 samples).
  static int SplineSteps(float d);
};
