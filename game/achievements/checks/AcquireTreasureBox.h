/*
 * Adds one to the statistic for each collected-box event, whatever the event's arguments say about
 * the box.
 */
#pragma once
// Treasure boxes collected in the world.
#include "achievements/AchievementCheck.h"
#include "boxes/TreasureBoxManage.h"
#include "achievements/AchievementStatisicsRecord.h"

class AcquireTreasureBox : public AchievementCheck {
 public:
  void InitAwake() override {
    Listen(TreasureBoxManage::OnGetTreasureBox.Subscribe(this, &AcquireTreasureBox::OnGetBox));
  }

 private:
  void OnGetBox(TreasureBoxGrade, engine::vec3, int) { AchievementStatisicsRecord::AddAcquireTreasureBoxNum(1); }
};
