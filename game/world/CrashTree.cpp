/*
 * Swaps a tree for an animated copy when the player's car hits it. Shake asks the scene's tree
 * effect pool to play at the tree's pose and hands it two callbacks: StartEffect hides the real
 * trunk and crown, EndEffect brings them back and allows the next shake.
 */
#include "world/CrashTree.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "frame/NameTables.h"
#include "world/SenceEffectControl.h"
#include "world/TreeEffectControl.h"

void CrashTree::AssignmenTree(const std::string& trunkName, const std::string& leafName) {
  engine::Transform* trunk = transform().Find(trunkName);
  engine::Transform* leaf = transform().Find(leafName);
  // A name that isn't found leaves an empty reference, and the effect then skips that part.
  treeTrunk = engine::Ref<engine::GameObject>(trunk ? &trunk->gameObject() : nullptr);
  treeLeaf = engine::Ref<engine::GameObject>(leaf ? &leaf->gameObject() : nullptr);
}

void CrashTree::Start() { quality = QuailtyManage::GetCMemoryQuality(); }

void CrashTree::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || collision.gameObject->layer() != LayerManage::PlayerCar()) return;
  Shake();
}

void CrashTree::Shake() {
  // The comparison relies on Quality listing its levels from low to high.
  if (static_cast<int>(quality) < static_cast<int>(Quality::Medium) || isStartEffect) return;
  SenceEffectControl* effects = SenceEffectControl::Instance();
  TreeEffectControl* pool = effects ? effects->m_treeEffectControl.get() : nullptr;
  if (!pool) return;
  // Set only once a pool is found, as EndEffect alone clears it; set earlier, a missing pool would
  // block later shakes.
  isStartEffect = true;
  engine::Ref<CrashTree> self(this);
  pool->Play(transform().position(), transform().eulerAngles(), treeType, [self] {
    if (CrashTree* tree = self.get()) tree->StartEffect();
  }, [self] {
    if (CrashTree* tree = self.get()) tree->EndEffect();
  });
}

void CrashTree::StartEffect() {
  if (engine::GameObject* trunk = treeTrunk.get()) trunk->SetActive(false);
  if (engine::GameObject* leaf = treeLeaf.get()) leaf->SetActive(false);
}

void CrashTree::EndEffect() {
  if (engine::GameObject* trunk = treeTrunk.get()) trunk->SetActive(true);
  if (engine::GameObject* leaf = treeLeaf.get()) leaf->SetActive(true);
  isStartEffect = false;
}
