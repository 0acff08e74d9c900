/*
 * Checks the inventory of five box slots, the separate opening slot and the wait before a box may
 * be opened. A box goes into a free slot, moves to the opening slot, which starts its wait, and is
 * paid out by OpenCurrentTreasureBox. The state is static and also saved in PlayerPrefs, so a
 * restart means reopening the save and running Init again. The tests ask for the remaining time
 * before they expect the ready flag to be true.
 */
#include <gtest/gtest.h>

#include "boxes/TreasureBoxManage.h"
#include "boxes/TreasureBoxOpenManage.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/RewardsFixture.h"
#include "tutorial/TutorialManage.h"

using engine::PlayerPrefs;
using G = TreasureBoxGrade;

namespace {
class TreasureBoxManageTest : public vtest::RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    TimeManage::Init();
    TreasureBoxManage::Init();
  }
  // A restart: the save is reopened and the inventory is loaded again.
  void RestartBoxes() {
    RestartRewards();
    TreasureBoxManage::Init();
  }
  // Copies the grades as plain numbers, where 0 is an empty slot, 1 Green, 2 Yellow and 3 Red.
  static std::vector<int> Slots() {
    return {TreasureBoxManage::m_treasureBoxGrades.begin(), TreasureBoxManage::m_treasureBoxGrades.end()};
  }
};

TEST_F(TreasureBoxManageTest, CollectedBoxesFillTheLowestFreeSlotAndTheInventoryHoldsFive) {
  int changes = 0;
  std::vector<std::tuple<G, engine::vec3, int>> collected;
  TreasureBoxManage::RegisterChangeTreasureBoxNumListener(engine::ListenerKey(this, 1), [&] { ++changes; });
  TreasureBoxManage::RegisterOnGetTreasureBoxListener(engine::ListenerKey(this, 2),
                                                      [&](G g, engine::vec3 p, int group) { collected.emplace_back(g, p, group); });
  const G grades[] = {G::Green, G::Yellow, G::Red, G::Green, G::Yellow};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(TreasureBoxManage::IsFullMyreasureBox());
    TreasureBoxManage::AddMyTreasureBox(grades[i], engine::vec3(i, 0, 0), 7);
  }
  EXPECT_TRUE(TreasureBoxManage::IsFullMyreasureBox());
  EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 3, 1, 2}));
  EXPECT_EQ(changes, 5);
  ASSERT_EQ(collected.size(), 5u);
  EXPECT_EQ(collected[2], std::make_tuple(G::Red, engine::vec3(2, 0, 0), 7));

  // Leaves a gap in the middle: the slots become 1, 2, 0, 1, 2. The Green box added next has to
  // fill slot 2, as the boxes behind it do not move up.
  ASSERT_TRUE(TreasureBoxManage::MoveTreasureBoxToOpening(2));
  EXPECT_EQ(TreasureBoxManage::currentTreasureBox.grade, G::Red);
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 4);
  TreasureBoxManage::AddMyTreasureBox(G::Green, {}, 1);
  EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 1, 1, 2}));

  // Everything is on disk: a restart finds the same inventory and opening slot.
  RestartBoxes();
  EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 1, 1, 2}));
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 5);
  // The Red box in the opening slot is saved apart from the five slots and does not count towards
  // hasTreasureBoxNum.
  EXPECT_EQ(TreasureBoxManage::currentTreasureBoxGrade, 3);
}

TEST_F(TreasureBoxManageTest, AFullInventoryStoresNothingAndKeepsItsCountAtFive) {
  // The sixth call finds no free slot and must not raise the count to 6.
  for (int i = 0; i < 6; ++i) TreasureBoxManage::AddMyTreasureBox(G::Green, {}, 1);
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 5);
  TreasureBoxManage::AddMyTreasureBox(G::None, {}, 1);
  // Valid slots are 0 to 4, so -1 and 5 are the nearest numbers outside.
  TreasureBoxManage::ReduceMyTreasureBox(-1);
  TreasureBoxManage::ReduceMyTreasureBox(5);
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 5);
}

TEST_F(TreasureBoxManageTest, MovingAnEmptySlotOrIntoAnOccupiedOpeningSlotDoesNothing) {
  TreasureBoxManage::AddMyTreasureBox(G::Yellow, {}, 1);
  // Slot 3 exists but is empty, while 9 is no slot at all; both are refused.
  EXPECT_FALSE(TreasureBoxManage::MoveTreasureBoxToOpening(3));
  EXPECT_FALSE(TreasureBoxManage::MoveTreasureBoxToOpening(9));
  TreasureBoxManage::AddMyTreasureBox(G::Red, {}, 1);
  ASSERT_TRUE(TreasureBoxManage::MoveTreasureBoxToOpening(0));
  // The Yellow box is still in the opening slot, so the Red one has to stay in slot 1 and nothing
  // is overwritten.
  EXPECT_FALSE(TreasureBoxManage::MoveTreasureBoxToOpening(1));
  EXPECT_EQ(TreasureBoxManage::currentTreasureBox.grade, G::Yellow);
  EXPECT_EQ(TreasureBoxManage::m_treasureBoxs[1].grade, G::Red);
}

struct OpeningCase {
  G grade;
  std::int64_t seconds;
};
// Takes the set-up and helpers from the inventory fixture and adds one grade with its wait as the
// parameter.
class TreasureBoxOpeningTime : public TreasureBoxManageTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(TreasureBoxOpeningTime, ABoxIsReadyAfterItsGradesWaitAlsoAcrossRestarts) {
  TutorialManage::RecordTutorialOperationState();
  TreasureBoxManage::AddMyTreasureBox(GetParam().grade, {}, 1);
  ASSERT_TRUE(TreasureBoxManage::MoveTreasureBoxToOpening(0));
  // The wait is passed in three steps that add up exactly, also for an odd number: for Green 900 +
  // 899 + 1 = 1800 s. The restarts in between show that the remaining time follows from saved data
  // and not from a counter in memory.
  Advance(GetParam().seconds / 2);
  RestartBoxes();  // the game was closed and opened again half way
  EXPECT_EQ(TreasureBoxManage::GetTreasureBoxRemainTime(), GetParam().seconds - GetParam().seconds / 2);
  Advance(GetParam().seconds - GetParam().seconds / 2 - 1);
  RestartBoxes();
  EXPECT_EQ(TreasureBoxManage::GetTreasureBoxRemainTime(), 1);
  EXPECT_FALSE(TreasureBoxManage::IsCurrentTreasureBoxState);
  Advance(1);
  EXPECT_EQ(TreasureBoxManage::GetTreasureBoxRemainTime(), 0);
  EXPECT_TRUE(TreasureBoxManage::IsCurrentTreasureBoxState);
}

// In hours, the waits are 0.5 for Green, 4 for Yellow and 8 for Red.
INSTANTIATE_TEST_SUITE_P(Grades, TreasureBoxOpeningTime,
                         ::testing::Values(OpeningCase{G::Green, 1800}, OpeningCase{G::Yellow, 14400},
                                           OpeningCase{G::Red, 28800}));

TEST_F(TreasureBoxManageTest, ANewBoxStartsItsWaitEvenAfterAQueryOnTheEmptySlot) {
  TreasureBoxManage::Init();
  TreasureBoxManage::currentTreasureBox.grade = G::None;
  // The result is dropped on purpose; what matters is the ready state that the query may leave
  // behind.
  TreasureBoxManage::GetTreasureBoxRemainTime();  // an empty slot reads as ready
  TreasureBoxManage::AddMyTreasureBox(G::Green, {}, 1);
  ASSERT_TRUE(TreasureBoxManage::MoveTreasureBoxToOpening(0));
  // Read before the time is asked for again, so the move itself has to clear the flag.
  EXPECT_FALSE(TreasureBoxManage::IsCurrentTreasureBoxState);
  EXPECT_EQ(TreasureBoxManage::GetTreasureBoxRemainTime(), 1800);
}

TEST_F(TreasureBoxManageTest, DuringTheDrivingTutorialEveryBoxIsReadyAfterThreeSeconds) {
  // Red has the longest normal wait, 28800 s, so being ready after 2 + 1 = 3 s can only come from
  // the tutorial's own wait.
  TreasureBoxManage::AddMyTreasureBox(G::Red, {}, 1);
  ASSERT_TRUE(TreasureBoxManage::MoveTreasureBoxToOpening(0));
  Advance(2);
  EXPECT_EQ(TreasureBoxManage::GetTutorialTreasureBoxRemainTime(), 1);
  Advance(1);
  EXPECT_EQ(TreasureBoxManage::GetTutorialTreasureBoxRemainTime(), 0);
  EXPECT_TRUE(TreasureBoxManage::IsCurrentTreasureBoxState);
}

TEST_F(TreasureBoxManageTest, OpeningPaysTheGiftsEmptiesTheSlotAndRaisesTheEventOnce) {
  std::vector<G> opened;
  TreasureBoxManage::RegisterOnOpenTreasureBoxListener(engine::ListenerKey(this, 1), [&](G g) { opened.push_back(g); });
  TreasureBoxManage::AddMyTreasureBox(G::Yellow, {}, 1);
  TreasureBoxManage::AddMyTreasureBox(G::Green, {}, 1);
  ASSERT_TRUE(TreasureBoxManage::MoveTreasureBoxToOpening(0));
  Advance(14400);
  // Brings the ready state up to date before the box is opened.
  ASSERT_LE(TreasureBoxManage::GetTreasureBoxRemainTime(), 0);

  EXPECT_EQ(TreasureBoxManage::OpenCurrentTreasureBox(), G::Yellow);
  EXPECT_EQ(opened, std::vector<G>{G::Yellow});
  EXPECT_EQ(TreasureBoxOpenManage::GetListTreasureBoxGifts().size(), 9u);
  // The gifts are drawn, so the test adds both currencies and does not expect a certain one.
  EXPECT_GT(PlayerPossessData::GetMoneyNum(MoneyType::Gold) + PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
  EXPECT_FALSE(TreasureBoxManage::HasCurrentTreasureBox());
  EXPECT_FALSE(TreasureBoxManage::IsCurrentTreasureBoxState);
  EXPECT_EQ(PlayerPrefs::GetInt("CURRENTTREASUREBOXGRADE", -1), 0);
  // The Green box is still in slot 1, as emptying slot 0 did not shift it.
  EXPECT_TRUE(TreasureBoxManage::MoveTreasureBoxToOpening(1));  // the next box moves in right away

  // The Green box now fills the opening slot, so both the box and its grade number are cleared to
  // make the slot empty again.
  TreasureBoxManage::currentTreasureBox.grade = G::None;
  TreasureBoxManage::currentTreasureBoxGrade = 0;
  EXPECT_EQ(TreasureBoxManage::OpenCurrentTreasureBox(), G::None);  // nothing to open
  // Still only the Yellow box: opening an empty slot raises no event.
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(TreasureBoxManageTest, ForeignSavedValuesAreLoggedAndReadAsEmptySlotsAndTheCurrentTime) {
  // Slot keys count from 0, unlike the keys of the map points: the 9 belongs to slot 1 and the
  // valid 2 to slot 3, which is the only box that survives.
  PlayerPrefs::SetInt("M_TREASUREBOXGRADES1", 9);
  PlayerPrefs::SetInt("M_TREASUREBOXGRADES3", 2);
  PlayerPrefs::SetInt("CURRENTTREASUREBOXGRADE", -4);
  PlayerPrefs::SetString("OPENINGBOXSTARTTIME", "soon");
  // Has to exist before Init, since the warnings are logged while the save is read.
  engine::Debug::Capture capture;
  TreasureBoxManage::Init();
  EXPECT_TRUE(capture.Contains("M_TREASUREBOXGRADES1", engine::LogLevel::Warning));
  EXPECT_TRUE(capture.Contains("OPENINGBOXSTARTTIME", engine::LogLevel::Warning));
  EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 2, 0}));
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 1);
  EXPECT_FALSE(TreasureBoxManage::HasCurrentTreasureBox());
  // The unreadable start time falls back to the present.
  EXPECT_EQ(TreasureBoxManage::openingBoxStartTime, TimeManage::GetServerTime());
}

}  // namespace

TEST_F(TreasureBoxManageTest, TakingFromAnEmptySlotLeavesTheCountOfHeldBoxes) {
  TreasureBoxManage::AddMyTreasureBox(G::Green, {}, 1);
  TreasureBoxManage::AddMyTreasureBox(G::Red, {}, 1);
  // Slot 3 was never filled, and slot 0 is empty by the second of the two calls below. Only one of
  // the three calls removes a box, so the count goes from 2 to 1; lowering it on each call would
  // end at -1.
  TreasureBoxManage::ReduceMyTreasureBox(3);
  TreasureBoxManage::ReduceMyTreasureBox(0);
  TreasureBoxManage::ReduceMyTreasureBox(0);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 3, 0, 0, 0}));
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 1);
}
