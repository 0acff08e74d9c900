#pragma once
// The scene's pool of tree shakes (MaxTreeEffect of them, used in rotation) and the sample
// models by tree type. Playing a tree makes a copy of its type's sample at the tree, hands
// it to the next effect (ending that effect's earlier tree at once) and runs the start
// callback; a type without a sample does nothing.
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Mathf.h"
#include "world/TreeType.h"

class TreeEffect;

class TreeEffectControl : public engine::Behaviour {
 public:
  using Template = std::function<TreeEffect&(engine::GameObject& parent)>;
  std::deque<engine::Ref<TreeEffect>> queue_TreeEffect;
  Template templateTreeEffect;
  // Sample models: each prefab's root carries a TreeSample naming its type.
  std::vector<std::pair<TreeType, engine::Prefab>> templateTreeSamples;
  int MaxTreeEffect = 2;
  std::map<TreeType, engine::Prefab> mapTemplateTreeSamples;

  void CreatePool();
  void Play(const engine::vec3& position, const engine::vec3& eulerAngles, TreeType treeType,
            const std::function<void()>& StartAction, std::function<void()> EndAction);
};
