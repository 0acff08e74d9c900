#pragma once
// One car's tuning record: the drive controller's values, the input smoothing, the traction
// axle, the wheel visuals' skid-mark and smoke thresholds and the body's mass and drag.
// CarSetUp applies a record to a car (PullData) and captures one (PushData).
#include "car/CarEnums.h"
#include "car/CarFrictionCurve.h"

struct CarSystemData {
  // --- controller ---
  float MaxSteerAngle = 45.f;          // degrees
  float MaxMotorTorque = 15.f;         // m/s motor slip at full pedal
  float MaxBrakeTorque = 7.f;          // m/s brake slip at full pedal
  float motorPerformancePeak = 5.f;
  float motorForceFactor = 1.f;
  float brakeForceFactor = 1.f;
  float sidewaysDriftFriction = 1.f;   // 0..1
  float frontSidewaysGrip = 1.f;
  float backSidewaysGrip = 1.f;
  CarFrictionCurve forwardWheelFriction;
  CarFrictionCurve sideswayWheelFriction;
  float MaxStaticFriction = 2000.f;
  float airDrag = 6.6f;
  float frictionDrag = 30.f;
  bool isMaxSpeedLimit = true;
  float MaxSpeed = 60.f;               // m/s
  float MaxSpeedReversing = 15.f;      // m/s
  float ESPThreshold = 10.f, ESPStrength = 100.f, ABSThreshold = 0.25f, TCSThreshold = 0.25f, TCSStrength = 1.f;
  float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f;
  bool tractionHelperAction = false;
  float tractionHelperThreshold = 5.f, tractionHelperStrength = 10.f;
  bool brakeHelperAction = true;
  float brakeHelperThreshold = 0.5f, brakeHelperStrength = 10.f;
  // --- input smoother ---
  float steerAngleDeltaSpeed = 2.f;    // per second
  float motorTorqueSpeed = 2.f;        // per second
  // --- set-up ---
  TractionAxleType m_tractionAxleType = TractionAxleType::FourDrive;
  // --- wheel visuals (slip ratios) ---
  float forwardSkidmarksBegin = 1.5f, forwardSkidmarksRange = 1.f;
  float sidewaysSkidmarksBegin = 1.5f, sidewaysSkidmarksRange = 1.f;
  float skidmarksWidth = 0.5f, skidmarksOffset = 0.f;  // m
  float forwardSmokeBegin = 5.f, forwardSmokeRange = 3.f, sidewaysSmokeBegin = 4.f, sidewaysSmokeRange = 3.f;
  float smokeStartTime = 2.f, smokePeakTime = 8.f, smokeMaxTime = 10.f;  // seconds
  // --- body ---
  float mass = 1200.f;       // kg
  float Drag = 0.05f;        // per second
  float angularDrag = 0.5f;  // per second
};
