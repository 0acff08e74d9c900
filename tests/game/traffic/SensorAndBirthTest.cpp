/*
 * Checks how traffic cars react to crossing entries, red lights and slower cars, how the safe
 * driving level finds birth points, and what the traffic report prints. The driving tests take
 * cars from the manager's pool, put them on a straight road along +x and run simulated time; the
 * crossing test calls the trigger handler directly. On that road a car's right is -z, so a
 * positive lane offset means negative z. The finder tests lay their main path along +z instead,
 * with the player's car standing on it.
 */
#include <gtest/gtest.h>

#include <set>

#include "TrafficFixture.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "traffic/AICarManager.h"
#include "traffic/AICrossing.h"
#include "traffic/AICrossingDetectAIEnter.h"
#include "traffic/AIPathPoints.h"
#include "traffic/AISafeDriving.h"
#include "traffic/CarAIController.h"
#include "traffic/CarAITriggerForwardPark.h"
#include "traffic/TrafficLight.h"

using namespace engine;

namespace {

class SensorAndBirthTest : public TrafficFixture {
 protected:
  // A crossing with two leave paths and two entries; returns entry 1.
  AICrossingDetectAIEnter& TwoWayCrossing(AIPathPoints*& second) {
    World::BeginBatch();
    GameObject& go = GameObject::Create("Crossing");
    go.AddComponent<AICrossing>();
    // The two paths lie at z = 100 and z = 200, well away from the road at z = 0 that the car
    // drives on. Their names sort in creation order, so the path handed back through second is
    // leavePath[1].
    Path("A_0", vec3(0, 0, 100), vec3(10, 0, 0), 6, CarLaneType::DoubleLane, &go.transform());
    second = &Path("A_1", vec3(0, 0, 200), vec3(10, 0, 0), 6, CarLaneType::DoubleLane, &go.transform());
    GameObject& e1 = GameObject::Create("Enter1", &go.transform());
    // The first entry gets the tag and trigger box a car reacts to; the second exists so that the
    // crossing has as many entries as paths.
    e1.SetTag(TagManage::CrossingDetect);
    e1.AddComponent<BoxCollider>().SetIsTrigger(true);
    auto& enter = e1.AddComponent<AICrossingDetectAIEnter>();
    GameObject::Create("Enter2", &go.transform()).AddComponent<AICrossingDetectAIEnter>();
    World::EndBatch();
    return enter;
  }
};

TEST_F(SensorAndBirthTest, CrossingEntryChangesLaneAtOnceOrKeepsTheTarget) {
  AICarManager& manager = BareManager();
  AIPathPoints& road = Path("Road", vec3(0.f), vec3(10, 0, 0), 10);
  AIPathPoints* second = nullptr;
  AICrossingDetectAIEnter& enter = TwoWayCrossing(second);
  Collider& volume = *enter.GetComponent<BoxCollider>();
  CarAIController& car = *manager.useable_CarAIs[0].get();
  // The lane is chosen from the speed when the car is put on the path, so the speed has to be set
  // before SetBrithPoint.
  car.speed = 13.f;  // fast: born in the left-hand lane
  car.SetBrithPoint(&road, 3);
  ASSERT_LT(car.pathPointOffset, 0.f);
  car.MyOnTriggerEnter(volume);  // entry 1 of two paths: out by the second path, right-hand lane
  EXPECT_EQ(car.nextAIPathPoints.get(), second);
  EXPECT_GT(car.pathPointOffset, 0.f);
  // The target moves to the new lane at the waypoint the car is already heading for, rather than
  // after reaching it.
  EXPECT_EQ(car.targetPosition, road.LanePosition(car.nextIndexAIPoints, car.pathPointOffset));
  // Entering again with the lane already right: the target stays as it is.
  car.targetPosition = vec3(1, 2, 3);
  car.MyOnTriggerEnter(volume);
  EXPECT_EQ(car.targetPosition, vec3(1, 2, 3));
  // Other levels ignore crossings; so do volumes without the tag.
  GlobalData::SetGameLevelType(GameLevelType::SafeDriving);
  // Cleared first, so that a null afterwards shows the handler assigned nothing.
  car.SetNextAIPathPoints(nullptr);
  car.MyOnTriggerEnter(volume);
  EXPECT_EQ(car.nextAIPathPoints.get(), nullptr);
}

TEST_F(SensorAndBirthTest, ACarWaitingAtALightIsWokenOnceWhenItOpens) {
  AICarManager& manager = BareManager();
  StraightRoad(-20.f, 200.f);
  AIPathPoints& road = Path("Road", vec3(0.f), vec3(10, 0, 0), 18);
  GameObject& anchor = GameObject::Create("StopLine");
  anchor.transform().SetPosition(vec3(60.f, 0.f, -1.75f));
  GameObject& volume = GameObject::Create("Light");
  volume.SetTag("TrafficLight");
  volume.transform().SetRotation(Quaternion::LookRotation(vec3(1, 0, 0)));  // along the traffic it stops
  auto& box = volume.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize(vec3(3.f, 2.f, 2.f));
  box.SetCenter(vec3(0.f, 1.f, 0.f));
  auto& light = volume.AddComponent<TrafficLight>();
  light.thisCollider = &anchor;
  // The speed decides the lane at birth, so it is set on all idle cars before StartCar returns one
  // of them.
  for (auto& idle : manager.useable_CarAIs) idle->speed = 10.f;  // right-hand lane, z = -1.75
  CarAIController& car = StartCar(manager, road, 1);
  car.RecoveryOriginSpeed();
  ASSERT_GT(car.pathPointOffset, 0.f);
  // At 10 m/s, 8 s is enough to drive well past the stop line, so a car still short of it was held
  // by the light.
  RunSeconds(8.f);
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::Parking);
  EXPECT_EQ(car.NextTransition(), Transition::FrontTrafficLights);
  EXPECT_LT(car.transform().position().x, 60.f);  // stopped before the stop line
  EXPECT_LT(car.CurrentSpeed(), 0.05f);
  // The waiting car has subscribed to the light's opening event. Opening the light must remove
  // that entry again, or the next opening would wake a car that has long since left.
  EXPECT_EQ(light.OnOpenRoad.Count(), 1);
  // The counter of a state is stored at its id minus one. The value is taken before the light
  // opens, so exactly one more entry later means the car was woken once.
  int runs = car.StateEnterCounts()[static_cast<int>(FSMStateID::Running) - 1];
  light.OpenRoad();
  EXPECT_EQ(light.OnOpenRoad.Count(), 0);
  RunSeconds(3.f);
  EXPECT_EQ(car.CurrentStateID(), FSMStateID::Running);
  EXPECT_EQ(car.StateEnterCounts()[static_cast<int>(FSMStateID::Running) - 1], runs + 1);
  EXPECT_GT(car.transform().position().x, 62.f);
}

TEST_F(SensorAndBirthTest, OvertakingPassesOnTheLeftAtOnePointTwoTimesCruisingSpeed) {
  AICarManager& manager = BareManager();
  StraightRoad(-20.f, 400.f);
  AIPathPoints& road = Path("Road", vec3(0.f), vec3(10, 0, 0), 40);
  // The slow car starts at point 6 and the fast one at point 2, which is 40 m behind it on this
  // path.
  CarAIController& slow = StartCar(manager, road, 6);
  CarAIController& fast = StartCar(manager, road, 2);
  slow.speed = 5.f;
  fast.speed = 10.f;
  // The speeds are changed after the cars were placed, so the lanes are set by hand too, and
  // RecoveryOriginSpeed is called after both.
  slow.pathPointOffset = fast.pathPointOffset = 1.75f;  // both in the right-hand lane
  slow.RecoveryOriginSpeed();
  fast.RecoveryOriginSpeed();
  float widest = 0.f, distance = 0.f, seconds = 0.f;
  bool overtook = false;
  // Gives up after 2400 frames, which is 40 s at 60 frames per second, so a car that fails to pass
  // ends the test instead of hanging it.
  for (int frame = 0; frame < 60 * 40 && !overtook; ++frame) {
    vec3 before = fast.transform().position();
    RunFrames(1);
    if (fast.CurrentStateID() == FSMStateID::OverTaking) {
      // Left of the overtaken car = +z here (its right is -z).
      widest = std::max(widest, fast.transform().position().z - slow.transform().position().z);
      // Distance and time are summed only while the car is in the OverTaking state, so their ratio
      // below is the overtaking speed without the approach.
      distance += glm::length(fast.transform().position() - before);
      seconds += 1.f / 60.f;
    }
    overtook = fast.transform().position().x > slow.transform().position().x + 10.f;
  }
  EXPECT_TRUE(overtook);
  EXPECT_NEAR(widest, 5.f, 1.f);
  // Protects the division below and demands a sample long enough to average.
  ASSERT_GT(seconds, 1.f);
  EXPECT_NEAR(distance / seconds, 12.f, 1.f);  // 1.2 x 10 m/s
  EXPECT_GE(fast.StateEnterCounts()[static_cast<int>(FSMStateID::OverTaking) - 1], 1);
}

// Sets up a finder with two paths and a car at z = 100. Main runs through the car from z = 0 to
// 290, while Back starts at z = -500 and leads away from it, at least 600 m off.
class SafeDrivingFinderTest : public SensorAndBirthTest {
 protected:
  void SetUp() override {
    SensorAndBirthTest::SetUp();
    World::BeginBatch();
    finder_ = &GameObject::Create("SafeDriving").AddComponent<AISafeDriving>();
    finder_->leavePath = {&Path("Back", vec3(0, 0, -500), vec3(0, 0, -10), 30),
                          &Path("Main", vec3(0.f), vec3(0, 0, 10), 30)};
    // The layer setting is a bit mask, so the layer number is turned into a bit.
    finder_->detectLayer = 1 << LayerManage::AICar();
    World::EndBatch();
    car_ = &GameObject::Create("MiniGameCar");
    car_->transform().SetPosition(vec3(0, 0, 100));  // facing +z along the main path
  }
  AISafeDriving* finder_ = nullptr;
  GameObject* car_ = nullptr;
};

TEST_F(SafeDrivingFinderTest, PointsAreAheadInTheBandNeverRepeatedAndNeverTheLastTwo) {
  int found = 0, last = -1;
  for (int i = 0; i < 300; ++i) {
    AIPathPoints* path = nullptr;
    int index = -1;
    // The search may come back empty, so a miss is skipped; the count at the end demands more than
    // 50 hits in 300 tries.
    if (!finder_->FindFixBrithPoint(path, index, 20.f, 100.f, car_->transform())) continue;
    ++found;
    ASSERT_EQ(path->pathName, "Main");  // the path behind lies out of the band anyway
    EXPECT_LT(index, path->pathPointCount - 2);
    float z = path->list_PointPositions[index].z;
    // With the car at z = 100 and a band of 20 to 100 m, the points at z = 130 to 190 qualify,
    // which are indices 13 to 19.
    EXPECT_GT(z, 120.f);  // ahead and more than 20 m away
    EXPECT_LT(z, 200.f);
    // Compares with the previous hit only, so an index may come back later but not twice in a row.
    // The starting value -1 matches no index.
    EXPECT_NE(index, last);
    last = index;
  }
  EXPECT_GT(found, 50);
}

TEST_F(SafeDrivingFinderTest, OccupiedPointsAreSkippedAndHopelessSearchesGiveUp) {
  // A traffic car standing over every point ahead: nothing qualifies.
  for (int k = 12; k < 30; ++k) {
    GameObject& blocker = GameObject::Create("Blocker");
    blocker.SetLayer(LayerManage::AICar());
    blocker.transform().SetPosition(vec3(0, 1, 10.f * k));
    blocker.AddComponent<BoxCollider>().SetSize(vec3(2, 2, 4));
  }
  // Runs a frame between placing the blockers and searching, so that physics has taken in the new
  // colliders.
  RunFrames(1);
  for (int i = 0; i < 50; ++i) {
    AIPathPoints* path = nullptr;
    int index = -1;
    // Returning at all matters here as much as the result: with every candidate occupied the
    // search must end and leave path untouched.
    EXPECT_FALSE(finder_->FindFixBrithPoint(path, index, 20.f, 100.f, car_->transform()));
    EXPECT_EQ(path, nullptr);
  }
}

TEST_F(SafeDrivingFinderTest, FewerThanTwoPathsGiveNothing) {
  finder_->leavePath.resize(1);
  AIPathPoints* path = nullptr;
  int index = -1;
  EXPECT_FALSE(finder_->FindFixBrithPoint(path, index, 20.f, 100.f, car_->transform()));
}

TEST_F(SensorAndBirthTest, PrintTrafficReportsCarsStatesAndDistances) {
  AICarManager& manager = LoadGrid();
  // A short refresh interval gives the manager several chances to put cars on the road within the
  // script's 5 s wait.
  manager.refreshIntervalTime = 0.5f;
  ScriptRunner runner;
  ASSERT_TRUE(runner.RunText("wait 5\nprint traffic\n")) << runner.Error();
  std::string text = runner.PrintedText();
  // Looks for fragments of the report rather than the whole text, so the order of fields and the
  // changing numbers do not matter.
  EXPECT_NE(text.find("\"on_road\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"state\": \"Running\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"distance_to_player\""), std::string::npos);
  EXPECT_NE(text.find("\"state_entries\""), std::string::npos);
  EXPECT_NE(text.find("\"pool\": 17"), std::string::npos) << text;
}

}  // namespace
