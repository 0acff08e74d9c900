#pragma once
// Builds the mini-games of a driving scene from its layout: one object "SmallGameControl"
// whose children are the mini-games, each with its entrance on the road (a marked pad and
// a trigger volume), the start marker of the mini-game car, the return marker of the
// player's car, and the template its course is built from while it is played.
#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "scenes/SceneLayout.h"

namespace engine {
class GameObject;
}
struct BuiltScene;
class RoadGraph;

// A place in the right-hand lane of a road: position on the road surface and heading.
struct RoadSpot {
  engine::vec3 position{0.f};
  float yaw = 0.f;  // degrees
};

class SmallGameCourses {
 public:
  // The course templates keep the scene (its roads) alive while they may be built.
  static engine::GameObject& Build(const std::shared_ptr<const BuiltScene>& scene);
  // The outer right-hand lane of the road from node a to node b, `along` of the way along.
  static RoadSpot SpotOnRoad(const RoadGraph& graph, int a, int b, float along);
  // A circle (x, z, radius in m) holding the course of a Destruction or Trial mini-game
  // (nothing for SafeDriving, which keeps to the roads): the hills keep out of it.
  static bool Footprint(const LayoutSmallGame& game, engine::vec3& circle);
};
