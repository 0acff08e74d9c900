#pragma once
// Achievement tests: a small achievement table with every detect feat and a few
// statistics targets, loaded into a fresh registry.
#include <string>

#include "achievements/AchievementManage.h"
#include "achievements/AchievementStatisicsRecord.h"
#include "data/AchievementData.h"
#include "frame/GlobalData.h"
#include "support/RewardsFixture.h"

namespace vtest {

class AchievementTest : public RewardsTest {
 protected:
  // Ids 1..10: the ten detect feats in type order. Then statistics (type, target):
  // 11 MaxSpeed 150 (2 points of car 3), 12 MaxSpeed 200 (3 Power points),
  // 13 DrivingTime 1 h, 14 CompleteTrial 3, 15 StayAirTime 3, 16 AcquireTreasureBox 2,
  // 17 CloseAssist_120KMP_Time 5, 18 HitFireHydrant 1, 19 GoldNum 1000, 20 PossessCarNumber 2,
  // 21 PowerUpgrade 1, 22 InTrialUseTrailer 1 (nothing watches street lights). Detect feats pay 500 gold, CompleteTeaching 10 diamonds.
  static std::string Table() {
    std::string text = "id,name,info,stat,target,gift,money,num,car,points,tech,techPoints\n";
    for (int d = 1; d <= 10; ++d) {
      text += std::to_string(d) + ",Feat " + std::to_string(d) + ",x,0," + std::to_string(d) +
              (d == 3 ? ",1,2,10,0,0,0,0\n" : ",1,1,500,0,0,0,0\n");
    }
    text +=
        "11,Fast,x,2,150,2,0,0,3,2,0,0\n"
        "12,Faster,x,2,200,3,0,0,0,0,1,3\n"
        "13,Hour,x,16,1,1,1,100,0,0,0,0\n"
        "14,Trials,x,13,3,1,1,100,0,0,0,0\n"
        "15,Air,x,1,3,1,1,100,0,0,0,0\n"
        "16,Boxes,x,8,2,1,1,100,0,0,0,0\n"
        "17,NoAssist,x,10,5,1,1,100,0,0,0,0\n"
        "18,Hydrant,x,3,1,1,1,100,0,0,0,0\n"
        "19,Rich,x,9,1000,1,1,100,0,0,0,0\n"
        "20,Collector,x,15,2,1,1,100,0,0,0,0\n"
        "21,Tuner,x,5,1,1,1,100,0,0,0,0\n"
        "22,Towed,x,14,1,1,1,100,0,0,0,0\n";
    return text;
  }
  void SetUp() override {
    RewardsTest::SetUp();
    AchievementData::LoadData(Table());
    AchievementManage::Init();
    GlobalData::SetSceneType(SceneType::City);
    AchievementManage::RegisterOnShowAchievementListener(engine::ListenerKey(this, 1), [this](int id) { popups.push_back(id); });
  }
  void RestartAchievements() {
    RestartRewards();
    AchievementData::LoadData(Table());
    AchievementManage::Init();
  }
  static bool Completed(int id) { return AchievementManage::AchievementCompleteState[id - 1] == 1; }
  std::vector<int> popups;
};

}  // namespace vtest
