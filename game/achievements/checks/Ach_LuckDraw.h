#pragma once
// The first draw on the daily-gift wheel.
#include "achievements/AchievementCheck.h"
#include "progress/DailyGiftManage.h"

class Ach_LuckDraw : public AchievementCheck {
 public:
  void InitAwake() override { Listen(DailyGiftManage::OnDrawDailyGift.Subscribe(this, &Ach_LuckDraw::OnDraw)); }

 private:
  void OnDraw(int) { RecordAndLeave(AchievementDetectType::FirstLuckdraw); }
};
