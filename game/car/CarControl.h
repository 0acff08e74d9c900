#pragma once
// The player car's drive controller. Turns the pedal, handbrake, steering and direction
// inputs into per-wheel motor and brake slips (m/s, see CarWheel), runs the assists
// (traction control, ABS, ESP, steering, traction and brake helpers), steers the front
// wheels with Ackermann geometry, applies air and rolling drag, and freezes and restores
// the car when the game pauses.
//
// There is no engine or gearbox: the motor input is a target wheel surface speed and the
// "gear" is a direction (1 forward, -1 reverse, 0 standing).
#include <array>

#include "car/CarDriveState.h"
#include "car/CarDriveTuning.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Rigidbody;
class WheelCollider;
class GameObject;
}  // namespace engine
class CarWheel;
class CarAntiRollBar;
class CarLights;
class CarCamera;

class CarControl : public engine::Behaviour {
 public:
  // The four wheels in the order FL, FR, BL, BR.
  std::array<engine::Ref<CarWheel>, 4> allWheelColliders;
  engine::Ref<CarWheel> carWheelFL, carWheelFR, carWheelBL, carWheelBR;

  // --- inputs, written every frame by the input behaviour ---
  float inputSteerAngle = 0.f;       // -1 full left .. 1 full right
  float inputMotorTorque = 0.f;      // 0..1
  float inputBrakeTorque = 0.f;      // 0..1
  int inputGear = 0;                 // 1 forward, -1 reverse, 0 none
  float inputHandBrakeTorque = 0.f;  // 0..1

  // The tuning: the record's part (CarDriveTuning) and the controller's own set-up.
  struct Tuning : CarDriveTuning {
    float rollingFrictionSlip = 0.05f;  // brake slip added to an undriven wheel (m/s)
    float motorBalance = 0.5f, brakeBalance = 0.5f;  // 0 all front, 0.5 equal, 1 all back
    float antiRollFactorSlip = 0.8f;    // handed to both anti-roll bars every frame
  };
  Tuning tuning;
  // This physics step's slips: the pedals', their axle split and each wheel's (by
  // CarWheelPosition) after the assists.
  CarDriveSlips slips;
  // What the drive reports: assists at work, the front wheels' angles.
  const CarDriveOutputs& outputs() const { return outputs_; }

  float m_maxSteerAngle = 30.f;      // cap of the inner wheel's angle, degrees

  engine::vec3 originPosition{0.f}, originEulerAngles{0.f};
  engine::Ref<engine::GameObject> m_centerOfMass;
  engine::Ref<CarAntiRollBar> frontAntiRollBar, backAntiRollBar;

  bool autoSteerMax = true;  // ESP
  bool autoMotorMax = true;  // traction control
  bool autoBrakeMax = true;  // ABS
  bool steeringHelper = true, tractionHelper = true;
  engine::Ref<engine::GameObject> steeringDirection, velocityDirection;
  float oldRotation = 0.f;  // body yaw of the previous step, degrees
  engine::vec3 recordPauseVelocity{0.f}, recordPauseAngularVelocity{0.f};
  engine::Ref<CarLights> m_carLights;
  engine::Ref<CarCamera> m_carCamera;  // on the same object; frozen and restored with the car

  // --- pause and engine ---
  void OnPauseGame();
  void OnResumeGame();
  void OnOpenEngine();
  void OnCloseEngine();

  void setWheelEnable(CarWheel* carWheel, bool isEnable);
  void setWheelParameter(CarWheel* carWheel);
  void setWheelSidewaysForceFactor(CarWheel* carWheel, float sidewaysForceFactor);
  // Axle split: balance >= 0.5 keeps the back at full slip and fades the front, and the
  // other way below 0.5 (so 0.5 gives both axles the full slip).
  static void setWheelBalance(float balance, float torqueSlip, float& front, float& back);

  // What a wheel tells the drive about its ground this step.
  // Below this ground speed (m/s) the handbrake holds with the foot brake's full slip.
  static constexpr float kHandBrakeHoldSpeed = 0.5f;
  struct WheelGround {
    bool grounded = false;
    float peakSlip = 0.f;     // the wheel's forward peak slip (m/s)
    float maxSlip = 0.f;      // the wheel's forward maximum slip (m/s)
    float groundSpeed = 0.f;  // |heading . contact velocity| (m/s)
    float forwardSlip = 0.f;  // the ground hit's forward slip (m/s)
    // The brake slip whose force equals the tyre's peak grip under its present load (m/s);
    // 0 when not known.
    float gripSlip = 0.f;
  };
  // ABS: a wheel that starts to lock has its brake released until it turns with the road
  // again; then the brake comes back at kAbsEase of the share of its tyre's grip it held at
  // before (of the full grip the first time) and rises by kAbsCreep of the grip per step,
  // until the wheel starts to lock again or the pedal asks for less. A braked wheel so stays
  // near its peak grip instead of locking and freeing in turn.
  static constexpr float kAbsEase = 0.85f;
  static constexpr float kAbsCreep = 0.01f;
  struct AbsState {
    float hold = 0.f;        // share of the grip the brake is held at; 0 while it brakes freely
    bool releasing = false;  // the brake is off while the wheel spins up again
  };
  // The drive, traction control, speed limit, handbrake, ABS and rolling friction rules for
  // one wheel: rewrites motor and brake slip. abs is the wheel's ABS state, kept by the
  // caller from step to step.
  void DriveWheelSlips(const WheelGround& ground, float& motorSlip, float& brakeSlip, float handBrake,
                       AbsState& abs);
  // The same for a wheel whose ABS has not acted yet.
  void DriveWheelSlips(const WheelGround& ground, float& motorSlip, float& brakeSlip, float handBrake) {
    AbsState fresh;
    DriveWheelSlips(ground, motorSlip, brakeSlip, handBrake, fresh);
  }
  // The ABS rule alone (see DriveWheelSlips).
  void AntiLock(const WheelGround& ground, float& brakeSlip, AbsState& abs);
  // ESP from the summed sideways slips of the front (F) and back (B) wheels; may rewrite
  // the per-wheel slips of this step.
  void ApplyESP(float frontSideways, float backSideways);
  // Front wheel angles (left, right) in degrees by Ackermann geometry.
  static engine::vec2 AckermannAngles(float steer, float maxSteerAngle, float innerCap, float track, float wheelbase);
  // Splits the pedal inputs into axle and wheel slips (steps 1 and 2 of the physics step).
  void ComputeAxleSlips();

  engine::Rigidbody* body() const;
  float SpeedKmh() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void setWheelTorque(CarWheel* carWheel, float motorTorqueSlip, float brakeTorqueSlip, float handBrake, AbsState& abs);
  WheelGround ReadGround(CarWheel& wheel) const;
  void TractionHelper();
  void SteerHelper();
  void ESP();
  void BrakeHelper();
  void ApplyDrag();
  void CalculationSteerAngle();
  void UpdateLights();
  int GroundedWheels() const;
  engine::Ref<engine::Rigidbody> m_rigidbody;
  CarDriveOutputs outputs_;
  std::array<AbsState, 4> abs_{};  // by CarWheelPosition
  engine::Subscription onPause_, onResume_;
};
