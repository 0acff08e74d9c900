#pragma once
// An ordered path of points kept as child objects, each with a position and a rotation:
// the base of a course's checkpoint path and of its camera path. The scene builders add
// points with AppendPoint; the editing tools insert, remove and rename them as a scene
// editor would.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
}

class TrialPathPoints : public engine::Behaviour {
 public:
  std::string pathName;
  int pathPointCount = 0;                               // always the length of list_Points
  std::vector<engine::Ref<engine::GameObject>> list_Points;
  std::vector<engine::vec3> list_EulerAngles;           // degrees, each point's rotation
  std::vector<engine::vec3> list_PointPositions;        // m, world, each point's position
  int addIndexPoint = 0;
  int reduceIndexPoint = 0;

  // A new point at the end of the path (scene builders).
  engine::GameObject& AppendPoint(const engine::vec3& position, const engine::vec3& eulerAngles);
  // Editing tools: a new point at the index (clamped to 0..count), 10 m along x from the
  // point before it; removing a point (indices outside the path are ignored); renaming the
  // points by their index ("<prefix>000", ...) once the path has two points or more.
  void AddPathPoint(int indexPathPoint);
  void ReducePathPoint(int indexPathPoint);
  void setPath();

  // The point object at the index, or null outside the path or when it is gone.
  engine::GameObject* Point(int index) const;

 protected:
  // Name prefix of the points ("Point_", "TrialCamPoint_").
  virtual const char* PointPrefix() const = 0;
  // Fits out a point the path has just made (a checkpoint gets its trigger volume).
  virtual void DressNewPoint(engine::GameObject& point);

 private:
  engine::GameObject& InsertPoint(int index, const engine::vec3& position, const engine::vec3& eulerAngles);
};
