/*
 * Moves the menu camera between framings of the shown car and trades places with the orbit camera
 * on the same object. Entering a flown framing records the starting pose and resets the progress;
 * Update then calls Fly, which travels to the framing's point and hovers there. For the main menu
 * the end of the flight enables the orbit camera and so stops this one, while the look-car framing
 * switches straight to the orbit. Without a look point, Update keeps asking ShowCarControl for one
 * and restarts the flight.
 */
#include "cameras/CamUICar.h"

#include <cmath>

#include "cameras/CamLookAtCar.h"
#include "cameras/GestureRecognition.h"
#include "cameras/ShowCarControl.h"
#include "cameras/UICarCamera.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frame/GameData.h"

using namespace engine;

const std::array<vec3, 8> CamUICar::carMainPositions = {
    vec3(-3.5f, 1.56f, 2.1f),  vec3(-3.98f, 1.77f, 2.2f), vec3(-3.98f, 1.77f, 2.2f), vec3(-3.98f, 1.77f, 2.2f),
    vec3(-4.435f, 2.f, 2.72f), vec3(-3.5f, 1.56f, 2.1f),  vec3(-3.5f, 1.56f, 2.1f),  vec3(-3.2f, 1.39f, 2.f)};
const std::array<float, 8> CamUICar::carMainDistanceTargets = {4.5f, 5.f, 5.f, 5.f, 5.5f, 4.5f, 4.5f, 4.f};
const std::array<vec3, 8> CamUICar::carShowPositions = {
    vec3(2.f, 1.2f, 4.f),   vec3(2.f, 1.4f, 4.f),   vec3(2.f, 1.4f, 4.f), vec3(2.2f, 1.4f, 4.2f),
    vec3(2.4f, 1.6f, 4.8f), vec3(2.f, 1.2f, 4.f),   vec3(2.f, 1.2f, 4.f), vec3(1.8f, 1.1f, 3.8f)};
const std::array<float, 8> CamUICar::offsetPositionDistances = {1.8f, 2.4f, 2.f, 2.5f, 2.5f, 1.6f, 2.f, 1.5f};

// Ids outside 1..8 fall to the nearest end, 0 to index 0 and 12 to index 7, so the eight-entry
// tables are never read out of bounds.
int CamUICar::CarIndex() const { return Mathf::Clamp(GameData::playerCarID, 1, 8) - 1; }

float CamUICar::FlightDuration(float distance) const {
  // At the default speed 10 m takes 1 second, and 2 m is raised from 0.2 to 0.5.
  return Mathf::Clamp(distance / speed, 0.5f, 1.5f);
}

vec3 CamUICar::SlerpPoint(const vec3& a, const vec3& b, float t) {
  t = Mathf::Clamp01(t);
  const float la = Vector3::Magnitude(a), lb = Vector3::Magnitude(b);
  // A point at the origin has no direction to divide out, and for nearly equal directions the sine
  // below goes to zero, so both cases use a straight line.
  if (la < 1e-6f || lb < 1e-6f) return Vector3::Lerp(a, b, t);
  const vec3 da = a / la, db = b / lb;
  const float angle = std::acos(Mathf::Clamp(Vector3::Dot(da, db), -1.f, 1.f));
  if (angle < 1e-4f) return Vector3::Lerp(a, b, t);
  const float s = std::sin(angle);
  const vec3 dir = da * (std::sin((1.f - t) * angle) / s) + db * (std::sin(t * angle) / s);
  // Halfway from (2, 0, 0) to (0, 0, 4) the direction is at 45 degrees and the length 3.
  return dir * Mathf::LerpUnclamped(la, lb, t);
}

void CamUICar::RememberPose() {
  currentPosition = transform().position();
  currentRotation = transform().rotation();
}

// Measures the flight from where the camera is now, so call it together with RememberPose and a
// zeroed time.
void CamUICar::SetCarShowTarget() {
  offsetPosition = -Vector3::right * offsetPositionDistances[CarIndex()];
  targetPosition = carShowPositions[CarIndex()];
  durationTime = FlightDuration(Vector3::Distance(transform().position(), targetPosition));
}

void CamUICar::SetOrbit(bool on) {
  // Exactly one of the two may drive the shared transform. Switching the orbit on stops this
  // component's Update, so a flown framing has to switch it off first.
  SetEnabled(!on);
  if (CamLookAtCar* orbit = m_camLookAtCar.get()) orbit->SetEnabled(on);
}

void CamUICar::EnterCarShowUI() {
  // Entering the current framing again does nothing, so repeated calls don't restart the flight.
  if (currentUICarType == UICarType::CarShow) return;
  currentUICarType = UICarType::CarShow;
  SetOrbit(false);
  if (ShowCarControl* show = ShowCarControl::Instance()) target = show->currentCom;
  RememberPose();
  time = 0.f;
  SetCarShowTarget();
  if (UICarCamera* areas = UICarCamera::Instance()) areas->ShowAreas(false, false);
}

void CamUICar::EnterMain() {
  if (currentUICarType == UICarType::Main) return;
  currentUICarType = UICarType::Main;
  SetOrbit(false);
  offsetPosition = vec3(0.f);
  RememberPose();
  time = 0.f;
  targetPosition = carMainPositions[CarIndex()];
  durationTime = FlightDuration(Vector3::Distance(transform().position(), targetPosition));
  if (ShowCarControl* show = ShowCarControl::Instance()) target = show->currentCom;
}

void CamUICar::EnterLookCar() {
  if (currentUICarType == UICarType::LookCar) return;
  currentUICarType = UICarType::LookCar;
  SetOrbit(true);
  UICarCamera* areas = UICarCamera::Instance();
  if (areas) areas->ShowAreas(false, true);
  ShowCarControl* show = ShowCarControl::Instance();
  if (CamLookAtCar* orbit = m_camLookAtCar.get()) {
    // No flight here: the orbit starts at 6 m, pitch 12 and yaw 0.
    orbit->SetCameraInfo(show ? show->currentCom.get() : nullptr, areas ? areas->lookCarGesture.get() : nullptr, 6.f,
                         12.f, 0.f);
  }
}

void CamUICar::EnterChangeMap() {
  if (currentUICarType == UICarType::ChangeMap) return;
  currentUICarType = UICarType::ChangeMap;
  offsetPosition = vec3(0.f);
  RememberPose();
  time = 0.f;
}

void CamUICar::_EnterMain() {
  // Disables this component, so the handover happens once per flight.
  SetOrbit(true);
  UICarCamera* areas = UICarCamera::Instance();
  if (areas) areas->ShowAreas(true, false);
  ShowCarControl* show = ShowCarControl::Instance();
  if (CamLookAtCar* orbit = m_camLookAtCar.get()) {
    orbit->SetCameraInfo(show ? show->currentCom.get() : nullptr, areas ? areas->mainGesture.get() : nullptr,
                         carMainDistanceTargets[CarIndex()], 9.f, 124.5f);
  }
}

// The flight: along a spherical path to the framing's point, then a slow drift between
// random points round it; the view turns towards the look point during the flight and
// looks straight at it afterwards.
void CamUICar::Fly(float dt) {
  time += dt / durationTime;
  Transform& t = transform();
  if (time <= 1.f) {
    t.SetPosition(SlerpPoint(currentPosition, targetPosition, time));
    // Already above the hover interval, so the first frame after the flight picks a hover point at
    // once.
    timeFloat = 3.f;
  } else {
    timeFloat += dt;
    if (timeFloat >= kHoverInterval) {
      hoverPoint = targetPosition + Random::insideUnitSphere() * kHoverRadius;
      timeFloat = 0.f;
    }
    // Covers about half of the remaining gap per second, a drift that slows as it nears the point.
    t.SetPosition(SlerpPoint(t.position(), hoverPoint, dt * 0.5f));
  }
  const vec3 look = target.get()->position() + offsetPosition;
  if (time < 1.f) {
    t.SetRotation(Quaternion::Slerp(currentRotation, Quaternion::LookRotation(look - t.position()), time));
  } else {
    t.LookAt(look);
  }
}

void CamUICar::Update() {
  if (!target.get()) {
    if (ShowCarControl* show = ShowCarControl::Instance()) target = show->currentCom;
    // Restarts from the present pose until the car appears, so no flight time is used up while
    // waiting.
    RememberPose();
    time = 0.f;
    if (currentUICarType == UICarType::CarShow) SetCarShowTarget();
    return;
  }
  Fly(Time::deltaTime());
  if (currentUICarType == UICarType::Main && time > 1.f) _EnterMain();
}
