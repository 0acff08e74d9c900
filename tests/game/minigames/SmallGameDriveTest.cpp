// The mini-games in the real driving scenes: a scripted Trial run reaches the finish of
// each scene's course in a good driver's time; the car hand-over swaps the cars and back;
// the trailer and the bridge's fall-out volumes put the car back on its last checkpoint.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "achievements/AchievementHooks.h"
#include "achievements/AchievementStatisicsRecord.h"
#include "boxes/TreasureBox.h"
#include "boxes/TreasureBoxControl.h"
#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "frame/GameDataSetting.h"
#include "frame/GlobalData.h"
#include "minigames/SmallGameCarTrigger.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEntrance.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/TrialPlayerPathPionts.h"
#include "session/DriveSession.h"
#include "session/SmallGameCarHandOver.h"
#include "support/GameTest.h"
#include "traffic/AICarManager.h"
#include "traffic/AIPathPoints.h"
#include "traffic/AISafeDriving.h"
#include "traffic/CarAIController.h"
#include "tutorial/TutorialManage.h"

namespace {
using engine::vec3;

class SmallGameDrive : public vtest::GameTest {
 protected:
  // The driving scenes expect a render system, and the null one provides it without drawing
  // anything. The settings and the tutorial state are fixed before a scene starts.
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
    engine::App::AddSystem(engine::RenderSystem::CreateNull());
    TutorialManage::tutorialOperationState = 0;
  }
  // A failed script ends only this helper, not the test that called it, so checks that need its
  // outcome assert it themselves.
  void Run(const std::string& script) {
    engine::ScriptRunner runner;
    ASSERT_TRUE(runner.RunText(script)) << runner.Error();
  }
  // Needs a running drive session, so call it only after play-scene.
  static CarControl* PlayerCar() { return DriveSession::Instance()->currentCarControl.get(); }
  // Null once the mini-game has been left, which the swap test uses to show that the car is gone.
  static CarControl* SmallGameCar() { return SmallGameCarHandOver::Instance()->smallGameCar.get(); }
  static float Distance(const engine::GameObject& a, const engine::GameObject& b) {
    return glm::length(a.transform().position() - b.transform().position());
  }
};

TEST_F(SmallGameDrive, AScriptedTrialRunReachesTheFinishOnEveryScenesCourse) {
  const std::pair<const char*, const char*> courses[] = {
      {"City", "Skyline Trial"}, {"Seaport", "Harbour Trial"}, {"Mountain", "Ridge Trial"}};
  for (auto [scene, name] : courses) {
    SCOPED_TRACE(scene);
    // The wait of 125 s is longer than the slowest run allowed below, 120 s, so the game has ended
    // by the time the phase is read.
    Run(std::string("play-scene ") + scene + " 1 free\nwait 1\nstart-small-game " + name +
        "\nwait 1\nsmall-game-begin\nsmall-game-autopilot on\nwait 125\n");
    ASSERT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Ended);
    const SmallGameResult& result = SmallGameFlow::LastResult();
    EXPECT_TRUE(result.won);
    EXPECT_GE(result.time, 40.f);
    EXPECT_LE(result.time, 120.f);
    const TrialPlayerPathPionts* path = SmallGameControl::GetCurrentTrialPlayerPathPionts();
    ASSERT_NE(path, nullptr);
    // The counter holds the index of the last checkpoint reached, so a path of 12 points ends at
    // 11. Checkpoints count only in order, so this value means that none was left out.
    EXPECT_EQ(SmallGameControl::currentPathPiont, path->pathPointCount - 1) << "every checkpoint, in order";
    Run("small-game-leave\nwait 0.5\n");
  }
  // One won run for each of the three courses; leaving a mini-game and changing the scene must not
  // reset the count.
  EXPECT_EQ(AchievementStatisicsRecord::GetCompleteTrialNum(), 3) << "the achievement statistics count won runs";
}

TEST_F(SmallGameDrive, ADriverSweepingTheRowsMeetsEveryYardsRequirementInTheMinute) {
  const std::pair<const char*, const char*> yards[] = {
      {"City", "Crate Smash"}, {"Seaport", "Dockside Smash"}, {"Mountain", "Meadow Smash"}};
  for (auto [scene, name] : yards) {
    SCOPED_TRACE(scene);
    // The extra second after the minute lets the game reach its end before the phase is checked.
    Run(std::string("play-scene ") + scene + " 1 free\nwait 1\nstart-small-game " + name +
        "\nwait 1\nsmall-game-begin\nsmall-game-autopilot on\nwait 61\n");
    ASSERT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Ended);
    const SmallGameResult& result = SmallGameFlow::LastResult();
    EXPECT_TRUE(result.won);
    // Each yard is held to its own requirement, taken from the result, so changing a yard's target
    // needs no change here.
    EXPECT_GE(result.score, result.requirementCount);
    Run("small-game-leave\nwait 0.5\n");
  }
}

TEST_F(SmallGameDrive, TheMiniGameCarIsSwappedInAndThePlayersCarComesBackAtTheReturnMarker) {
  Run("play-scene City 3 traffic\nwait 2\n");
  CarControl* player = PlayerCar();
  ASSERT_NE(player, nullptr);
  // The position is copied before the swap, to show later that the hidden car was not moved.
  const vec3 stoodAt = player->transform().position();
  Run("start-small-game Crate Smash\nwait 0.5\n");
  CarControl* smallCar = SmallGameCar();
  ASSERT_NE(smallCar, nullptr);
  // The pointer is used again after the mini-game has been left, for the return marker, so it is
  // fetched while the game is still current.
  const SmallGameInfoStruct* info = SmallGameControl::GetCurrentSmallGameInfo();
  EXPECT_EQ(GlobalData::GetGameLevelType(), GameLevelType::Destruction);
  EXPECT_FALSE(player->gameObject().activeSelf());
  EXPECT_LT(glm::length(player->transform().position() - stoodAt), 0.5f) << "it waits where it stood";
  EXPECT_LT(Distance(smallCar->gameObject(), *info->tranSmallCarPosition.get()), 1.f);
  // The traffic must follow the car that is being driven. The cast brings both sides to the same
  // base pointer type for the comparison.
  EXPECT_EQ(AICarManager::Instance()->PlayerCar(), static_cast<engine::Component*>(smallCar));
  // Passing true includes inactive objects. Without it the hidden boxes would not be found and the
  // loop would check nothing.
  for (TreasureBox* box : engine::FindObjectsOfType<TreasureBox>(true)) EXPECT_FALSE(box->gameObject().activeSelf());

  // A retry keeps the same car, back on the start, and empties the roads.
  Run("small-game-begin\nhold W 3\nwait 60\n");
  ASSERT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Ended);
  Run("small-game-retry\nwait 0.1\n");
  // Compares the pointers, so a new car of the same kind on the same spot would fail.
  EXPECT_EQ(SmallGameCar(), smallCar);
  EXPECT_LT(Distance(smallCar->gameObject(), *info->tranSmallCarPosition.get()), 1.f);
  EXPECT_TRUE(AICarManager::Instance()->using_CarAIs.empty());

  Run("small-game-leave\nwait 0.5\n");
  EXPECT_EQ(GlobalData::GetGameLevelType(), GameLevelType::Normal);
  EXPECT_EQ(SmallGameCar(), nullptr);
  EXPECT_TRUE(engine::FindObjectsOfType<SmallGameCarTrigger>(true).empty()) << "no mini-game car is left";
  EXPECT_TRUE(player->gameObject().activeSelf());
  // The player's car is hidden where it stood but comes back at the marker, so this is a different
  // place from stoodAt.
  EXPECT_LT(Distance(player->gameObject(), *info->tranCurrentCarPosition.get()), 1.5f);
  EXPECT_EQ(AICarManager::Instance()->PlayerCar(), static_cast<engine::Component*>(player));
  for (TreasureBox* box : engine::FindObjectsOfType<TreasureBox>(true)) EXPECT_TRUE(box->gameObject().activeSelf());
}

TEST_F(SmallGameDrive, TheCarIsPutBackOnItsLastCheckpointByTheTrailerAndByAFallFromTheBridge) {
  int putBacks = 0;
  auto token = AchievementHooks::OnTrialUseTrailer.Subscribe(engine::ListenerKey(this, 1), [&] { ++putBacks; });
  Run("play-scene City 1 free\nwait 1\nstart-small-game Skyline Trial\nwait 1\nsmall-game-begin\nwait 0.5\n");
  CarControl* car = SmallGameCar();
  ASSERT_NE(car, nullptr);
  const TrialPlayerPathPionts* path = SmallGameControl::GetCurrentTrialPlayerPathPionts();
  // The checkpoints hang 13.5 above the spot where the car is put back, so the height is taken off
  // to get the expected car position.
  const vec3 start = path->Point(0)->transform().position() - vec3(0.f, 13.5f, 0.f);
  CarSetting* setting = car->GetComponent<CarSetting>();
  // Moves the car 60 units down the course without passing a checkpoint, so the start is still the
  // last point it reached.
  setting->SetPosition(start + vec3(0.f, 0.f, 60.f), vec3(0.f), true);
  Run("small-game-trailer\nwait 0.1\n");
  EXPECT_LT(glm::length(car->transform().position() - start), 1.f) << "before checkpoint 1: back on the start";
  EXPECT_EQ(putBacks, 1);

  // On the ground beside the bridge the lower volume alone does nothing.
  engine::GameObject& individ = SmallGameControl::GetCurrentSmallGameIndivid()->gameObject();
  // The point is given in the mini-game's own space, so it stays beside the bridge wherever the
  // course stands in the city.
  const vec3 beside = individ.transform().TransformPoint(vec3(9.f, 0.6f, 210.f));
  setting->SetPosition(beside, vec3(0.f), true);
  RunSeconds(1.f);
  EXPECT_LT(glm::length(car->transform().position() - beside), 1.f);
  EXPECT_EQ(putBacks, 1);

  // Off the deck's edge after checkpoint 2: through both volumes, back on checkpoint 2 once.
  car->GetComponent<SmallGameCarTrigger>()->ReachCheckpoint(*path->Point(1));
  // Checkpoint 1 has to be reported first, as points are accepted only in order; reporting 2 alone
  // would leave the car's last checkpoint at the start.
  car->GetComponent<SmallGameCarTrigger>()->ReachCheckpoint(*path->Point(2));
  setting->SetPosition(individ.transform().TransformPoint(vec3(6.5f, 6.5f, 200.f)), vec3(0.f), true);
  RunSeconds(2.5f);
  const vec3 checkpoint2 = path->Point(2)->transform().position() - vec3(0.f, 13.5f, 0.f);
  // One more than before: the fall passes through two volumes but must put the car back only once.
  EXPECT_EQ(putBacks, 2);
  EXPECT_LT(glm::length(car->transform().position() - checkpoint2), 1.5f);
  // The trailer and the fall both count in the statistics, while the stop beside the bridge adds
  // nothing.
  EXPECT_EQ(AchievementStatisicsRecord::GetInTrialUseTrailerNum(), 2);
}

TEST_F(SmallGameDrive, DrivingIntoABarrierCountsOneHit) {
  Run("play-scene City 1 free\nwait 1\nstart-small-game Skyline Trial\nwait 1\nsmall-game-begin\n");
  EXPECT_EQ(SmallGameControl::currentMaxToHitTimes, 0);
  // Six seconds of pushing must still give a single hit, because an object that has counted does
  // not count again until there have been three seconds without collisions.
  Run("hold W 6\nwait 1\n");  // straight on into the first slalom barrier, pressed against it
  EXPECT_EQ(SmallGameControl::currentMaxToHitTimes, 1);
}

TEST_F(SmallGameDrive, SafeDrivingTrafficIsBornAheadAndComesTowardsTheCarOnEachScenesCourse) {
  const std::pair<const char*, const char*> courses[] = {
      {"City", "Avenue Rush"}, {"Seaport", "Quay Rush"}, {"Mountain", "Pass Rush"}};
  int againstTheCar = 0;  // cars born in the car's own lanes, driving against it
  for (auto [scene, name] : courses) {
    SCOPED_TRACE(scene);
    Run(std::string("play-scene ") + scene + " 1 traffic\nwait 1\nstart-small-game " + name +
        "\nwait 1\nsmall-game-begin\n");
    AISafeDriving* finder = SmallGameControl::GetCurrentAISafeDriving();
    ASSERT_NE(finder, nullptr);
    // The checks below use both entries, so the test stops here if the course does not have its
    // two paths.
    ASSERT_EQ(finder->leavePath.size(), 2u);
    // Each car as it is born: on one of the course's two paths, ahead, heading this way.
    std::set<const CarAIController*> seen;
    const engine::Transform& smallCar = SmallGameCar()->transform();
    // The list is read after every single frame, so that each car is seen close to its birth.
    // Looking less often would find cars that had already driven towards or past the player.
    for (int frame = 0; frame < 360; ++frame) {
      RunFrames(1);
      for (const auto& ref : AICarManager::Instance()->using_CarAIs) {
        const CarAIController* traffic = ref.get();
        // insert reports false for a car already in the set, so each one is checked only on the
        // frame it first appears. A car used again at the same address is not checked a second
        // time. The set is new for each scene.
        if (!traffic || !seen.insert(traffic).second) continue;
        const AIPathPoints* path = traffic->aiPathPoints.get();
        EXPECT_TRUE(path == finder->leavePath[0].get() || path == finder->leavePath[1].get());
        const vec3 to = traffic->transform().position() - smallCar.position();
        // The offset is projected on the car's heading, so only the distance along the road
        // counts: a car 40 ahead and 6 to the left gives 40 here and -6 in the sideways check
        // below.
        EXPECT_GT(glm::dot(to, smallCar.forward()), 15.f) << "born ahead of the car";
        // The car starts in its outer lane: its own lanes lie within a lane's width to its left.
        if (glm::dot(to, smallCar.right()) > -2.5f) ++againstTheCar;
        // A negative product means that the two headings are more than 90 degrees apart, which
        // also holds on a bend where the cars do not face each other exactly.
        EXPECT_LT(glm::dot(traffic->transform().forward(), smallCar.forward()), 0.f) << "coming towards it";
      }
    }
    EXPECT_FALSE(seen.empty());
    Run("small-game-leave\nwait 0.5\n");
  }
  // The count runs over all three scenes together, so a single course without such a car does not
  // fail the test.
  EXPECT_GT(againstTheCar, 0) << "no lane of the stretch stays free";
}

TEST_F(SmallGameDrive, APlayerDrivesOntoTheEntranceAndPlaysWithTheKeys) {
  Run("play-scene City 1 free\nwait 1\n");
  SmallGameIndivid* trial = SmallGameControl::Instance()->FindSmallGame("Skyline Trial");
  ASSERT_NE(trial, nullptr);
  engine::GameObject* entrance = &trial->m_entrance.get()->gameObject();
  // The car is set down short of the entrance and a little above the ground, facing along it, so
  // that it has to roll on under its own power instead of starting inside.
  PlayerCar()->GetComponent<CarSetting>()->SetPosition(entrance->transform().position() + vec3(0.f, 0.6f, -12.f),
                                                       entrance->transform().eulerAngles(), true);
  Run("hold W 2\nwait 0.5\n");
  EXPECT_EQ(SmallGameFlow::PromptedSmallGame(), trial) << "the car rolled onto the entrance";
  // The first Return accepts the prompt and opens the start screen, the second begins the run. The
  // phase is checked between them, so one key press cannot pass for both steps.
  Run("tap Return\nwait 0.5\n");
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::StartScreen);
  Run("tap Return\nwait 0.5\n");
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Running);
  // Q leaves in the middle of a run, and the player's own car must be active again afterwards.
  Run("tap Q\nwait 0.5\n");
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Free);
  EXPECT_TRUE(PlayerCar()->gameObject().activeSelf());
}
}  // namespace
