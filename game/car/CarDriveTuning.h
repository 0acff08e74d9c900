#pragma once
// The drive controller's tuning that a car's tuning record carries: CarControl holds it as
// the base of its tuning, CarSystemData as the base of the record, and CarSetUp copies it
// either way in one assignment. Slips are wheel surface speeds in m/s.
#include "car/CarFrictionCurve.h"

struct CarDriveTuning {
  float MaxSteerAngle = 45.f;          // degrees at full steering input
  float MaxMotorTorque = 15.f;         // motor slip at full pedal (m/s)
  float MaxBrakeTorque = 7.f;          // brake slip at full pedal (m/s)
  float motorPerformancePeak = 5.f;    // forward slip scale of the wheels (m/s at the curve's peak)
  float motorForceFactor = 1.f;        // wheel motor force scale (2 on a two-wheel drive)
  float brakeForceFactor = 1.f;        // wheel brake force scale
  float sidewaysDriftFriction = 1.f;   // 0..1, sideways grip left once the forward slip passes its peak
  float frontSidewaysGrip = 1.f;       // sideways force factor of the front wheels
  float backSidewaysGrip = 1.f;        // sideways force factor of the back wheels
  CarFrictionCurve forwardWheelFriction;   // shared with all four wheels
  CarFrictionCurve sideswayWheelFriction;  // shared with all four wheels
  float MaxStaticFriction = 2000.f;    // table units, cap of the wheels' static-grip correction
  float airDrag = 6.6f;                // quadratic drag coefficient
  float frictionDrag = 30.f;           // linear drag coefficient (scaled by the air term)
  bool isMaxSpeedLimit = true;
  float MaxSpeed = 60.f;               // m/s of wheel ground speed, forward
  float MaxSpeedReversing = 15.f;      // m/s, reverse
  float ESPThreshold = 10.f;           // summed sideways slip of an axle that counts as sliding (m/s)
  float ESPStrength = 100.f;           // divides the ESP brake slip
  float ABSThreshold = 0.25f;          // brake share x forward slip that releases a wheel
  float TCSThreshold = 0.25f, TCSStrength = 1.f;  // carried with the car's data, not read
  float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f;  // 0..1
  bool tractionHelperAction = false;
  float tractionHelperThreshold = 5.f;  // m/s below which the traction helper pushes
  float tractionHelperStrength = 10.f;
  bool brakeHelperAction = true;
  float brakeHelperThreshold = 0.5f;    // m/s of forward speed below which the brake helper holds
  float brakeHelperStrength = 10.f;     // 1/s, share of the speed the hold takes away
};
