#pragma once
// The scoring boxes of a Destruction course, its children. The holder draws all standing
// boxes as one mesh (one draw call for the whole field), rebuilt at the end of a frame in
// which a box fell or the field was set up again, from the crate look the course builder
// gives it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Mesh;
}
class DestructionBoxTrigger;
class EntityDestruction;

class DestructionBoxs : public engine::Behaviour {
 public:
  std::vector<engine::Ref<DestructionBoxTrigger>> list_using;  // every box among the children
  engine::Ref<EntityDestruction> thisParent;                   // the course above
  // One crate of unit size (metres), scaled by each box's size; none draws nothing.
  std::shared_ptr<engine::Mesh> crateMesh;

  // Finds the boxes among the children and tells each it belongs here.
  void CollectBoxes();
  // Stands every box up again.
  void ActivateAll();
  // A box of this holder was driven through.
  void OnBoxHit();
  int StandingCount() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  void RebuildMesh();
  bool meshDirty_ = true;
};
