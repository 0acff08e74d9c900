#pragma once
// The crashable props of the driving scenes, built by code: traffic cones, barriers, bins,
// fire hydrants, street lights (CrashDetect), stacks of boxes (BoxGroup) and trees
// (CrashTree), each at rest as a trigger without a body (trees: solid, static), and the
// scene's effect pools (hydrant sprays, tree shakes) under a SenceEffectControl.
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

enum class PropKind { Cone, Barrier, Bin, FireHydrant, StreetLight, BoxStack, Tree };

class CrashProps {
 public:
  // A prop standing at position (its foot) turned by yaw degrees, under parent.
  static engine::GameObject& Place(PropKind kind, const engine::vec3& position, float yawDegrees,
                                   engine::Transform* parent);
  // The scene's SenceEffectControl with its hydrant spray and tree shake pools.
  static engine::GameObject& BuildEffects();

 private:
  static engine::GameObject& Common(PropKind kind, engine::GameObject& root);
  static engine::GameObject& Boxes(engine::GameObject& root);
  static engine::GameObject& Tree(engine::GameObject& root);
};
