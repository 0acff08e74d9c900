#pragma once
// Dresses a driving scene with crashable props where its roads would have them: at the
// corners of every block by the crossings cones, barriers, a tree or a stack of boxes, along
// the pavements between the street trees and lamps fire hydrants, bins and street lights,
// and on the port's quay edge stacks of boxes and barriers. On the mountain's shoulder-less
// roads the block corners (the bends) get barriers and cones. Traffic cars pass through
// props: their layers do not meet.
#include <vector>

#include "engine/math/Mathf.h"
#include "prefabs/props/CrashProps.h"

struct BuiltScene;
class RoadGraph;

struct PropPlacement {
  PropKind kind = PropKind::Cone;
  engine::vec3 position{0.f};  // foot, on the pavement
  float yaw = 0.f;             // degrees
};

class ScenePropLayout {
 public:
  // Where the props of a scene stand (deterministic for a scene).
  static std::vector<PropPlacement> Plan(const BuiltScene& scene);
  // Places them under a "CrashProps" object with the scene's effect pools; returns the count.
  static int Build(const BuiltScene& scene);
  // Traffic cars and their sensors ignore the prop layers.
  static void SeparateTraffic();

 private:
  static void PlanCorner(int sceneType, int corner, const engine::vec3& at, const engine::vec2& along,
                         const engine::vec2& in, std::vector<PropPlacement>& out);
  static void PlanQuay(const BuiltScene& scene, std::vector<PropPlacement>& out);
  static void PlanPavement(int sceneType, const engine::vec2& a, const engine::vec2& d, const engine::vec2& in,
                           float length, float y, int& counter, std::vector<PropPlacement>& out);
};
