#pragma once
// One achievement: a one-off feat (Detect) or a statistic reaching a target (Statistics),
// and the reward it pays.
#include <string>

#include "data/GameEnums.h"

struct AchievementStruct {
  int achievementID = 0;  // = its line in the table, 1..50
  std::string achievementName;
  std::string describeInfo;
  AchievementType achievementType = AchievementType::Detect;
  AchievementDetectType detectType = AchievementDetectType::None;
  AchievementStatisticsType statisticsType = AchievementStatisticsType::None;
  float targetValue = 0;  // whole numbers; DrivingTime in hours
  GiftType giftType = GiftType::CarPoint;
  MoneyType moneyType = static_cast<MoneyType>(0);
  int moneyNum = 0;
  int carType = 0;  // car id whose car points are paid
  int carTypePoints = 0;
  TechnologyPointType technologyPointType = TechnologyPointType::Power;
  int technologyPoints = 0;
};
