#pragma once
// One pooled tree shake: for timeAlive seconds it sways an animated copy of the tree (crown
// texture ripple and crown angles all the time, the trunk during the first fifth) while
// leaves fall from its crown, then restores the copy, runs the end callback (the real tree
// shows again) and destroys the copy. Playing it again while it runs ends the earlier one
// at once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
class Mesh;
class MeshFilter;
class ParticleSystem;
}  // namespace engine
class TreeEffectControl;
class TreeSample;

class TreeEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::MeshFilter> meshFilter;  // the crown's mesh
  std::vector<engine::vec2> meshOriginUV, uv;
  engine::vec3 originEulerAngles{0.f}, originTrunkEulerAngles{0.f};  // local, degrees
  int length = 0;
  engine::Ref<engine::GameObject> treeLeaf, treeTrunk, smapleTree;
  std::function<void()> originTreeEndAction;
  float timeAlive = 10.f;  // s
  float time = 0.f, timeSin = 0.f;
  engine::Ref<engine::ParticleSystem> leafDropEffect;
  engine::Ref<TreeEffectControl> thisControl;
  float shakingRange = 2.f, eulerAnglesRange = 5.f, eulerTrunkAnglesRange = 5.f;

  void Play(engine::GameObject& sampleCopy, const TreeSample& sample, std::function<void()> endAction);
  bool running() const { return running_; }
  void Update() override;

 private:
  void Sway(float s, float c);
  // Puts the crown back, runs the end callback and destroys the copy.
  void Finish();
  bool running_ = false;
};
