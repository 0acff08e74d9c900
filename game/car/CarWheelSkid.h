#pragma once
// How hard a wheel skids, from its slip ratios (CarWheel), for the skid marks, the tyre
// smoke, the screech and the drift statistic. A ratio above 1.5 starts a skid that is full
// at 2.5; braking while the tyre slips both ways counts as a braking skid as strong as the
// wheel's ground speed (m/s, capped at 1).
class CarWheel;
namespace engine {
class Rigidbody;
}

struct CarWheelSkid {
  static constexpr float kForwardBegin = 1.5f, kForwardRange = 1.f;
  static constexpr float kSidewaysBegin = 1.5f, kSidewaysRange = 1.f;
  static constexpr float kSlipFloor = 0.015f;  // both ratios above this: the tyre slides

  bool grounded = false;
  float skid = 0.f;      // 0..1
  bool braking = false;  // the skid comes from the brakes
  float load = 0.f;      // suspension force / spring: how much the tyre is pressed down

  // The skid of a wheel with these ratios; motorMinusBrake is |motor slip| - brake slip
  // (m/s), groundSpeed the contact's forward speed (m/s).
  static CarWheelSkid FromRatios(float forwardRatio, float sidewaysRatio, float motorMinusBrake, float groundSpeed);
  // The skid of a wheel this step (not grounded: no skid).
  static CarWheelSkid Of(const CarWheel& wheel, const engine::Rigidbody& body);
};
