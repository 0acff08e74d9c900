/*
 * Drives the rig behind the followed marker, or copies the marker's pose in the locked modes. Init
 * ties it to a car; in free mode each late update first derives speed and turn rates from the
 * car's body, then eases height and yaw, lets the wall helper correct the position, and finally
 * aims and rolls the view. Brake and CollisionShake only store phases and offsets; Update runs the
 * phases down and eases the field of view, and the position step turns them into zoom and shake.
 */
#include "cameras/CamSmoothFollow.h"

#include <cmath>

#include "cameras/CamThroughWall.h"
#include "cameras/CarCamera.h"
#include "car/CarControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::quat;
using engine::vec3;

// Without a CarCamera on the car, the previous marker and framing values stay in use.
void CamSmoothFollow::Init(CarControl* carControl) {
  if (!carControl) return;
  m_carControl = engine::Ref<CarControl>(carControl);
  playerTrans = engine::Ref<engine::GameObject>(&carControl->gameObject());
  playerRigid = engine::Ref<engine::Rigidbody>(carControl->GetComponent<engine::Rigidbody>());
  if (CarCamera* cc = carControl->GetComponent<CarCamera>()) {
    target = cc->cameraLookPosition;
    distanceTarget = cc->distanceTarget;
    heightTarget = cc->heightTarget;
    targetHeightRatio = cc->targetHeightRatio;
  }
  // The wall helper needs the same marker, ratio and height, because its look point has to be the
  // very point PositionStep aims at; otherwise it would test a different line of sight.
  if (CamThroughWall* wall = m_camThroughWall.get()) {
    wall->_target = target;
    wall->targetHeightRatio = targetHeightRatio;
    wall->heightTarget = heightTarget;
  }
  RecoveryOrigin();
  time = 1.f;
}

// Snaps the eased height and yaw to the marker's own, so following a new car does not start with a
// long swing from the old one.
void CamSmoothFollow::RecoveryOrigin() {
  engine::GameObject* t = target.get();
  if (!t) return;
  currentHeight = t->transform().position().y;
  currentRotationAngle = t->transform().eulerAngles().y;
}

void CamSmoothFollow::Brake() {
  if (carCameraType != static_cast<int>(CarCameraType::FreeTurn) || !isActiveAndEnabled()) return;
  // The phase is an angle in radians that PositionStep feeds to a sine. 60 km/h gives 0.9, which
  // narrows the wanted view by about 23 degrees and fades in 0.9 seconds; the cap of a quarter
  // turn is reached near 105 km/h. Reversing clamps to 0, so it gives no zoom.
  brakeIndex = Clamp(speed * 0.015f, 0.f, engine::Mathf::PI * 0.5f);
}

void CamSmoothFollow::CollisionShake(const vec3& rv, const vec3& normal) {
  if (carCameraType != static_cast<int>(CarCameraType::FreeTurn) || !isActiveAndEnabled()) return;
  // Weakens hits whose normal lies along the camera's up axis, such as landing on the floor, and
  // keeps hits from the side at full strength.
  const float a = 1.f - std::fabs(engine::Vector3::Dot(transform().up(), normal));
  const vec3 v = rv * a;
  const vec3 n = engine::Vector3::Magnitude(v) > 1e-5f ? engine::Vector3::Normalize(v) : vec3(0.f);
  // The product is the speed along the contact normal, so a fast but grazing scrape below 5 m/s
  // does not shake.
  if (engine::Vector3::Magnitude(v) * std::fabs(engine::Vector3::Dot(normal, n)) < 5.f) return;
  const vec3 l = transform().InverseTransformDirection(v);
  // Pushes against the local velocity by a tenth of it: 10 m/s gives a 1 m offset. The same hit
  // sets a phase of 2, which Update drains in 0.4 seconds.
  collisionPos += l / 30.f * -3.f;
  collisionRot = engine::Quaternion::Euler(-l.z, -l.y, -l.x);
  if (engine::Camera* cam = camera.get()) targetFieldOfView = cam->fieldOfView - std::min(engine::Vector3::Magnitude(rv), 15.f);
  index = std::min(engine::Vector3::Magnitude(rv) / 5.f, 10.f);
}

void CamSmoothFollow::Update() {
  const float dt = engine::Time::deltaTime();
  if (index > 0.f) index = std::max(0.f, index - 5.f * dt);
  if (brakeIndex > 0.f) brakeIndex = std::max(0.f, brakeIndex - dt);
  engine::Camera* cam = camera.get();
  if (!cam) return;
  if (carCameraType == static_cast<int>(CarCameraType::LockInside)) {
    cam->fieldOfView = 60.f;
  } else {
    // Closes about three times the gap per second; the clamp keeps a long frame from overshooting
    // the wanted angle.
    cam->fieldOfView += (targetFieldOfView - cam->fieldOfView) * Clamp(3.f * dt, 0.f, 1.f);
  }
}

void CamSmoothFollow::LateUpdate() {
  // Runs after the cars have moved in Update. SpeedStep has to come before PositionStep, which
  // uses its speed, swing direction and turn rate.
  engine::GameObject* t = target.get();
  if (!t) return;
  if (carCameraType == static_cast<int>(CarCameraType::FreeTurn)) {
    SpeedStep();
    PositionStep();
    return;
  }
  vec3 position = t->transform().position();
  quat rotation = t->transform().rotation();
  KeepMarkerInView(position, rotation);
  transform().SetPositionAndRotation(position, rotation);
}

// The chase and side views sit on markers outside the car: a wall, lamp post or tree
// between the car and the marker moves the camera in front of it, still looking at the car.
namespace {
constexpr float kNearestMarkerView = 1.5f;  // metres from the look marker at the closest
}  // namespace

void CamSmoothFollow::KeepMarkerInView(vec3& position, quat& rotation) {
  const bool outside = carCameraType == static_cast<int>(CarCameraType::LockBack) ||
                       carCameraType == static_cast<int>(CarCameraType::LockSideView);
  CamThroughWall* wall = m_camThroughWall.get();
  if (!outside || !IsThroughWall || !wall || !wall->_target.get()) return;
  // From the car's own look marker, level with the view: the camera slides in along it.
  const vec3 look = wall->_target.get()->transform().position();
  const vec3 clear = wall->ClearPoint(look, position, kNearestMarkerView);
  // ClearPoint returns the marker position itself when nothing blocks, so the marker's own
  // rotation is kept in that case.
  if (engine::Vector3::Distance(clear, position) < 1e-4f) return;
  position = clear;
  rotation = engine::Quaternion::LookRotation(look - position);
}

// Skips all easing: puts height, yaw and view angle at their resting values, clears shake, brake
// and wall state, then places the rig through LateUpdate in the same call.
void CamSmoothFollow::Settle() {
  engine::GameObject* t = target.get();
  if (!t) return;
  currentHeight = t->transform().position().y + heightTarget;
  currentRotationAngle = t->transform().eulerAngles().y;
  currentVisualAngleRatio = 1.f;
  tiltHeight = 0.f;
  index = brakeIndex = 0.f;
  collisionPos = vec3(0.f);
  collisionRot = engine::Quaternion::identity;
  // Equals what PositionStep computes at speed 0 with both phases at 0, since the cosine term then
  // adds 5: 55 + 5 = 60 degrees. Keep the two in step, or the view drifts after settling.
  targetFieldOfView = minimumFOV + 5.f;  // at rest, no effect running
  if (engine::Camera* cam = camera.get()) cam->fieldOfView = targetFieldOfView;
  if (CamThroughWall* wall = m_camThroughWall.get()) {
    wall->isWall = false;
    wall->time = 1.f;
  }
  LateUpdate();
}

vec3 CamSmoothFollow::BodyVelocity() const {
  const engine::Rigidbody* body = playerRigid.get();
  return body ? body->velocity() : vec3(0.f);
}

void CamSmoothFollow::SpeedStep() {
  const engine::GameObject* car = playerTrans.get();
  const vec3 velocity = BodyVelocity();
  speed = car ? car->transform().InverseTransformDirection(velocity).z * 3.6f : 0.f;
  // Beyond 10 km/h in reverse the view swings to the front, and beyond 10 km/h forward it swings
  // back. In between it creeps towards the forward view, so small speed changes around zero don't
  // flip the camera.
  visualAngleRatio = speed < -10.f ? -1.f : (speed > 10.f ? 1.f : 0.1f);
  // At 30 m/s, half of the 60 m/s range, the default rate is 0.5 + 2.5 * 0.5 = 1.75.
  rotationAngleSpeed = rotationAngleSpeedMin + (rotationAngleSpeedMax - rotationAngleSpeedMin) *
                                                   std::min(engine::Vector3::Magnitude(velocity) / 60.f, 1.f);
}

// Relies on LateUpdate having checked the target. A missing car gives no tilt and no slope lift.
void CamSmoothFollow::PositionStep() {
  const float dt = engine::Time::deltaTime();
  const engine::Transform& t = target.get()->transform();
  const engine::GameObject* car = playerTrans.get();
  wantedHeight = t.position().y + heightTarget;
  currentHeight += (wantedHeight - currentHeight) * Clamp(heightFollowSpeed * dt, 0.f, 1.f);
  // At 75 km/h with no effect running: 55 + 7.5 + 5 = 67.5 degrees.
  targetFieldOfView = minimumFOV + (maximumFOV - minimumFOV) * Clamp(speed / 150.f, 0.f, 1.f) +
                      std::cos(index) * 5.f - std::sin(brakeIndex) * 30.f;
  const float vx = car ? car->transform().InverseTransformDirection(BodyVelocity()).x : 0.f;
  // Slides under 1 m/s cause no roll. Sliding right at 10 m/s gives -3 degrees; the clamp below
  // stops the roll at 5, reached near 17 m/s.
  const float s = vx >= 1.f ? -1.f : (vx <= -1.f ? 1.f : 0.f);
  tiltAngle = maximumTilt * s * std::min(std::fabs(vx) / 50.f, 1.f);
  currentVisualAngleRatio = Clamp(currentVisualAngleRatio + visualAngleRatio * visualAngleRatioSpeed * dt, -1.f, 1.f);
  // A ratio of 1 adds nothing and -1 adds 180 degrees, which puts the camera on the car's other
  // side.
  wantedRotationAngle = t.eulerAngles().y + (currentVisualAngleRatio - 1.f) * -90.f;
  currentRotationAngle = engine::Mathf::LerpAngle(currentRotationAngle, wantedRotationAngle, rotationAngleSpeed * dt);
  currentRotation = engine::Quaternion::Euler(0.f, currentRotationAngle, 0.f);
  const float pitch = car ? car->transform().eulerAngles().x * engine::Mathf::Deg2Rad : 0.f;
  // The cosine treats uphill and downhill alike and copes with angles given as 355 instead of -5.
  // A 5 degree slope lifts by about 0.57 m, and the lift stops at 1.5 m.
  const float g = Clamp((1.f - std::cos(pitch)) * 150.f, 0.f, 1.5f);
  tiltHeight += Clamp(dt, 0.f, 1.f) * (g - tiltHeight);
  vec3 position = t.position() - (currentRotation * engine::Vector3::forward) * distanceTarget;
  position.y = currentHeight + tiltHeight;
  // Must come after the height is set and before LookAt, so that the check sees the final position
  // and the view is aimed from the corrected one.
  if (IsThroughWall && m_camThroughWall.get()) position = m_camThroughWall.get()->GetThroughWallPosition(position);
  currentPosition = position;
  transform().SetPosition(position);
  transform().LookAt(t.position() + engine::Vector3::up * heightTarget * targetHeightRatio);
  vec3 euler = transform().eulerAngles();
  // LookAt rewrites the whole rotation, so the roll has to be put in afterwards.
  euler.z = Clamp(tiltAngle, -5.f, 5.f);
  transform().SetEulerAngles(euler);
  DecayShake(dt);
}

void CamSmoothFollow::DecayShake(float dt) {
  // The pivot chases the stored kick while the kick itself fades to nothing, so the shake swells
  // and dies away instead of jumping. Without a pivot the kick still fades.
  const float k = Clamp(5.f * dt, 0.f, 1.f);
  collisionPos = engine::Vector3::Lerp(collisionPos, vec3(0.f), k);
  collisionRot = engine::Quaternion::Slerp(collisionRot, engine::Quaternion::identity, k);
  engine::GameObject* p = pivot.get();
  if (!p) return;
  p->transform().SetLocalPosition(engine::Vector3::Lerp(p->transform().localPosition(), collisionPos, k));
  p->transform().SetLocalRotation(engine::Quaternion::Slerp(p->transform().localRotation(), collisionRot, k));
}
