#pragma once
// The Trial course: a 10 m track on open land, about 870 m from start to finish. A slalom
// of barriers, a ramp up onto an 8 m wide bridge deck 5 m above the ground with fall-out
// volumes along both sides, a long right-hand bend, a second slalom, and a straight to the
// finish beside the start. Eight checkpoints, shown one at a time; the preview camera
// flies from above the far bend down to behind the start. A good driver needs about a
// minute.
#include <vector>

#include "engine/math/Mathf.h"
#include "minigames/SmallGameEntity.h"

namespace engine {
class GameObject;
}
class SmallGameCourseKit;

class TrialCourse {
 public:
  static constexpr float kTrackWidth = 10.f;   // m
  static constexpr float kDeckWidth = 8.f;     // m
  static constexpr float kDeckHeight = 5.f;    // m above the ground
  static constexpr float kBendRadius = 70.f;   // m
  // Builds the course into its root (standing at the start, facing along the track).
  static void Build(engine::GameObject& root);
  static engine::vec3 StartPosition() { return {0.f, 0.6f, -2.f}; }
  // The line a good driver takes, with the speeds (m/s) to hold.
  static std::vector<CourseLinePoint> DrivingLine();

 private:
  static void BuildTrack(SmallGameCourseKit& kit);
  static void BuildBridge(SmallGameCourseKit& kit);
  static void BuildCheckpoints(engine::GameObject& root, SmallGameEntity& entity);
  static void BuildCameraPath(engine::GameObject& root, SmallGameEntity& entity);
  static std::vector<engine::vec3> BendPoints();
};
