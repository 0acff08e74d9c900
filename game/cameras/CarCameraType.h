#pragma once
// The driving camera modes of a car.
enum class CarCameraType {
  FreeTurn = 1,        // follow camera
  LockBack = 2,        // fixed behind the car
  LockInside = 3,      // driver's view
  LockSideView = 4,    // fixed beside the car
  LockSelfAround = 5,  // orbit by the look joystick
};
