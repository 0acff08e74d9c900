#pragma once
// The course of a mini-game, made from its template only while the mini-game is played:
// the course object with its checkpoint (or target) path, its camera path, and for
// SafeDriving the traffic birth finder with its two lane paths. The builder also records
// the line a good driver takes (the autopilot and the map read it).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}
class TrialPlayerPathPionts;
class TrialCameraPathPionts;
class AISafeDriving;

// One point of a course's driving line: where to drive and the speed to have there.
struct CourseLinePoint {
  engine::vec3 position{0.f};  // m, world, on the road surface
  float speed = 10.f;          // m/s
};

class SmallGameEntity : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> entityObject;  // the course's scene object
  engine::Ref<TrialPlayerPathPionts> trialPlayerPathPionts;
  engine::Ref<TrialCameraPathPionts> trialCameraPathPionts;
  engine::Ref<AISafeDriving> aiSafeDriving;
  std::vector<CourseLinePoint> drivingLine;

  // Shows or hides the course (each course type sets itself up for a run).
  virtual void setActiveEntity(bool state);
};
