#pragma once
// The achievement registry: per achievement whether it is completed and whether its
// reward was collected (both saved at once), the completion tests of the statistics,
// and the reward payout.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "achievements/AchievementState.h"
#include "data/AchievementData.h"
#include "engine/core/Event.h"

class AchievementManage {
 public:
  static inline int AchievementCount = 50;
  static inline std::vector<int> AchievementCompleteState;  // index = id - 1; 1 = completed
  static inline std::vector<int> AchievementGetState;       // index = id - 1; 1 = reward collected
  static inline std::map<AchievementDetectType, int> mapDetect;  // detect type -> list index
  // Completion test per statistics type: (target, current) -> completed.
  static inline std::map<AchievementStatisticsType, std::function<bool(float, float)>> mapStatistics;
  // The current statistic of each type, as the achievement screens show it.
  static inline std::map<AchievementStatisticsType, std::function<int()>> mapStatisticsStatus;
  // Raised with the achievement id when one completes during a drive; the UI effect layer
  // shows its pop-up.
  static inline engine::Event<int> OnShowAchievement;

  // Start-up step 9, after the tables.
  static void Init();
  static bool CheckDetectCompleteState(AchievementDetectType detectType);
  // True when every statistics achievement of the type is completed (also when none).
  static bool CheckStatisticsCompleteState(AchievementStatisticsType statisticsType);
  static void RecordAchievementDetect(AchievementDetectType detectType);
  static void RecordAchievementStatistics(AchievementStatisticsType statisticsType, float currentValue);
  static void GetAchievementReward(int achievementID);
  static int GetAchievementStatus(int achievementID);
  static AchievementState GetAchievementState(int achievementID);
  static bool CheckNewAchievementCompleteState();

  template <class... A> static void RegisterOnShowAchievementListener(A&&... a) { OnShowAchievement.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterOnShowAchievementListener(A&&... a) { OnShowAchievement.UnRegister(std::forward<A>(a)...); }

  static void Reset();

 private:
  static void FillStatisticsMaps();
  static void ShowAchievement(int achievementID);
  static bool StateConsistent();
};
