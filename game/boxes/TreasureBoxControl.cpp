/*
 * Spawns the current scene's boxes and follows them in a list until they are collected. Start
 * launches a coroutine that waits out the tutorial, then creates boxes from the grades and states
 * held by TreasureBoxBrithManage. Each box gets its point number and a reference back to this
 * control, through which it calls recycle when collected; recycle then writes the point's state.
 * List entries are Refs that may have become null, so they are tested before use.
 */
#include "boxes/TreasureBoxControl.h"

#include <algorithm>

#include "boxes/TreasureBox.h"
#include "boxes/TreasureBoxBrithManage.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalData.h"
#include "tutorial/TutorialManage.h"

void TreasureBoxControl::InitOnAwake() {
  if (!treasureBoxGreen) treasureBoxGreen = engine::Resources::LoadPrefab(PrefabGreen);
  if (!treasureBoxYellow) treasureBoxYellow = engine::Resources::LoadPrefab(PrefabYellow);
  if (!treasureBoxRed) treasureBoxRed = engine::Resources::LoadPrefab(PrefabRed);
}

void TreasureBoxControl::Start() { StartCoroutine("SpawnTreasureBoxs", SpawnTreasureBoxs()); }

// The tutorial state is polled once a frame; if the tutorial is already over, the boxes are
// created without waiting.
engine::Coroutine TreasureBoxControl::SpawnTreasureBoxs() {
  // No box stands in the world before the driving tutorial is completed; once it is,
  // they appear without a scene reload.
  while (TutorialManage::GetTutorialOperationState()) co_await engine::NextFrame{};
  CreateTreasureBoxs();
}

const engine::Prefab* TreasureBoxControl::TemplateOf(TreasureBoxGrade grade) const {
  switch (grade) {
    case TreasureBoxGrade::Red: return treasureBoxRed;
    case TreasureBoxGrade::Yellow: return treasureBoxYellow;
    case TreasureBoxGrade::Green: return treasureBoxGreen;
    default: return nullptr;
  }
}

void TreasureBoxControl::CreateTreasureBoxs() {
  const TreasureBoxBrithManage::SceneBoxes scene = TreasureBoxBrithManage::ForScene(GlobalData::SceneType());
  if (!scene.grades) {
    engine::Debug::LogWarning("TreasureBoxControl ScenesType");
    return;
  }
  // The three sequences are parallel, and the shortest sets the limit: if the vectors are still
  // empty, nothing is spawned.
  const size_t count = std::min({scene.points.size(), scene.grades->size(), scene.states->size()});
  for (size_t i = 0; i < count; ++i) {
    if ((*scene.states)[i] != 0) continue;
    const engine::Prefab* prefab = TemplateOf((*scene.grades)[i]);
    // A None grade has no template, so its point stays empty.
    if (!prefab) continue;
    engine::GameObject* copy = engine::Instantiate(*prefab, scene.points[i].position, engine::Quaternion::identity, &transform());
    TreasureBox* box = copy ? copy->GetComponent<TreasureBox>() : nullptr;
    if (!box) {
      engine::Debug::LogError("TreasureBoxControl: template " + prefab->path + " has no TreasureBox; point " +
                              std::to_string(i + 1) + " gets no box");
      // Without a TreasureBox the copy could be neither collected nor listed, so it is removed
      // again.
      if (copy) engine::Destroy(copy);
      continue;
    }
    // SetTreasureBoxsState uses this number minus 1 as its index, so the table's pointID must
    // equal i + 1, or another point would be marked collected.
    box->pointID = scene.points[i].pointID;
    // Without this reference a collected box would still reach the inventory, but its point would
    // not be marked collected.
    box->m_Control = engine::Ref<TreasureBoxControl>(this);
    box->group = scene.points[i].groupID;
    list_TreasureBoxs.emplace_back(box);
  }
}

void TreasureBoxControl::recycle(TreasureBox& treasureBox) {
  auto it = std::find_if(list_TreasureBoxs.begin(), list_TreasureBoxs.end(),
                         [&](const engine::Ref<TreasureBox>& ref) { return ref.get() == &treasureBox; });
  // A box is erased from the list when first recycled, so a second call for it ends here and marks
  // nothing.
  if (it == list_TreasureBoxs.end()) return;
  list_TreasureBoxs.erase(it);
  TreasureBoxBrithManage::SetTreasureBoxsState(treasureBox.pointID);
  // The collecting box still reads its own grade and group after this returns, so the destruction
  // must not take effect at once.
  engine::Destroy(&treasureBox.gameObject());
}

void TreasureBoxControl::SetBoxesActive(bool active) {
  for (const engine::Ref<TreasureBox>& ref : list_TreasureBoxs) {
    if (TreasureBox* box = ref.get()) box->gameObject().SetActive(active);
  }
}

void TreasureBoxControl::HideTreasureBoxs() { SetBoxesActive(false); }
void TreasureBoxControl::ShowTreasureBoxs() { SetBoxesActive(true); }

// Hidden boxes count too, as only null references are left out.
int TreasureBoxControl::LiveBoxCount() const {
  return static_cast<int>(std::count_if(list_TreasureBoxs.begin(), list_TreasureBoxs.end(),
                                        [](const engine::Ref<TreasureBox>& ref) { return ref.get() != nullptr; }));
}
