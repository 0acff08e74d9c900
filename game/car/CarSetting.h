#pragma once
// Per-car switches and placement: the player's ABS, ESP and TC switches, the traction axle,
// the stabilizer (anti-roll) mode, the upgrade-grade mapping, and putting the car at a
// position or recovering it onto its wheels.
#include "car/CarEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Transform;
}
class CarControl;
class CarExtremeInputUI;

class CarSetting : public engine::Behaviour {
 public:
  static constexpr float STAB_OFFROAD = 0.25f;
  static constexpr float STAB_COMFORT = 0.8f;
  static constexpr float STAB_SPORT = 1.f;
  CarStabilizerMode stabilizerMode = CarStabilizerMode::Normal;
  float newStabilizer = 0.f;
  float stabilizerFactor = 1.f;
  float m_autoSteerLevel = 1.f;  // carried, not read
  bool m_espLevel = true;        // the player's ESP switch
  bool m_autoMotorMax = true;    // the player's TC switch
  bool m_autoBrakeMax = true;    // the player's ABS switch
  TractionAxleType m_tractionAxleType = TractionAxleType::Front;
  int detectLayer = ~0;          // layer mask of the recovery ray
  engine::Ref<CarControl> m_carControl;
  engine::Ref<CarExtremeInputUI> m_carExtremeInputUI;

  bool IsReadUpgradeData = true;
  bool IsDetectCurrentGrade = false;
  float minMotorPerformancePeak = 5.f, maxMotorPerformancePeak = 10.f;
  int currentPowerGrade = 5;
  float minSteerAngleDeltaSpeed = 2.f, maxSteerAngleDeltaSpeed = 5.f;
  int currentControlGrade = 5;
  float minMaxBrakeTorque = 7.f, maxMaxBrakeTorque = 15.f;
  int currentBrakeGrade = 5;

  static engine::VoidEvent OnResetPosition;
  // Drops every listener of OnResetPosition.
  static void ResetListeners() { OnResetPosition.Clear(); }
  template <class... A>
  static void RegisterOnResetPositionListener(A&&... l) { OnResetPosition.Register(std::forward<A>(l)...); }
  template <class... A>
  static void UnRegisterOnResetPositionListener(A&&... l) { OnResetPosition.UnRegister(std::forward<A>(l)...); }

  void setCarABS(bool state);
  void setCarESP(bool state);
  void setCarTC(bool state);
  bool getCarABS() const { return m_autoBrakeMax; }
  bool getCarESP() const { return m_espLevel; }
  bool getCarTC() const { return m_autoMotorMax; }

  void SetPosition(engine::Transform* tran_Position, bool resetRigidbody);
  void SetPosition(const engine::vec3& originPosition, const engine::vec3& originEulerAngle, bool resetRigidbody);
  // Recovery: finds the road under the car and stands the car upright 3 m above it (or 0.5 m
  // under a roof lower than that), keeping its heading and its motion. With no road under
  // it the car is lifted 3 m where it is.
  void UseTrailer();
  static constexpr float kRecoveryLift = 3.f;        // m above the road
  static constexpr float kRecoveryRoofGap = 0.5f;    // m kept under a roof
  static constexpr float kRecoveryRoofReach = 5.f;   // m, how far up a roof counts
  static constexpr float kRecoveryProbeAbove = 2.f;  // m above the car where the road probe starts
  static constexpr float kRecoveryProbeBelow = 20.f; // m below the car the road probe reaches

  // Applies the upgrade grades: the stored grades of the player's car, or the current...Grade
  // fields when IsDetectCurrentGrade.
  void InitData();
  // Applies the given grades (1..10) to the controller and the input smoother.
  void ApplyGrades(int powerGrade, int controlGrade, int brakeGrade);
  // min + clamp(grade x 0.1, 0, 1) x (max - min).
  static float GradeValue(float min, float max, int grade);
  // The stabilizer value of a mode at a body speed (m/s); other modes keep previous.
  static float StabilizerValue(CarStabilizerMode mode, float speed, float previous);
  // Motor balance and force factor of the traction axle; unknown values log and keep.
  static void setCarTractionAxleType(CarControl& control, TractionAxleType type);

  void Awake() override;
  void Start() override;
  void Update() override;
};
