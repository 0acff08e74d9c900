// The rules of the three mini-games through the run flow, on a scene without cars: who
// wins and what it pays, the best results kept in the save, retry and leave, the clock.
#include <gtest/gtest.h>

#include "SmallGameFixture.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameControl.h"
#include "frame/GlobalData.h"
#include "minigames/DestructionBoxTrigger.h"
#include "minigames/DestructionBoxs.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEntity.h"
#include "minigames/SmallGameEntrance.h"
#include "minigames/SmallGameEvents.h"
#include "minigames/SmallGameFlow.h"
#include "progress/PlayerPossessData.h"

namespace {
using vtest::SmallGameFixture;
using Rules = SmallGameFixture;

int Gold() { return PlayerPossessData::GetMoneyNum(MoneyType::Gold); }

// Ends the running run the way its type ends: the Destruction clock runs out, the others
// cross the finish line (a SafeDriving run whose hits are used up ends by its clock).
void EndRun(SmallGameType type) {
  // Reads the hits left in the current run, so hits must be added before this is called. With 9
  // hits a SafeDriving run still crosses the line; with 10 nothing remains and it takes this
  // branch. The 61 s step goes just past the 60 s Destruction clock.
  if (type == SmallGameType::Destruction || SmallGameControl::GetRemainToHitTimes() == 0) {
    SmallGameFlow::Tick(61.f);
  } else {
    SmallGameFlow::Tick(75.5f);
    SmallGameFlow::OnSettlement();
  }
}

// The table sits on both sides of each limit. Destruction needs 30 boxes and pays 1000 gold for
// each, so 30 gives 30000 and 29 gives nothing. SafeDriving still wins its flat 1000 with 9 hits
// and loses with 10, while a Trial with 3 hits wins all the same.
TEST_F(Rules, EachRuleSetWinsAndLosesByItsTable) {
  struct Case {
    SmallGameType type;
    int boxes, hits;
    bool won;
    int gold;
  };
  const Case cases[] = {
      {SmallGameType::Destruction, 35, 0, true, 35000}, {SmallGameType::Destruction, 30, 0, true, 30000},
      {SmallGameType::Destruction, 29, 0, false, 0},    {SmallGameType::Trial, 0, 3, true, 1000},
      {SmallGameType::SafeDriving, 0, 9, true, 1000},   {SmallGameType::SafeDriving, 0, 10, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)) + " boxes " + std::to_string(c.boxes) + " hits " +
                 std::to_string(c.hits));
    SmallGameIndivid* individ = c.type == SmallGameType::Destruction ? destruction
                                : c.type == SmallGameType::Trial     ? trial
                                                                     : safeDriving;
    // Declared inside the loop, so the count starts at zero for each case, and subscribed before
    // the run starts so that a completion cannot be missed.
    int completes = 0;
    auto token = SmallGameEvents::OnSmallGameComplete.Subscribe(engine::ListenerKey(this, 1),
                                                              [&](SmallGameType, int) { ++completes; });
    const int before = Gold();
    EnterAndBegin(*individ);
    // The score is added directly because the course has only three crates, far fewer than the 30
    // boxes a win takes.
    SmallGameControl::AddSmallGameCurrentScore(c.boxes);
    for (int i = 0; i < c.hits; ++i) SmallGameControl::AddToHitTimes();
    EndRun(c.type);
    // An ASSERT, because the result lines below mean nothing for a run that has not ended.
    ASSERT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Ended);
    EXPECT_EQ(SmallGameFlow::LastResult().won, c.won);
    EXPECT_EQ(SmallGameFlow::LastResult().reward, c.gold);
    EXPECT_EQ(Gold() - before, c.gold);
    EXPECT_EQ(completes, c.won ? 1 : 0);
    std::string error;
    // Leaving is part of the loop's contract as well: Enter refuses a second mini-game while one
    // is active, so the next case could not start without it.
    EXPECT_TRUE(SmallGameFlow::Leave(error)) << error;
  }
}

TEST_F(Rules, AWonRunPaysOnceHoweverOftenItsEndIsSignalled) {
  int completes = 0;
  auto token = SmallGameEvents::OnSmallGameComplete.Subscribe(engine::ListenerKey(this, 1),
                                                              [&](SmallGameType, int) { ++completes; });
  EnterAndBegin(*trial);
  // Taken after the start and before any end signal, so the differences below hold only what the
  // wins pay: 1000 for the first, 2000 in total after the retried one.
  const int before = Gold();
  SmallGameFlow::Tick(50.f);
  SmallGameFlow::OnSettlement();
  SmallGameFlow::OnSettlement();
  // Time that passes after the end must not end the run a second time either.
  SmallGameFlow::Tick(5.f);
  EXPECT_EQ(Gold() - before, 1000);
  EXPECT_EQ(completes, 1);
  // A retried run is a new run: winning it pays again.
  std::string error;
  ASSERT_TRUE(SmallGameFlow::Retry(error)) << error;
  SmallGameFlow::OnSettlement();
  EXPECT_EQ(Gold() - before, 2000);
  EXPECT_EQ(completes, 2);
}

TEST_F(Rules, BestsAreStoredOnlyWhenBetterAndOnlyWhenTheMiniGameIsLeft) {
  std::string error;
  // Plays one whole run and leaves it, since leaving is what writes the best. A Destruction run
  // gets 60 s more to use up its clock. The ASSERT returns from the lambda only, so a failed Leave
  // is reported but the test body carries on.
  auto play = [&](SmallGameIndivid& individ, int boxes, float seconds) {
    EnterAndBegin(individ);
    SmallGameControl::AddSmallGameCurrentScore(boxes);
    SmallGameFlow::Tick(seconds);
    SmallGameFlow::OnSettlement();
    if (individ.smallGameInfoStruct.smallGameType == SmallGameType::Destruction) SmallGameFlow::Tick(60.f);
    ASSERT_TRUE(SmallGameFlow::Leave(error)) << error;
  };
  play(*destruction, 35, 0.f);
  // The default of -1 tells a missing key from a stored score of 0. The key is the type's name
  // followed by 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Destruction1", -1), 35);
  // For boxes more is better: 20 after 35 leaves 35 in place. For Trial times less is better, so
  // further down 80 s does not replace 75.5 s but 70 s does.
  play(*destruction, 20, 0.f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Destruction1", -1), 35);

  EnterAndBegin(*trial);
  SmallGameFlow::Tick(75.5f);
  SmallGameFlow::OnSettlement();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Trial1")) << "written only when the mini-game is left";
  ASSERT_TRUE(SmallGameFlow::Leave(error)) << error;
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Trial1", 0.f), 75.5f);
  play(*trial, 0, 80.f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Trial1", 0.f), 75.5f);
  play(*trial, 0, 70.f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Trial1", 0.f), 70.f);
}

// The hits are used up at 30 s and the next half-second step ends the run, which makes its time
// 30.5 s. That time stays readable for display, yet leaving must not write it: a short lost run
// would otherwise beat every honest finish.
TEST_F(Rules, ASafeDrivingRunLostByItsHitsIsNoBestTime) {
  EnterAndBegin(*safeDriving);
  SmallGameFlow::Tick(30.f);
  for (int i = 0; i < 10; ++i) SmallGameControl::AddToHitTimes();
  SmallGameFlow::Tick(0.5f);
  ASSERT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Ended);
  EXPECT_FALSE(SmallGameFlow::LastResult().won);
  EXPECT_FLOAT_EQ(SmallGameControl::GetCurrentPlayerCrossTime(), 30.5f) << "the finish screen still has its time";
  std::string error;
  ASSERT_TRUE(SmallGameFlow::Leave(error)) << error;
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SafeDriving1"));
}

TEST_F(Rules, ACorruptOrForeignBestReadsAsNoneAndAnUnknownTypeStoresNothing) {
  // Negative values are ones a real run cannot produce. They have to be in the prefs before the
  // mini-game is made current, and then read back as no time for the Trial and as a score of 0 for
  // Destruction.
  engine::PlayerPrefs::SetFloat("Trial1", -3.f);
  engine::PlayerPrefs::SetInt("Destruction1", -5);
  SmallGameControl::SetCurrentSmallGameIndivid(trial);
  EXPECT_EQ(SmallGameControl::GetPlayerCrossTime(), SmallGameInfoStruct::kNoTime);
  SmallGameControl::SetCurrentSmallGameIndivid(destruction);
  EXPECT_EQ(SmallGameControl::GetPlayerScore(), 0);

  SmallGameInfoStruct odd;
  odd.smallGameType = static_cast<SmallGameType>(7);
  odd.PlayerScore = 99;
  // The capture has to exist before the two calls, since both of their log messages are checked.
  // Each call must also return false, so a caller can tell that nothing was read or saved.
  engine::Debug::Capture log;
  EXPECT_FALSE(SmallGameControl::ReadRecord(odd));
  EXPECT_FALSE(SmallGameControl::SaveRecord(odd));
  EXPECT_TRUE(log.Contains("SmallGameControl ReadSmallGameData !!!"));
  EXPECT_TRUE(log.Contains("SmallGameControl SaveSmallGameData !!!"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("7"));
}

// Every built course has one SmallGameEntity on its root, so counting these components counts the
// courses.
int CoursesUnder(const SmallGameIndivid& individ) {
  return static_cast<int>(individ.gameObject().GetComponentsInChildren<SmallGameEntity>(true).size());
}

TEST_F(Rules, RetryStandsEveryCrateUpAndZeroesTheRunWithoutASecondCourse) {
  EnterAndBegin(*destruction);
  // This pointer is used again after the retry. That works because a retry resets the existing
  // course instead of building another, which the last check confirms by finding exactly one.
  DestructionBoxs* boxes = destruction->gameObject().GetComponentInChildren<DestructionBoxs>(true);
  ASSERT_NE(boxes, nullptr);
  ASSERT_EQ(boxes->StandingCount(), 3);
  auto* first = boxes->list_using[0].get();
  first->OnTriggerEnter(PlayerCarCollider());
  // The car's second collider enters in the same step: the crate is already gone.
  first->OnTriggerEnter(PlayerCarCollider());
  boxes->list_using[1]->OnTriggerEnter(PlayerCarCollider());
  // Three handler calls but two points: the repeated contact with the first crate counts for
  // nothing, and one of the three crates is left standing.
  EXPECT_EQ(SmallGameControl::GetCurrentScore(), 2);
  EXPECT_EQ(boxes->StandingCount(), 1);
  // Gives the hit counter a value other than zero, so that the check for 0 after the retry proves
  // a reset.
  SmallGameControl::AddToHitTimes();
  SmallGameFlow::Tick(61.f);
  ASSERT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Ended);

  std::string error;
  ASSERT_TRUE(SmallGameFlow::Retry(error)) << error;
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Running);
  EXPECT_EQ(boxes->StandingCount(), 3);
  EXPECT_EQ(SmallGameControl::GetCurrentScore(), 0);
  EXPECT_EQ(SmallGameControl::currentMaxToHitTimes, 0);
  EXPECT_EQ(SmallGameControl::GetCurrentPlayerCrossTime(), SmallGameInfoStruct::kNoTime);
  EXPECT_FLOAT_EQ(SmallGameFlow::RemainTime(), 60.f);
  EXPECT_EQ(CoursesUnder(*destruction), 1);
}

// Only Enter is called, not Begin, so the run is not yet running when the car touches a crate. The
// contact must neither score nor knock the crate down, or a run could start with points and fewer
// crates.
TEST_F(Rules, CratesScoreOnlyWhileTheRunRuns) {
  std::string error;
  ASSERT_TRUE(SmallGameFlow::Enter(*destruction, error)) << error;
  DestructionBoxs* boxes = destruction->gameObject().GetComponentInChildren<DestructionBoxs>(true);
  boxes->list_using[0]->OnTriggerEnter(PlayerCarCollider());
  EXPECT_EQ(SmallGameControl::GetCurrentScore(), 0) << "the start screen is still up";
  EXPECT_EQ(boxes->StandingCount(), 3);
}

TEST_F(Rules, TheClockStandsStillWhileTheGameIsPaused) {
  EnterAndBegin(*trial);
  // The clock is moved by the running scene here, not by a direct Tick, because the pause has to
  // be seen by the normal update. The 0.05 s tolerance leaves room for whole frame steps.
  RunSeconds(1.f);
  const float before = SmallGameFlow::RunTime();
  EXPECT_NEAR(before, 1.f, 0.05f);
  GameControl::OnPauseGame.Raise();
  RunSeconds(2.f);
  EXPECT_FLOAT_EQ(SmallGameFlow::RunTime(), before);
  SmallGameFlow::OnSettlement();
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Running) << "a paused run does not cross the line";
  GameControl::OnResumeGame.Raise();
  RunSeconds(1.f);
  SmallGameFlow::OnSettlement();
  ASSERT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Ended);
  // One second before the pause and one after it make 2; the two paused seconds would have made it
  // 4.
  EXPECT_NEAR(SmallGameFlow::LastResult().time, 2.f, 0.05f);
}

TEST_F(Rules, LeavingTheStartScreenRestoresFreeDrivingAndStoresNothing) {
  auto entrance = [](SmallGameIndivid* individ) { return individ->m_entrance.get(); };
  ASSERT_NE(entrance(trial), nullptr);
  std::string error;
  ASSERT_TRUE(SmallGameFlow::Enter(*trial, error)) << error;
  EXPECT_EQ(GlobalData::GetGameLevelType(), GameLevelType::Trial);
  EXPECT_FALSE(entrance(destruction)->gameObject().activeSelf());
  EXPECT_NE(trial->m_entity.get(), nullptr);
  // The refused Enter must leave the Trial active, as the Leave that follows still succeeds and
  // brings back normal driving.
  EXPECT_FALSE(SmallGameFlow::Enter(*destruction, error)) << "one mini-game at a time";

  ASSERT_TRUE(SmallGameFlow::Leave(error)) << error;
  EXPECT_EQ(GlobalData::GetGameLevelType(), GameLevelType::Normal);
  EXPECT_TRUE(entrance(destruction)->gameObject().activeSelf());
  EXPECT_TRUE(entrance(trial)->gameObject().activeSelf());
  EXPECT_EQ(trial->m_entity.get(), nullptr);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Trial1"));
  // Nothing is active any more, so a second Leave reports failure instead of repeating the
  // cleanup.
  EXPECT_FALSE(SmallGameFlow::Leave(error));
}

TEST_F(Rules, TheEntranceOffersTheMiniGameWithItsBestReadAgain) {
  int shown = 0, hidden = 0;
  auto token = SmallGameEvents::OnSmallGamePrompt.Subscribe(
      engine::ListenerKey(this, 1), [&](const SmallGameInfoStruct&, bool show) { (show ? shown : hidden) += 1; });
  SmallGameEntrance* entrance = destruction->m_entrance.get();
  // Written after the scene was set up, so the 12 read further down can only come from a fresh
  // read when the car reaches the entrance.
  engine::PlayerPrefs::SetInt("Destruction1", 12);
  entrance->OnTriggerEnter(PlayerCarCollider());
  entrance->OnTriggerEnter(PlayerCarCollider());  // a second collider of the same car
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(SmallGameFlow::PromptedSmallGame(), destruction);
  EXPECT_EQ(SmallGameControl::GetPlayerScore(), 12);
  // The entrance goes by how many car colliders are inside. Two enters show the prompt once, the
  // first exit leaves one inside, and only the second exit hides it and clears the prompted
  // mini-game.
  entrance->OnTriggerExit(PlayerCarCollider());
  EXPECT_EQ(hidden, 0) << "one collider is still inside";
  entrance->OnTriggerExit(PlayerCarCollider());
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(SmallGameFlow::PromptedSmallGame(), nullptr);
}
}  // namespace

namespace {
// Leaving while paused must raise the resume event itself, exactly once. Without it, listeners
// that stopped on the pause would stay stopped in free driving.
TEST_F(Rules, LeavingFromThePauseScreenLetsTheWorldRunAgain) {
  int resumes = 0;
  auto token = GameControl::OnResumeGame.Subscribe(engine::ListenerKey(this, 1), [&] { ++resumes; });
  EnterAndBegin(*trial);
  GameControl::OnPauseGame.Raise();
  std::string error;
  ASSERT_TRUE(SmallGameFlow::Leave(error)) << error;
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(SmallGameFlow::Paused());
}
}  // namespace
