#pragma once
// The player's treasure boxes after collection: an inventory of 5 slots and one opening
// slot in which a single box waits out its opening time (game-time seconds of
// TimeManage::GetServerTime, so a box keeps opening while the game is closed). Every
// change is saved at once.
#include <array>
#include <cstdint>
#include <utility>

#include "boxes/TreasureBoxStruct.h"
#include "engine/core/Event.h"
#include "engine/math/Mathf.h"

class TreasureBoxManage {
 public:
  static constexpr TreasureBoxGrade NoBox = TreasureBoxGrade::None;

  static inline std::int64_t GreenTreasureBoxTime = 1800;   // seconds (30 min)
  static inline std::int64_t YellowTreasureBoxTime = 14400;  // seconds (4 h)
  static inline std::int64_t RedTreasureBoxTime = 28800;     // seconds (8 h)
  static constexpr std::int64_t TutorialTreasureBoxTime = 3;  // seconds, while the driving tutorial runs

  static inline int currentTreasureBoxGrade = 0;
  static inline std::int64_t openingBoxStartTime = 0;  // game-time second the box entered the slot, moved back by skips
  static inline bool IsCurrentTreasureBoxState = false;  // ready to open; recomputed by the first query after a restart
  static inline TreasureBoxStruct currentTreasureBox{TreasureBoxGrade::Red};
  static constexpr int Length = 5;
  static inline int hasTreasureBoxNum = 0;  // 0..Length
  static inline std::array<int, Length> m_treasureBoxGrades{};
  static inline std::array<TreasureBoxStruct, Length> m_treasureBoxs{};

  static inline engine::VoidEvent ChangeTreasureBoxNum;
  // (grade, world position, group id) of a box collected in the world.
  static inline engine::Event<TreasureBoxGrade, engine::vec3, int> OnGetTreasureBox;
  static inline engine::Event<TreasureBoxGrade> OnOpenTreasureBox;

  static void Init();
  static bool IsFullMyreasureBox() { return hasTreasureBoxNum >= Length; }
  static void AddMyTreasureBox(TreasureBoxGrade grade, engine::vec3 position, int group);
  static void ReduceMyTreasureBox(int _index);
  static void SetCurrentTreasureBox(TreasureBoxGrade grade);
  // Moves the box of inventory slot k into the empty opening slot. False (nothing
  // changes) for an empty slot, a bad index or an occupied opening slot.
  static bool MoveTreasureBoxToOpening(int k);
  static bool HasCurrentTreasureBox() { return currentTreasureBox.grade != NoBox; }
  static std::int64_t GetOpeningDuration(TreasureBoxGrade grade);
  // Seconds left (may be negative on the call that finds the box ready).
  static std::int64_t GetTreasureBoxRemainTime();
  static std::int64_t GetTutorialTreasureBoxRemainTime();
  static void ReduceTreasureBoxTime(std::int64_t reduceTime);
  // Opens the ready box: draws and pays its gifts, empties the slot. Returns the grade
  // opened, or no grade when the slot was empty.
  static TreasureBoxGrade OpenCurrentTreasureBox();
  static void OpenPayTreasureBox();
  // The paid tab's purchase: with enough diamonds takes the price and opens the paid box
  // (true); with too few nothing changes and the screen offers the shop (false).
  static bool BuyPayTreasureBox();
  static void SaveMyTreasureBoxData();

  template <class... A> static void RegisterChangeTreasureBoxNumListener(A&&... a) { ChangeTreasureBoxNum.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterChangeTreasureBoxNumListener(A&&... a) { ChangeTreasureBoxNum.UnRegister(std::forward<A>(a)...); }
  template <class... A> static void RegisterOnGetTreasureBoxListener(A&&... a) { OnGetTreasureBox.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterOnGetTreasureBoxListener(A&&... a) { OnGetTreasureBox.UnRegister(std::forward<A>(a)...); }
  template <class... A> static void RegisterOnOpenTreasureBoxListener(A&&... a) { OnOpenTreasureBox.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterOnOpenTreasureBoxListener(A&&... a) { OnOpenTreasureBox.UnRegister(std::forward<A>(a)...); }

  // Back to the process-start state (tests); listeners are kept.
  static void Reset();

 private:
  static void SetSlot(int index, TreasureBoxGrade grade);
  static std::int64_t RemainAfter(std::int64_t duration);
};
