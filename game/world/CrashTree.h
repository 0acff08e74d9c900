#pragma once
// A crashable tree: solid, it stops the car; the hit plays the tree shake (on devices of
// Medium memory quality and above): the real trunk and crown hide while an animated copy
// sways and drops leaves for 10 s.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/QuailtyManage.h"
#include "world/TreeType.h"

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine

class CrashTree : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> treeTrunk, treeLeaf;
  TreeType treeType = TreeType::Tree_BJ;
  bool isStartEffect = false;
  Quality quality = Quality::High;

  // Finds the trunk and crown among the children by their names.
  void AssignmenTree(const std::string& trunkName, const std::string& leafName);
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  // The hit rule without the layer test.
  void Shake();
  void StartEffect();
  void EndEffect();
};
