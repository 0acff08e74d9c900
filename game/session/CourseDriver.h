#pragma once
// Drives the mini-game car along its course's driving line by itself, through the car's own
// input behaviour as a player holding the keys would: steers towards the next point of the
// line and holds the speed the line asks for there; past the last point it brakes to a
// stop. Scripts and tests use it to run a course from start to finish.
#include <vector>

#include "engine/core/Component.h"
#include "minigames/SmallGameEntity.h"

class CourseDriver : public engine::Behaviour {
 public:
  std::vector<CourseLinePoint> line;  // in driving order
  float reachDistance = 6.f;          // m (planar): a point counts as passed
  float fullSteerAngle = 25.f;        // degrees off the target at which the wheel is at full lock
  int nextPoint = 0;

  bool Finished() const { return nextPoint >= static_cast<int>(line.size()); }

  void Update() override;

 private:
  void Advance(const engine::vec3& here);
};
