#pragma once
// Treasure boxes collected in the world.
#include "achievements/AchievementCheck.h"
#include "boxes/TreasureBoxManage.h"
#include "achievements/AchievementStatisicsRecord.h"

class AcquireTreasureBox : public AchievementCheck {
 public:
  void InitAwake() override { TreasureBoxManage::RegisterOnGetTreasureBoxListener(this, &AcquireTreasureBox::OnGetBox); }

 protected:
  void RemoveListeners() override { TreasureBoxManage::UnRegisterOnGetTreasureBoxListener(this, &AcquireTreasureBox::OnGetBox); }

 private:
  void OnGetBox(TreasureBoxGrade, engine::vec3, int) { AchievementStatisicsRecord::AddAcquireTreasureBoxNum(1); }
};
