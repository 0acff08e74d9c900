#pragma once
// The daily gift: ten gifts a day, drawn from the gift table's three pools at the first
// start of a game day and handed out one at a time on the prize wheel. Each draw becomes
// available after a stretch of unpaused driving (counted by the driving HUD). Every draw
// is saved at once, so a restart keeps the day's state.
#include <array>
#include <utility>
#include <vector>

#include "data/Table_DailyGift.h"
#include "engine/core/Event.h"

class DailyGiftManage {
 public:
  static constexpr int SmallGiftOptionCount = 7;   // table rows 0..6
  static constexpr int MiddleGiftOptionCount = 9;  // rows 7..15
  static constexpr int LargeGiftOptionCount = 7;   // rows 16..22
  static constexpr int DailyGiftCount = 10;        // slots 0-5 small, 6-8 middle, 9 large
  static inline int currentOpenGiftCount = 0;      // gifts drawn today, 0..10
  // Seconds of unpaused driving before gift number currentOpenGiftCount + 1.
  static inline constexpr std::array<int, DailyGiftCount> waitOpenGiftTimes = {60, 90, 150, 180, 180,
                                                                               180, 180, 180, 180, 180};
  static inline bool DailyGiftEnableState = false;  // a draw is available now
  static inline std::array<int, DailyGiftCount> ToDay_DailyGiftOfListIndex{};
  static inline std::array<VantorData::DailyGiftStruct, DailyGiftCount> ToDay_DailyGifts{};
  static inline std::array<int, DailyGiftCount> ToDay_DailyGiftGetState{};
  static inline std::array<int, DailyGiftCount> ToDay_DailyGiftIndexs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  static inline constexpr std::array<int, DailyGiftCount> DailyGiftsProbability = {10, 10, 10, 10, 10,
                                                                                   10, 13, 13, 13, 1};
  // Raised with the wheel position after every draw (the draw button was pressed).
  static inline engine::Event<int> OnDrawDailyGift;

  static void Init();
  static void ProduceNewDailyGift();
  static void SaveData();
  // Draws one of today's undrawn gifts by weight, pays it and returns its wheel
  // position; -1 (nothing drawn) when all ten are drawn or the table is unusable.
  static int GetTheTimeDailyGift();
  static void GetDailyGiftReward(int index);
  static const VantorData::DailyGiftStruct& MyToDay_DailyGifts(int index);
  static bool MyToDay_DailyGiftGetState(int index);
  static int GetCurrentWaitOpenGiftTime();
  static void EnableDailyGiftState();
  static void DisableDailyGiftState();
  static bool GetDailyGiftEnableState() { return DailyGiftEnableState; }
  static bool IsOpenAllDailyGift() { return currentOpenGiftCount >= DailyGiftCount; }

  template <class... A> static void RegisterOnDrawDailyGiftListener(A&&... a) { OnDrawDailyGift.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterOnDrawDailyGiftListener(A&&... a) { OnDrawDailyGift.UnRegister(std::forward<A>(a)...); }

  static void Reset();

 private:
  static bool TableUsable();
  static int DrawRow(int slot);
  static void RestoreData();
  static int SlotOfPosition(int position);
};
