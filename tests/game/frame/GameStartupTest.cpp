/*
 * Tests how the managers' static state returns to its start. Each manager registers a reset under
 * a start-up step; ResetAll runs them in step order and leaves the state as in a fresh process,
 * while Restart goes on to read the save again. The tests check the order with their own resets,
 * then change state across many managers and reset it once, and finally compare what a restart
 * reloads with what it keeps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "achievements/AchievementHooks.h"
#include "achievements/AchievementStatisicsRecord.h"
#include "boxes/TreasureBoxManage.h"
#include "car/CarSetting.h"
#include "car/PlayerCarHandOver.h"
#include "data/Table_Car.h"
#include "game/frame/FrameFixture.h"
#include "minigames/SmallGameEvents.h"
#include "platform/HideFakeLoading.h"
#include "platform/MovieAdsManage.h"
#include "progress/DailyBonusManage.h"
#include "progress/PlayerCarEvents.h"
#include "progress/PlayerPossessData.h"
#include "world/CrashEvents.h"

namespace {
using Steps = std::vector<std::pair<GameStartupStep, std::function<void()>>>;

// Keeps the registered resets and puts them back afterwards, so that a test may replace them
// freely.
class GameStartupTest : public vtest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    savedResets_ = GameStartup::Resets();
  }
  void TearDown() override {
    // Resets put in by a test can hold references to its local variables, which are gone by now.
    // The saved ones go back before the base class tears down, so nothing can call the dead ones
    // after this.
    for (auto& [step, reset] : savedResets_) GameStartup::RegisterReset(step, reset);
    FrameTest::TearDown();
  }
  Steps savedResets_;
};

// A piece of game state a session changes, and how to see that it is back at its start.
struct StateCase {
  // The name is printed when a check fails, since the cases run in one loop and would otherwise
  // look alike.
  const char* name;
  std::function<void()> play;
  std::function<bool()> atStart;
};
}  // namespace

TEST_F(GameStartupTest, TheResetsRunInStartUpOrderWhateverOrderTheyWereRegisteredIn) {
  std::vector<int> order;
  // Registering replaces the reset of that step. The steps left alone still run their own resets,
  // but these do not write to the list, so only the four numbers appear.
  GameStartup::RegisterReset(GameStartupStep::CrashEvents, [&] { order.push_back(27); });
  GameStartup::RegisterReset(GameStartupStep::TimeManage, [&] { order.push_back(1); });
  GameStartup::RegisterReset(GameStartupStep::GarageManage, [&] { order.push_back(10); });
  GameStartup::RegisterReset(GameStartupStep::GlobalData, [&] { order.push_back(14); });
  GameStartup::ResetAll();
  EXPECT_EQ(order, (std::vector<int>{1, 10, 14, 27}));
}

TEST_F(GameStartupTest, AfterASessionTheOneResetBringsEveryManagerBackToAFreshStart) {
  // Each case pairs a change with a check that holds only at the start value. The plus sign before
  // some lambdas turns them into plain function pointers, the form these listeners are registered
  // in. New static state in a manager needs a case here, or a forgotten reset goes unnoticed.
  const StateCase cases[] = {
      {"wallet", [] { PlayerPossessData::AddMoneyNum(MoneyType::Gold, 500); },
       [] { return PlayerPossessData::GetMoneyNum(MoneyType::Gold) == 0; }},
      {"wallet listeners", [] { PlayerPossessData::RegisterOnMoneyChangeListener(+[] {}); },
       [] { return PlayerPossessData::OnMoneyChange.Empty(); }},
      {"selected car", [] { GameData::SetPlayerCarID(5); }, [] { return GameData::GetPlayerCarID() == 1; }},
      {"start-up ran", [] { GameDataSetting::ISGameDataSetting = true; },
       [] { return !GameDataSetting::ISGameDataSetting; }},
      {"level type", [] { GlobalData::SetGameLevelType(GameLevelType::Trial); },
       [] { return GlobalData::GetGameLevelType() == GameLevelType::Normal; }},
      {"anti-aliasing applied", [] { QuailtySet::isSetted = true; }, [] { return !QuailtySet::isSetted; }},
      {"clock correction", [] { TimeManage::differenceTime = 600; }, [] { return TimeManage::differenceTime == 0; }},
      {"tutorial", [] { TutorialManage::RecordTutorialPurchaseState(); },
       [] { return TutorialManage::GetTutorialOperationState() && TutorialManage::GetTutorialPurchaseState(); }},
      {"pause hub", [] { GameControl::RegisterOnPauseListener(+[] {}); }, [] { return GameControl::OnPauseGame.Empty(); }},
      {"car tables", [] { VantorData::Table_Car::Data_Car.emplace_back(); },
       [] { return VantorData::Table_Car::Data_Car.empty(); }},
      {"box inventory", [] { TreasureBoxManage::AddMyTreasureBox(TreasureBoxGrade::Green, engine::vec3(0.f), 1); },
       [] { return TreasureBoxManage::hasTreasureBoxNum == 0 && TreasureBoxManage::OnGetTreasureBox.Empty(); }},
      {"daily bonus window", [] { DailyBonusManage::IsRemindRewardState = true; },
       [] { return !DailyBonusManage::IsRemindRewardState; }},
      {"video pacing", [] { MovieAdsManage::firstPlayMovieAds = false; }, [] { return MovieAdsManage::firstPlayMovieAds; }},
      {"loading cover", [] { HideFakeLoading::IsHideFakeLoading = true; }, [] { return !HideFakeLoading::IsHideFakeLoading; }},
      {"statistics", [] { AchievementStatisicsRecord::maxSpeed = 180; },
       [] { return AchievementStatisicsRecord::maxSpeed == 0; }},
      {"achievement hooks", [] { AchievementHooks::OnTrialUseTrailer.Register(+[] {}); },
       [] { return AchievementHooks::OnTrialUseTrailer.Empty(); }},
      {"car purchases", [] { PlayerCarEvents::RegisterOnSuccessPurchaseCarListener(+[](int) {}); },
       [] { return PlayerCarEvents::OnSuccessPurchaseCar.Empty(); }},
      {"crashes", [] { CrashEvents::RegisterCrashListener(+[](CrashType, engine::vec3) {}); },
       [] { return CrashEvents::OnCrash.Empty(); }},
      {"mini-games", [] { SmallGameEvents::OnSmallGameComplete.Register(+[](SmallGameType, int) {}); },
       [] { return SmallGameEvents::OnSmallGameComplete.Empty(); }},
      {"car hand-over", [] { PlayerCarHandOver::OnPlayerCarHandOver.Register(+[](CarControl&) {}); },
       [] { return PlayerCarHandOver::OnPlayerCarHandOver.Empty(); }},
      {"car position reset", [] { CarSetting::RegisterOnResetPositionListener(+[] {}); },
       [] { return CarSetting::OnResetPosition.Empty(); }},
  };
  // The changes are made together before the single reset, so a reset that disturbs the state of a
  // manager already reset is noticed as well.
  for (const auto& c : cases) c.play();
  // ResetAll does not read the save: gold is 0 after it, whereas the restart in the next test
  // brings the saved amount back.
  GameStartup::ResetAll();
  for (const auto& c : cases) EXPECT_TRUE(c.atStart()) << c.name;
}

TEST_F(GameStartupTest, ARestartReadsTheSavedStateAgainAndKeepsTheNativeSide) {
  vtest::FakeNative& native = UseFakeNative();
  // Start-up has to run once before the changes, as in a real session, so that the restart has
  // something to repeat.
  GameDataSetting::RunOnce();
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 750);
  GameData::SetPlayerCarID(4);
  // Unlike ResetAll alone, this runs start-up again: the flag is set once more, and the 750 gold
  // and car 4 come back from the save.
  GameStartup::Restart();
  EXPECT_TRUE(GameDataSetting::ISGameDataSetting);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 750);
  EXPECT_EQ(GameData::GetPlayerCarID(), 4);
  // The address is compared, so a new native side of the same kind would not pass; the restart
  // must keep the very object that was plugged in.
  EXPECT_EQ(Platform::NativeSide(), &native);
}
