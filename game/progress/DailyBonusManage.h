#pragma once
// The daily bonus: one reward per game day in a cycle of seven. The claim counter lives
// in the bridge (Platform::GetBonusCount / SetBonusCount, on server time); this class
// defines the rewards and pays them.
#include <array>
#include <utility>

#include "engine/core/Event.h"
#include "progress/DailyBonusStruct.h"

class DailyBonusManage {
 public:
  static constexpr int DailyBonusCount = 7;
  static inline constexpr std::array<int, DailyBonusCount> DailyBonusValues = {150, 150, 500, 750, 1500, 2500, 5};
  static inline std::array<DailyBonusStruct, DailyBonusCount> Data_DailyBonus{};
  static inline bool IsRemindRewardState = false;  // window already opened by itself in this process
  static inline engine::Event<int> OnGetDailyBonusReward;  // day 1..7, after the payout

  static void Init();
  static const DailyBonusStruct& GetDailyBonusData(int dailyBonusIndex);
  static void GetDailyBonusReward(int dailyBonusIndex);
  // Pays today's day when it can be claimed and records the claim. Returns the day paid,
  // or 0 when today's bonus was already claimed or there is no server time.
  static int ClaimTodayBonus();
  static void RecordRemindRewardState() { IsRemindRewardState = true; }
  static bool GetRemindRewardState() { return IsRemindRewardState; }

  template <class... A> static void RegisterOnGetDailyBonusRewardListener(A&&... a) { OnGetDailyBonusReward.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterOnGetDailyBonusRewardListener(A&&... a) { OnGetDailyBonusReward.UnRegister(std::forward<A>(a)...); }

  static void Reset();
};
