#pragma once
// The normal driving camera: follows the car's look marker from behind at a distance and
// height, swings round when reversing, widens the view with speed, rolls a little when the
// car slides, lifts on slopes, zooms in briefly on braking and shakes on collisions. In the
// locked modes it copies the chosen marker's pose.
#include "cameras/CarCameraType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace engine
class CarControl;
class CamThroughWall;
struct CarCrash;

class CamSmoothFollow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;       // the marker followed
  engine::Ref<engine::GameObject> pivot;        // child of the rig carrying the shake
  engine::Ref<engine::GameObject> childCamera;  // the inside view's camera object
  float distanceTarget = 10.f;                  // metres behind the target
  float heightTarget = 5.f;                     // metres above the target
  float targetHeightRatio = 0.5f;
  float currrentDistanceTarget = 0.f, currrentHeightTarget = 0.f;
  float wantedHeight = 0.f, currentHeight = 0.f;  // metres (world y)
  float heightFollowSpeed = 2.f;
  float wantedRotationAngle = 0.f, currentRotationAngle = 0.f;  // degrees (yaw)
  float rotationAngleSpeedMin = 0.5f, rotationAngleSpeedMax = 3.f, rotationAngleSpeed = 3.f;
  engine::quat currentRotation{1.f, 0.f, 0.f, 0.f};
  engine::vec3 currentPosition{0.f};
  float time = 0.f;
  float visualAngleRatio = 1.f, currentVisualAngleRatio = 1.f, visualAngleRatioSpeed = 20.f;
  float index = 0.f;  // collision shake phase
  float targetFieldOfView = 60.f, minimumFOV = 55.f, maximumFOV = 70.f;  // degrees
  float maximumTilt = 15.f;                                             // degrees
  float tiltAngle = 0.f, tiltHeight = 0.f;
  float speed = 0.f;  // forward speed, km/h
  engine::vec3 collisionPos{0.f};
  engine::quat collisionRot{1.f, 0.f, 0.f, 0.f};
  bool IsThroughWall = true;
  engine::Ref<engine::Camera> camera;  // the rig's camera
  int carCameraType = static_cast<int>(CarCameraType::FreeTurn);
  engine::Ref<CarControl> m_carControl;
  engine::Ref<CamThroughWall> m_camThroughWall;
  engine::Ref<engine::GameObject> playerTrans;
  engine::Ref<engine::Rigidbody> playerRigid;
  float brakeIndex = 0.f;  // brake effect phase

  void Init(CarControl* carControl);
  void RecoveryOrigin();
  void Brake();
  void Collision(const engine::Collision& collision);
  // The shake of a collision with this relative velocity and first contact normal.
  void CollisionShake(const engine::vec3& relativeVelocity, const engine::vec3& firstContactNormal);

  void Update() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SpeedStep();
  void PositionStep();
  void DecayShake(float dt);
  engine::vec3 BodyVelocity() const;
  // Shakes when the followed car crashes.
  void OnCarCrash(const CarCrash& crash);
  engine::Subscription onCarCrash_;
};
