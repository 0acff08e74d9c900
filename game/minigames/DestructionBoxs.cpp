/*
 * Keeps the list of crates and draws the standing ones as a single mesh. Hits and resets only mark
 * the mesh as dirty; LateUpdate rebuilds it, so several hits in one frame cost one rebuild.
 */
#include "minigames/DestructionBoxs.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "minigames/DestructionBoxTrigger.h"
#include "minigames/EntityDestruction.h"

void DestructionBoxs::Awake() {
  thisParent = engine::Ref<EntityDestruction>(GetComponentInParent<EntityDestruction>());
  CollectBoxes();
}

void DestructionBoxs::CollectBoxes() {
  list_using.clear();
  for (DestructionBoxTrigger* box : gameObject().GetComponentsInChildren<DestructionBoxTrigger>(true)) {
    box->thisParent = engine::Ref<DestructionBoxs>(this);
    list_using.emplace_back(box);
  }
  meshDirty_ = true;
}

void DestructionBoxs::ActivateAll() {
  if (list_using.empty()) CollectBoxes();
  for (const auto& ref : list_using) {
    if (DestructionBoxTrigger* box = ref.get()) box->gameObject().SetActive(true);
  }
  meshDirty_ = true;
}

void DestructionBoxs::OnBoxHit() { meshDirty_ = true; }

// Checks each crate's own flag, so hiding the whole course does not change the count.
int DestructionBoxs::StandingCount() const {
  int standing = 0;
  for (const auto& ref : list_using) {
    const DestructionBoxTrigger* box = ref.get();
    if (box && box->gameObject().activeSelf()) ++standing;
  }
  return standing;
}

void DestructionBoxs::LateUpdate() {
  if (meshDirty_) RebuildMesh();
}

void DestructionBoxs::RebuildMesh() {
  // Cleared before the checks, so a missing filter or crate look is not retried every frame.
  meshDirty_ = false;
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter || !crateMesh) return;
  engine::MeshBuilder builder;
  const glm::mat4 toHolder = transform().worldToLocalMatrix();
  for (const auto& ref : list_using) {
    const DestructionBoxTrigger* box = ref.get();
    if (!box || !box->gameObject().activeSelf()) continue;
    // Read from right to left: the unit crate is scaled to its size, placed in the world, then
    // brought into the holder's space.
    const glm::mat4 at = toHolder * box->transform().localToWorldMatrix() * glm::scale(glm::mat4(1.f), box->size);
    builder.AddMesh(*crateMesh, at);
  }
  filter->SetSharedMesh(builder.Build("DestructionBoxes"));
}
