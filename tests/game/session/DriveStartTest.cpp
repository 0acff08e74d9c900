// A drive started as the menus would start it: the City with its traffic, today's boxes on
// their points, the achievement probe on the car; and the choices that are refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "achievements/AchievementCarProbe.h"
#include "achievements/InAccidentDetect.h"
#include "boxes/TreasureBox.h"
#include "boxes/TreasureBoxBrithManage.h"
#include "boxes/TreasureBoxControl.h"
#include "boxes/TreasureBoxManage.h"
#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "frame/GlobalData.h"
#include "data/GarageData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/GarageManage.h"
#include "session/DriveSession.h"
#include "session/DriveStart.h"
#include "support/GameTest.h"
#include "traffic/AICarManager.h"
#include "tutorial/TutorialManage.h"

namespace {
// Gives each test initialised game data, an input system and a null renderer, so that a real scene
// can load and run without drawing. Drive loads a choice and hands back the player's car, while
// input is fed through engine::Input.
class DriveStartTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
    // Added only when none is registered yet, so that an input system already in place is kept.
    if (!engine::App::GetSystem<engine::InputSystem>()) engine::App::AddSystem(std::make_shared<engine::InputSystem>());
    engine::App::AddSystem(engine::RenderSystem::CreateNull());
    // Starts from 0 so that the tests can tell a started drive, which sets it to 1, from a refused
    // one, which leaves it alone.
    TutorialManage::tutorialOperationState = 0;
  }
  void TearDown() override {
    // The key state is set through a static call and could reach the next test, so W is released
    // before the base class tears down.
    engine::Input::SetKey(engine::KeyCode::W, false);
    GameTest::TearDown();
  }
  // Returns null when there is no session or no car, and callers assert on that. EXPECT is used
  // here because gtest's ASSERT macros need a function that returns void. The pointer does not own
  // the car.
  CarControl* Drive(const DriveStart::Choice& choice) {
    std::string error;
    EXPECT_TRUE(DriveStart::Load(choice, error)) << error;
    RunFrames(3);
    DriveSession* control = DriveSession::Instance();
    return control ? control->currentCarControl.get() : nullptr;
  }
  // State 0 marks a point whose box is still waiting; collecting the box turns it into 1.
  static int OpenCityPoints() {
    const auto scene = TreasureBoxBrithManage::ForScene(SceneType::City);
    return static_cast<int>(std::count(scene.states->begin(), scene.states->end(), 0));
  }
};

TEST_F(DriveStartTest, TheCityDriveHasTrafficTodaysBoxesAndTheProbeOnTheCar) {
  DriveStart::Choice choice;
  choice.scene = "City";
  choice.carID = 3;
  CarControl* car = Drive(choice);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(TutorialManage::tutorialOperationState, 1);
  ASSERT_NE(AICarManager::Instance(), nullptr);
  EXPECT_EQ(AICarManager::Instance()->PlayerCar(), static_cast<engine::Component*>(car));

  ASSERT_NE(TreasureBoxControl::Instance(), nullptr);
  // Without this check the next one could pass with zero boxes on zero points.
  EXPECT_GT(OpenCityPoints(), 0);
  EXPECT_EQ(TreasureBoxControl::Instance()->LiveBoxCount(), OpenCityPoints());

  engine::Input::SetKey(engine::KeyCode::W, true);
  // Four seconds of full throttle give the probe a moving car to sample, so the speed check cannot
  // pass on a default value.
  RunSeconds(4.f);
  AchievementCarSample sample;
  ASSERT_TRUE(AchievementCarProbe::Sample(sample));
  EXPECT_GT(sample.speedKmh, 20.f);
  EXPECT_FALSE(sample.airborneUpright);
  EXPECT_FALSE(sample.assistsAllOff);
  EXPECT_EQ(AchievementCarProbe::PlayerCar(), &car->gameObject());
  EXPECT_NE(car->GetComponent<InAccidentDetect>(), nullptr) << "the accident check binds to the scene's car";
}

TEST_F(DriveStartTest, DrivingOntoABoxCollectsItAndItsPointStaysEmpty) {
  DriveStart::Choice choice;
  choice.scene = "City";
  choice.carID = 1;
  choice.traffic = false;
  CarControl* car = Drive(choice);
  ASSERT_NE(car, nullptr);
  TreasureBoxControl* boxes = TreasureBoxControl::Instance();
  ASSERT_NE(boxes, nullptr);
  ASSERT_FALSE(boxes->list_TreasureBoxs.empty());
  TreasureBox* box = boxes->list_TreasureBoxs.front().get();
  ASSERT_NE(box, nullptr);
  // Everything needed later is read before the car moves, because box is a raw pointer and may no
  // longer be valid once the box is collected.
  const int point = box->pointID;
  const int before = TreasureBoxManage::hasTreasureBoxNum;
  const int live = boxes->LiveBoxCount();
  // Puts the car 0.6 above the box instead of driving there; the half second that follows lets the
  // game notice the contact.
  car->GetComponent<CarSetting>()->SetPosition(box->transform().position() + engine::vec3(0.f, 0.6f, 0.f),
                                               engine::vec3(0.f), true);
  RunSeconds(0.5f);
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, before + 1);
  EXPECT_EQ(boxes->LiveBoxCount(), live - 1);
  // Point ids count from 1 and the states from 0, so point 1 is found at index 0.
  EXPECT_EQ((*TreasureBoxBrithManage::ForScene(SceneType::City).states)[point - 1], 1);
}

TEST_F(DriveStartTest, FreeDrivingStartsNoTrafficCar) {
  DriveStart::Choice choice;
  choice.scene = "City";
  choice.traffic = false;
  ASSERT_NE(Drive(choice), nullptr);
  RunSeconds(20.f);
  // The manager exists even with traffic switched off, so what is checked is that it starts no
  // trip in 20 seconds.
  ASSERT_NE(AICarManager::Instance(), nullptr);
  EXPECT_EQ(AICarManager::Instance()->TripsStarted(), 0);
}

TEST_F(DriveStartTest, BadChoicesAreRefusedAndChangeNothing) {
  const int car = GameData::playerCarID;
  // Each choice has a single bad field and keeps the defaults elsewhere, so each refusal has one
  // cause: car ids end at 8, garage ids at 6, and TestTrack is not a scene a drive can start in.
  DriveStart::Choice badCar, badGarage, badScene;
  badCar.carID = 9;
  badGarage.garageID = 7;
  badScene.scene = "TestTrack";
  for (const DriveStart::Choice& choice : {badCar, badGarage, badScene}) {
    std::string error;
    // An empty scene name is how Prepare reports a refusal, with the reason in error.
    EXPECT_TRUE(DriveStart::Prepare(choice, error).empty());
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(GameData::playerCarID, car);
  EXPECT_EQ(TutorialManage::tutorialOperationState, 0);
}
// A drive chosen on the command line or by a script is for that run: the next start finds
// the car and garage the player saved.
TEST_F(DriveStartTest, AChosenDriveIsNotSavedAsThePlayersChoice) {
  // These two setters store to PlayerPrefs, which makes car 2 and garage 1 the saved choice that
  // Prepare must leave alone.
  GameData::SetPlayerCarID(2);
  GarageManage::SetCurrentGarage(GarageData::GetGarageData(1));
  DriveStart::Choice choice;
  choice.carID = 5;
  choice.garageID = 4;
  std::string error;
  const std::string scene = DriveStart::Prepare(choice, error);
  ASSERT_FALSE(scene.empty()) << error;
  EXPECT_EQ(GameData::playerCarID, 5);
  EXPECT_EQ(GarageManage::currentGarageID, 4);
  // A second choice that names only a scene must not store the 5 and 4 still held in memory
  // either.
  DriveStart::Choice seaport;
  seaport.scene = "Seaport";
  ASSERT_FALSE(DriveStart::Prepare(seaport, error).empty()) << error;
  // The fallback 0 differs from both saved values, so a missing key fails the test as well.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAYERCARID", 0), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CURRENTGARAGEID", 0), 1);
}
}  // namespace
