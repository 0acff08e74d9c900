#pragma once
// The menu camera: flies between four framings of the show car (main menu, car show,
// look-car, garage choice) and, once there, hovers gently round the framing's point. In
// the main-menu framing it hands over to the orbit camera (CamLookAtCar) when the flight
// has ended, so the player can turn the car by dragging; the look-car framing is the
// orbit camera from the start. Lives on the camera's object with the orbit camera.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Transform;
}
class CamLookAtCar;

class CamUICar : public engine::Behaviour {
 public:
  enum class UICarType { Main = 1, CarShow = 2, LookCar = 3, ChangeMap = 4, NULL_ = 5 };

  // Per car id - 1: where the camera flies for the main menu and the car show (world
  // metres), the orbit distance of the main menu and how far right of the car the car
  // show looks (so the car sits left of centre, beside the price panel).
  static const std::array<engine::vec3, 8> carMainPositions;
  static const std::array<float, 8> carMainDistanceTargets;
  static const std::array<engine::vec3, 8> carShowPositions;
  static const std::array<float, 8> offsetPositionDistances;

  static constexpr float kHoverInterval = 2.f;  // seconds between hover points
  static constexpr float kHoverRadius = 0.5f;   // metres

  engine::Ref<engine::Transform> target;  // look point
  UICarType currentUICarType = UICarType::NULL_;
  engine::vec3 targetPosition{0.f};
  engine::quat currentRotation{1.f, 0.f, 0.f, 0.f};  // remembered at the flight's start
  engine::vec3 currentPosition{0.f};                  // remembered at the flight's start
  engine::vec3 offsetPosition{0.f};                   // look offset from the target
  float speed = 10.f;        // metres per second of flight, for its duration
  float durationTime = 2.f;  // seconds of the current flight
  float time = 0.f;          // flight progress, 0..1 and beyond while hovering
  float timeFloat = 0.f;     // seconds since the last hover point
  engine::vec3 hoverPoint{0.f};
  engine::Ref<CamLookAtCar> m_camLookAtCar;

  void EnterMain();
  void EnterCarShowUI();
  void EnterLookCar();
  void EnterChangeMap();
  // Main menu framing reached: the orbit camera takes over with the main drag area.
  void _EnterMain();

  // Flight seconds for a distance: distance / speed, held to 0.5..1.5.
  float FlightDuration(float distance) const;
  // Spherical interpolation of two points seen from the origin (direction by angle,
  // length linearly), t held to 0..1.
  static engine::vec3 SlerpPoint(const engine::vec3& a, const engine::vec3& b, float t);

  void Update() override;

 private:
  int CarIndex() const;
  void RememberPose();
  void SetCarShowTarget();
  void SetOrbit(bool on);
  void Fly(float dt);
};
