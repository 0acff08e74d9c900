#pragma once
// Feeds the achievement checks from the player car: speed, the airborne state, the assist
// switches and the tyre skid strength, read off the car's controller, its wheels and its
// settings once per call.
#include "achievements/AchievementCarProbe.h"

class CarControl;

class AchievementCarSampler {
 public:
  // Skid strength starts at this slip ratio and is full one ratio further on.
  static constexpr float kSkidBegin = 1.5f;
  static constexpr float kSkidRange = 1.f;
  // Ground this far under the car (m) makes it near the ground: a jump off a ramp or a hill
  // stays near, a fall off the edge of the scene or into the sea does not.
  static constexpr float kNearGroundDistance = 30.f;

  // Points the probe at the car until the car is gone.
  static void Bind(CarControl& car);
  // The sample of the car as it stands; false when the car is inactive.
  static bool SampleOf(const CarControl& car, AchievementCarSample& out);
  // Skid strength of one wheel from its slip ratios, 0..1.
  static float SkidOf(float forwardSlipRatio, float sidewaysSlipRatio);
  // Whether solid ground other than the car's own body lies within kNearGroundDistance
  // straight below its position.
  static bool NearGround(const CarControl& car);
};
