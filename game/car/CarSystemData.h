#pragma once
// One car's tuning record: the drive controller's values (its CarDriveTuning base), the
// input smoothing, the traction axle, the wheel visuals' skid-mark and smoke thresholds and
// the body's mass and drag.
// CarSetUp applies a record to a car (PullData) and captures one (PushData).
#include "car/CarDriveTuning.h"
#include "car/CarEnums.h"

struct CarSystemData : CarDriveTuning {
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
