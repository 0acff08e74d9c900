#pragma once
// The per-scene box spawner of a driving scene. Once the driving tutorial is completed it
// places a box from the grade's template at every point of the current scene whose box
// is present today, and takes collected boxes out of the scene.
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/Coroutine.h"
#include "engine/resources/Resources.h"
#include "frame/Singleton.h"

class TreasureBox;

class TreasureBoxControl : public Singleton<TreasureBoxControl> {
 public:
  static inline const std::string PrefabGreen = "Prefabs/TreasureBox/TreasureBoxGreen";
  static inline const std::string PrefabYellow = "Prefabs/TreasureBox/TreasureBoxYellow";
  static inline const std::string PrefabRed = "Prefabs/TreasureBox/TreasureBoxRed";

  std::vector<engine::Ref<TreasureBox>> list_TreasureBoxs;
  // Box templates; the registered box prefabs unless the scene sets others.
  const engine::Prefab* treasureBoxGreen = nullptr;
  const engine::Prefab* treasureBoxYellow = nullptr;
  const engine::Prefab* treasureBoxRed = nullptr;

  void Start() override;
  // Removes a collected box from the scene and marks its point collected for the day. A
  // box that is not in the list is left alone.
  void recycle(TreasureBox& treasureBox);
  void HideTreasureBoxs();
  void ShowTreasureBoxs();
  int LiveBoxCount() const;

 protected:
  void InitOnAwake() override;

 private:
  engine::Coroutine SpawnTreasureBoxs();
  void CreateTreasureBoxs();
  const engine::Prefab* TemplateOf(TreasureBoxGrade grade) const;
  void SetBoxesActive(bool active);
};
