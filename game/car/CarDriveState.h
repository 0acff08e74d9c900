#pragma once
// What the drive controller works out every physics step, apart from its tuning: the
// pedals' slips and their split between the axles, each wheel's slips after the assists,
// and what the drive reports (assists at work, the front wheels' angles). Slips are wheel
// surface speeds in m/s.
#include <array>

// The four wheels, in the order the controller keeps them.
enum class CarWheelPosition { FL = 0, FR = 1, BL = 2, BR = 3 };
inline constexpr int kCarWheelCount = 4;

struct CarWheelSlips {
  float motor = 0.f;  // signed by the driving direction
  float brake = 0.f;  // >= 0
};

struct CarDriveSlips {
  float motor = 0.f, brake = 0.f;            // pedal x maximum (the motor signed by the gear)
  float frontMotor = 0.f, backMotor = 0.f;   // the motor slip's axle split
  float frontBrake = 0.f, backBrake = 0.f;   // the brake slip's axle split
  std::array<CarWheelSlips, kCarWheelCount> wheels{};  // by CarWheelPosition

  CarWheelSlips& operator[](CarWheelPosition w) { return wheels[static_cast<int>(w)]; }
  const CarWheelSlips& operator[](CarWheelPosition w) const { return wheels[static_cast<int>(w)]; }
};

struct CarDriveOutputs {
  bool ESPActive = false, TCSActive = false, ABSActive = false;
  bool overSteering = false;   // the front wheels slide sideways
  bool underSteering = false;  // only the back wheels slide sideways
  float steerL = 0.f, steerR = 0.f;  // front wheel angles, degrees (positive: right)
};
