#pragma once
// Measures a player car model on the test track the way a road test does: 0-100 km/h time
// and top speed at full pedal, braking distance from 100 km/h to rest, and the steady
// lateral acceleration on a 40 m radius circle. Cars are measured at upgrade grade 1 in all
// three systems with the assists on, as a new owner gets them.
#include <string>
#include <vector>

struct CarDynoResult {
  int id = 0;
  std::string name;
  float zeroTo100 = 0.f;     // s (the cap when 100 km/h is never reached)
  float topSpeedKmh = 0.f;   // km/h
  float brake100To0 = 0.f;   // m
  float lateralG = 0.f;      // g
};

class CarDyno {
 public:
  static constexpr float kCircleRadius = 40.f;  // m
  static CarDynoResult Measure(int modelId);
  // Spearman rank correlation of two equally long series (ties share their mean rank).
  static float Spearman(const std::vector<float>& a, const std::vector<float>& b);

  static float MeasureAcceleration(int modelId, float& topSpeedKmh);
  static float MeasureBraking(int modelId);
  static float MeasureLateralG(int modelId);
};
