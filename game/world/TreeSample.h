#pragma once
// The substitute model of a tree type that sways while a tree's shake effect plays, with how
// far it sways: crown texture ripple, crown and trunk angles.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/TreeType.h"

namespace engine {
class GameObject;
}

class TreeSample : public engine::Behaviour {
 public:
  float shakingRange = 0.03f;         // texture units
  float eulerAnglesRange = 1.f;       // degrees
  float eulerTrunkAnglesRange = 3.f;  // degrees
  engine::Ref<engine::GameObject> treeLeaf, treeTrunk;
  TreeType treeType = TreeType::Tree_BJ;
};
