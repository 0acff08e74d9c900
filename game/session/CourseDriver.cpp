/*
 * Each Update first moves nextPoint past the points already dealt with, then sets steering and
 * pedal for the point it now names, through the input component on the same object. Since
 * nextPoint only moves forward here, a new run needs it set back to 0. An empty line counts as
 * finished, so the car brakes.
 */
#include "session/CourseDriver.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "input/CarExtremeInputUI.h"

using engine::vec3;

namespace {
float Planar(const vec3& a, const vec3& b) { return glm::length(vec3(a.x - b.x, 0.f, a.z - b.z)); }
}  // namespace

// Passes every point within reach, and a point already behind the car (a wide line through
// a corner must not make the car turn round for it).
void CourseDriver::Advance(const vec3& here) {
  const vec3 forward = transform().forward();
  while (!Finished()) {
    const vec3 target = line[nextPoint].position;
    const vec3 to = target - here;
    // With the default reach of 6 m, a point 10 m behind is dropped, but one 30 m behind stays the
    // target.
    const bool behind = engine::Vector3::Dot(vec3(to.x, 0.f, to.z), vec3(forward.x, 0.f, forward.z)) < 0.f &&
                        Planar(target, here) < reachDistance * 3.f;
    if (Planar(target, here) >= reachDistance && !behind) return;
    ++nextPoint;
  }
}

void CourseDriver::Update() {
  auto* input = GetComponent<CarExtremeInputUI>();
  auto* body = GetComponent<engine::Rigidbody>();
  if (!input || !body) return;
  const vec3 here = transform().position();
  Advance(here);
  const vec3 forward = transform().forward();
  const float speed = engine::Vector3::Dot(body->velocity(), forward);
  if (Finished()) {
    input->MoveToSteerWheel(0.f);
    // Releasing the pedal at 0.5 m/s keeps the brake from turning into reverse.
    input->inputMotorTorque = speed > 0.5f ? -1.f : 0.f;
    return;
  }
  const CourseLinePoint& target = line[nextPoint];
  const vec3 to = engine::Vector3::Normalize(vec3(target.position.x - here.x, 0.f, target.position.z - here.z));
  const float angle = engine::Vector3::SignedAngle(vec3(forward.x, 0.f, forward.z), to, engine::Vector3::up);
  input->MoveToSteerWheel(engine::Mathf::Clamp(angle / fullSteerAngle, -1.f, 1.f));
  const float wanted = std::fabs(angle) > 35.f ? std::min(target.speed, 7.f) : target.speed;
  // The gap between the limits prevents flicking between pedals: for 20 m/s, throttle below 19.5,
  // brake above 21.5, coast between.
  if (speed < wanted - 0.5f) {
    input->inputMotorTorque = 1.f;
  } else if (speed > wanted + 1.5f) {
    input->inputMotorTorque = -1.f;  // the back pedal brakes while rolling forwards
  } else {
    input->inputMotorTorque = 0.f;
  }
}
