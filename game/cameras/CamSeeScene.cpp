/*
 * Glides the rig through a list of aim points, blending position and rotation between the two ends
 * of one segment at a time. Enabling it loads the path, snaps to the first point and starts
 * segment 0 to 1; each late update then moves a 0..1 progress on, and a full segment leads to the
 * next. Running out of points resets the indices and closes the fly-through.
 */
#include "cameras/CamSeeScene.h"

#include "cameras/CamCarControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void CamSeeScene::OnEnable() {
  if (pathProvider) {
    auto points = pathProvider();
    // An empty answer from the provider leaves the path already stored in place.
    if (!points.empty()) list_aimPoints = std::move(points);
  }
  if (list_aimPoints.size() > 1) {
    if (engine::GameObject* first = list_aimPoints[0].get()) {
      transform().SetPositionAndRotation(first->transform().position(), first->transform().rotation());
    }
  }
  nextIndex = frontIndex = 0;
  Advance();
}

void CamSeeScene::Advance() {
  frontIndex = nextIndex;
  nextIndex += 1;
  if (nextIndex >= static_cast<int>(list_aimPoints.size())) {
    Finish();
    return;
  }
  engine::GameObject* a = list_aimPoints[frontIndex].get();
  engine::GameObject* b = list_aimPoints[nextIndex].get();
  if (a && b) {
    // Converts metres per second into segments per second: 15 m gives 1, while 60 m gives 0.25,
    // which is raised to 0.5, so that segment takes two seconds. Coinciding points take the
    // maximum and avoid a division by zero.
    const float length = engine::Vector3::Distance(a->transform().position(), b->transform().position());
    timeFollowSpeed = engine::Mathf::Clamp(length > 0.f ? followSpeed / length : maxTimeFollowSpeed,
                                           minTimeFollowSpeed, maxTimeFollowSpeed);
  }
  time = 0.f;
}

void CamSeeScene::Finish() {
  nextIndex = frontIndex = 0;
  if (CamCarControl* rig = CamCarControl::Instance()) {
    rig->CloseSeeScene();
  } else {
    SetEnabled(false);
  }
}

void CamSeeScene::LateUpdate() {
  if (list_aimPoints.size() < 2 || nextIndex >= static_cast<int>(list_aimPoints.size())) return;
  time += timeFollowSpeed * engine::Time::deltaTime();
  if (time >= 1.f) {
    Advance();
    return;
  }
  engine::GameObject* a = list_aimPoints[frontIndex].get();
  engine::GameObject* b = list_aimPoints[nextIndex].get();
  if (!a || !b) return;
  transform().SetPositionAndRotation(
      engine::Vector3::Lerp(a->transform().position(), b->transform().position(), time),
      engine::Quaternion::Slerp(a->transform().rotation(), b->transform().rotation(), time));
}
