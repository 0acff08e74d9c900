#pragma once
// The data of each player car model: body shape and mass, wheels and suspension, drive
// layout, stabilizer and anti-roll bars, the upgrade ranges and the CarSystemData record.
// Model ids 1..8 are the player cars in car-id order, 9 the mini-game car.
#include <string>

#include "car/CarEnums.h"
#include "car/CarSystemData.h"
#include "car/CarWheelFactors.h"
#include "engine/math/Mathf.h"

struct CarModelTuning {
  int modelId = 1;
  std::string prefabName;        // "CarLykan"
  // --- body (metres; the car's origin is on the ground under its centre) ---
  engine::vec3 bodySize{1.9f, 0.6f, 4.5f};   // lower body box
  float groundClearance = 0.15f;             // bottom of the body box at rest
  engine::vec3 cabinSize{1.6f, 0.5f, 2.2f};  // cabin box on top of the body
  float cabinOffsetZ = -0.2f;
  engine::vec3 centerOfMass{0.f, 0.45f, 0.f};
  // --- wheels ---
  float wheelbase = 2.7f;
  float track = 1.65f;
  float wheelRadius = 0.34f;
  float suspensionDistance = 0.2f;
  CarWheelFactors wheels;  // handed to each wheel by the prefab
  // The wheel component's spring as the car data holds it; the wheels scale it once
  // (spring x 2.4, damper x 2.8, target x 10) when they are created.
  float spring = 20000.f;        // N/m
  float damper = 1200.f;         // N s/m
  float targetPosition = 0.05f;  // 0..0.1
  // --- set-up ---
  TractionAxleType axle = TractionAxleType::FourDrive;
  CarStabilizerMode stabilizer = CarStabilizerMode::Normal;
  float antiRollFront = 5000.f, antiRollBack = 5000.f;  // N
  float antiRollBias = 0.5f;
  float strictMode = 2.f;
  // Brake share of the axles (0 all front, 0.5 equal, 1 all back): front biased like a road
  // car, so the back wheels do not lock first when the nose dips.
  float brakeBalance = 0.35f;
  bool readUpgradeData = true;
  float minPerformancePeak = 5.f, maxPerformancePeak = 10.f;
  float minSteerSpeed = 2.f, maxSteerSpeed = 5.f;
  float minBrake = 7.f, maxBrake = 15.f;
  CarSystemData data;

  // The tuning of a model id (1..9); an unknown id logs and gives the first car's.
  static const CarModelTuning& ForModel(int modelId);
  static constexpr int kModelCount = 9;
};
