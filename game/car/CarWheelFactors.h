#pragma once
// A car's wheel factors: part of its tuning row, handed to each wheel by the car's prefab.
// The defaults are the common values a wheel keeps when nothing is handed to it.
#include <optional>

struct CarWheelFactors {
  float wheelMass = 3.5f;              // kg, given to the wheel component
  float forwardStiffness = 0.00275f;   // forward curve stiffness factor
  float sideStiffness = 0.00135f;      // sideways curve stiffness factor
  std::optional<float> forcePoint;     // m, force application point distance; unset keeps the component's
};
