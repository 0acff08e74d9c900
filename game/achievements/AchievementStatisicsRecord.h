#pragma once
// The 16 saved statistics that the statistics achievements are judged on. Every update
// applies its rule (add a positive amount, or keep the maximum), saves the value at once
// and, while some achievement of its type is still open, hands the new value to the
// registry.
#include "data/GameEnums.h"

class AchievementStatisicsRecord {
 public:
  static inline int stayAirTime = 0;              // longest airborne time, whole seconds
  static inline int maxSpeed = 0;                 // top speed, whole km/h
  static inline int hitFireHydrantNum = 0;
  static inline int hitTelegraphPoleNum = 0;      // street lights hit
  static inline int powerUpgradeNum = 0;
  static inline int controlUpgradeNum = 0;
  static inline int brakeUpgradeNum = 0;
  static inline int acquireTreasureBoxNum = 0;
  static inline int achievementGoldNum = 0;       // highest gold balance seen
  static inline int closeAssist_120KMP_Time = 0;  // longest time >= 120 km/h with all assists off, whole seconds
  static inline int completeDestrutionNum = 0;    // distinct Destruction levels completed
  static inline int completeSafeDrivingNum = 0;
  static inline int completeTrialNum = 0;
  static inline int inTrialUseTrailerNum = 0;
  static inline int possessCarNumber = 1;         // a new player owns one car
  static inline int drivingTime = 0;              // seconds

  static void Init();
  static void RecordAchievement(AchievementStatisticsType statisticsType, int currentValue);

  static void SetStayAirTime(float seconds);
  static void SetMaxSpeed(float kmh);
  static void AddHitFireHydrantNum(int add);
  static void AddHitTelegraphPoleNum(int add);
  static void AddPowerUpgradeNum(int add);
  static void AddControlUpgradeNum(int add);
  static void AddBrakeUpgradeNum(int add);
  static void AddAcquireTreasureBoxNum(int add);
  static void SetAchievementGoldNum(int gold);
  static void setCloseAssist_120KMP_Time(int seconds);
  static void AddCompleteDestrutionNum();
  static void AddCompleteSafeDrivingNum();
  static void AddCompleteTrialNum();
  static void AddInTrialUseTrailerNum(int add);
  static void AddPossessCarNumber(int add);
  static void AddDrivingTime(int seconds);

  static int GetStayAirTime() { return stayAirTime; }
  static int GetMaxSpeed() { return maxSpeed; }
  static int GetHitFireHydrantNum() { return hitFireHydrantNum; }
  static int GetHitTelegraphPoleNum() { return hitTelegraphPoleNum; }
  static int GetPowerUpgradeNum() { return powerUpgradeNum; }
  static int GetControlUpgradeNum() { return controlUpgradeNum; }
  static int GetBrakeUpgradeNum() { return brakeUpgradeNum; }
  static int GetAcquireTreasureBoxNum() { return acquireTreasureBoxNum; }
  static int GetAchievementGoldNum() { return achievementGoldNum; }
  static int GetCloseAssist_120KMP_Time() { return closeAssist_120KMP_Time; }
  static int GetCompleteDestrutionNum() { return completeDestrutionNum; }
  static int GetCompleteSafeDrivingNum() { return completeSafeDrivingNum; }
  static int GetCompleteTrialNum() { return completeTrialNum; }
  static int GetInTrialUseTrailerNum() { return inTrialUseTrailerNum; }
  static int GetPossessCarNumber() { return possessCarNumber; }
  static int GetDrivingTime() { return drivingTime / 3600; }  // whole hours

  static void Reset();

 private:
  static void Add(AchievementStatisticsType type, int add);
  static void Max(AchievementStatisticsType type, int value);
  static void Store(AchievementStatisticsType type, int value);
};
