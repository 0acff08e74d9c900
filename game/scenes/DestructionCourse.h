#pragma once
// The Destruction course: a fenced concrete yard with five rows of ten scoring crates. A
// driver who sweeps the rows one after the other takes about fifty seconds for all fifty,
// so the thirty needed fit the minute with room for a few misses.
#include <vector>

#include "engine/math/Mathf.h"
#include "minigames/SmallGameEntity.h"

namespace engine {
class GameObject;
}

class DestructionCourse {
 public:
  static constexpr int kRows = 5, kCratesPerRow = 10;
  static constexpr float kRowSpacing = 12.f;    // m, across
  static constexpr float kCrateSpacing = 7.f;   // m, along a row
  static constexpr float kFirstCrate = 14.f;    // m from the start line
  // Builds the course into its root (standing at the start, facing along the rows).
  static void Build(engine::GameObject& root);
  // Where the mini-game car starts, in the course's frame.
  static engine::vec3 StartPosition() { return {RowX(0), 0.6f, 4.f}; }
  // The serpentine through every row.
  static std::vector<CourseLinePoint> DrivingLine();

 private:
  static float RowX(int row) { return (row - (kRows - 1) * 0.5f) * kRowSpacing; }
};
