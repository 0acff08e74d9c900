#pragma once
// The player's driving input: turns the discrete commands (the HUD's pedals, handbrake and
// steering, the keys W A S D or the arrows and Space, a gamepad's left stick, triggers and
// A button) into smoothed pedal and steering values, decides the
// driving direction from the car's motion, and hands everything to the drive controller
// every frame.
//
// Direction: a car at rest (forward speed squared below GEARSPEEDMIN and both forward and
// sideways speed below SPEEDMIN) lets the next pedal choose forward or reverse; a moving car
// keeps its direction, so the other pedal brakes.
#include "engine/core/Event.h"
#include "input/CarExtremeInput.h"

#include "engine/input/Input.h"

class CarExtremeInputUI : public CarExtremeInput<CarExtremeInputUI> {
 public:
  float inputSteerAngle = 0.f;            // requested steering, -1..1
  float currentSteerAngle = 0.f;          // smoothed steering handed over
  float steerAngleDeltaSpeed = 2.f;       // per second
  float inputHandBrakeTorque = 0.f;       // 0 or 1
  float currentForwardMotorTorque = 0.f;  // 0..1
  float inputMotorTorque = 0.f;           // requested pedal: 1 or -1 from the keys, in between from a trigger, 0
  float currentBackMotorTorque = 0.f;     // 0..1
  float backMotorTorque = 0.f;            // -1..0
  float motorTorqueSpeed = 2.f;           // per second
  // The pedal that brakes a moving car (the back pedal while it rolls forward, the forward
  // pedal while it reverses) moves this fast, per second: full braking within a fifth of a
  // second, as a driver stamps on a brake, while the throttle keeps its gentler rise.
  float brakePedalSpeed = 5.f;
  float speedForward = 0.f, speedSideways = 0.f;  // m/s
  float speedRotation = 0.f;              // not used
  bool m_bBrakeRelease = false;
  static constexpr float GEARSPEEDMIN = 0.01f;  // (m/s)^2
  static constexpr float SPEEDMIN = 0.1f;       // m/s
  // The handbrake key of the desktop build.
  static engine::KeyCode HandBrakeKey();
  static constexpr float kStickDeadZone = 0.15f;   // of the stick's travel
  static constexpr float kTriggerDeadZone = 0.05f;  // of the trigger's travel
  static constexpr engine::KeyCode kPadHandBrake = engine::KeyCode::JoystickButton0;  // A

  // --- commands ---
  void MoveToLeft() { inputSteerAngle = -1.f; }
  void MoveToRight() { inputSteerAngle = 1.f; }
  void MoveToForward() { inputSteerAngle = 0.f; }
  void MoveToSteerWheel(float steer) { inputSteerAngle = steer; }
  void MoveToFront();
  void MoveToBack();
  void MoveToNull();
  void MoveHandBrake();
  void UseTrailer();
  void UseRepair();
  void OnResetPositionListener();
  void OnPauseGame();

  // --- the smoothing and direction rules (pure) ---
  // Steering moves three times faster through the centre than at full lock.
  static float SteerTowards(float current, float target, float speed, float dt);
  struct Direction {
    int gear = 0;             // 1 forward, -1 reverse, 0 none
    bool brakeRelease = false;
  };
  // One frame of the direction state machine.
  static void UpdateDirection(Direction& d, float speedForward, float speedSideways, float forwardPedal,
                              float backPedal);
  // Smooths the pedals and steering by one frame of dt seconds; gear is the driving
  // direction the car has now (1 forward, -1 reverse, 0 standing).
  void Smooth(float dt, int gear);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Both pedals released and the requested pedal set to motor (1, -1 or 0).
  void SetPedal(float motor);
  void ReadKeys();
  void ReadGamepad();
  void setInput();
  bool padSteering_ = false;  // the stick steered last frame
  bool padPedal_ = false;     // a trigger was pressed last frame
  engine::Subscription onResetPosition_;
};
