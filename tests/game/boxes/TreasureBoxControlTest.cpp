/*
 * Checks how boxes are placed in a driving scene, hidden, and collected by the player's car. Each
 * test starts from a City map with two points, and Spawner creates the control and runs two frames
 * so that it can place its boxes. A visit is a direct call of OnObjectEnter with an object on some
 * layer, or in the last test a moving physics body. A collected box moves into the static
 * inventory and its point is saved as taken, which keeps it out of the next scene of that day.
 */
#include <gtest/gtest.h>

#include "boxes/TreasureBox.h"
#include "boxes/TreasureBoxBrithManage.h"
#include "boxes/TreasureBoxControl.h"
#include "boxes/TreasureBoxManage.h"
#include "engine/app/App.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "support/RewardsFixture.h"
#include "tutorial/TutorialManage.h"

using G = TreasureBoxGrade;

namespace {
class TreasureBoxControlTest : public vtest::RewardsTest {
 protected:
  // The points are loaded before TreasureBoxBrithManage::Init, which draws one grade per point,
  // and the clock is ready before both box managers.
  void SetUp() override {
    RewardsTest::SetUp();
    // City: a Green point at x = 10 (group 1) and a Red one at x = 30 (group 7).
    TreasureBoxPointsData::LoadData("2\n1,10,0,0,1\n3,30,0,0,7\n", std::nullopt, std::nullopt);
    TimeManage::Init();
    TreasureBoxManage::Init();
    TreasureBoxBrithManage::Init();
    GlobalData::SetSceneType(SceneType::City);
  }
  TreasureBoxControl& Spawner() {
    auto& control = engine::GameObject::Create("TreasureBoxControl").AddComponent<TreasureBoxControl>();
    RunFrames(2);
    return control;
  }
  // Point numbers count from 1. References in the list can be empty once a box is collected, so
  // each is tested before use, and null means that no box stands at the point.
  TreasureBox* BoxAt(TreasureBoxControl& control, int pointID) {
    for (auto& ref : control.list_TreasureBoxs) {
      if (ref && ref->pointID == pointID) return ref.get();
    }
    return nullptr;
  }
  static engine::GameObject& ObjectOnLayer(int layer) {
    auto& object = engine::GameObject::Create("Visitor");
    object.SetLayer(layer);
    return object;
  }
};

TEST_F(TreasureBoxControlTest, NoBoxStandsBeforeTheDrivingTutorialIsDoneThenTheyAppearWithoutAReload) {
  TreasureBoxControl& control = Spawner();
  RunFrames(10);
  EXPECT_EQ(control.LiveBoxCount(), 0);
  // The spawner already exists, so it has to notice the finished tutorial by itself within two
  // frames.
  TutorialManage::RecordTutorialOperationState();
  RunFrames(2);
  ASSERT_EQ(control.LiveBoxCount(), 2);
  TreasureBox* red = BoxAt(control, 2);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->group, 7);
  EXPECT_EQ(red->transform().position(), engine::vec3(30, 0, 0));
  EXPECT_NE(red->treasureBoxGrade, G::Green);  // a Red point shows Red or Yellow
  EXPECT_EQ(red->transform().parent(), &control.transform());
}

TEST_F(TreasureBoxControlTest, ThePlayerCarCollectsABoxWhichStaysGoneForTheDay) {
  TutorialManage::RecordTutorialOperationState();
  TreasureBoxControl& control = Spawner();
  TreasureBox* green = BoxAt(control, 1);
  ASSERT_NE(green, nullptr);
  green->OnObjectEnter(ObjectOnLayer(LayerManage::AICar()));  // traffic cars collect nothing
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 0);

  green->OnObjectEnter(ObjectOnLayer(LayerManage::PlayerCar()));
  // Comes before a frame has run, so the box is still reachable through the pointer. It has to
  // ignore the second visit, or the count would be 2.
  green->OnObjectEnter(ObjectOnLayer(LayerManage::PlayerCar()));  // once only
  RunFrames(1);
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 1);
  EXPECT_EQ(TreasureBoxManage::m_treasureBoxs[0].grade, G::Green);
  EXPECT_EQ(control.LiveBoxCount(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CITY_TREASUREBOXSSTATE_1", -1), 1);

  // The same day in a fresh scene: only the other box stands.
  engine::App::Shutdown();
  EXPECT_EQ(Spawner().LiveBoxCount(), 1);
}

TEST_F(TreasureBoxControlTest, WithAFullInventoryAnyVisitorGetsTheTipAndTheBoxStays) {
  TutorialManage::RecordTutorialOperationState();
  for (int i = 0; i < 5; ++i) TreasureBoxManage::AddMyTreasureBox(G::Green, {}, 1);
  TreasureBoxControl& control = Spawner();
  int tips = 0;
  // The listener holds a reference to the local counter, so it has to be unregistered before the
  // test ends.
  TreasureBox::OnFullInventoryTip.Register(engine::ListenerKey(this, 1), [&] { ++tips; });
  TreasureBox* green = BoxAt(control, 1);
  green->OnObjectEnter(ObjectOnLayer(LayerManage::AICar()));
  green->OnObjectEnter(ObjectOnLayer(LayerManage::PlayerCar()));
  // Both visitors count, so a full inventory is noticed before the layer is looked at. With free
  // slots the AICar visitor had no effect at all.
  EXPECT_EQ(tips, 2);
  EXPECT_EQ(control.LiveBoxCount(), 2);

  TreasureBoxManage::ReduceMyTreasureBox(3);  // a slot is freed: the same box can be collected
  green->OnObjectEnter(ObjectOnLayer(LayerManage::PlayerCar()));
  RunFrames(1);
  EXPECT_EQ(control.LiveBoxCount(), 1);
  // Slot 3 is the only free one, so the collected box lands exactly there.
  EXPECT_EQ(TreasureBoxManage::m_treasureBoxs[3].grade, G::Green);
  TreasureBox::OnFullInventoryTip.UnRegister(engine::ListenerKey(this, 1));
}

TEST_F(TreasureBoxControlTest, AMiniGameHidesTheBoxesAndItsEndShowsTheRemainingOnes) {
  TutorialManage::RecordTutorialOperationState();
  TreasureBoxControl& control = Spawner();
  control.HideTreasureBoxs();
  // Hidden boxes stay in the list and are only switched off, which is why the same ones can be
  // shown again. None has been collected, so the references are used without a test.
  for (auto& ref : control.list_TreasureBoxs) EXPECT_FALSE(ref->gameObject().activeSelf());
  control.ShowTreasureBoxs();
  for (auto& ref : control.list_TreasureBoxs) EXPECT_TRUE(ref->gameObject().activeSelf());
}

TEST_F(TreasureBoxControlTest, OutsideADrivingSceneTheSpawnerLogsAndPlacesNothing) {
  // With the tutorial done, the scene type is the only thing left that keeps the boxes away.
  TutorialManage::RecordTutorialOperationState();
  GlobalData::SetSceneType(SceneType::Main);
  engine::Debug::Capture capture;
  EXPECT_EQ(Spawner().LiveBoxCount(), 0);
  EXPECT_TRUE(capture.Contains("TreasureBoxControl ScenesType"));
}

TEST_F(TreasureBoxControlTest, DrivingABodyOnThePlayerCarLayerIntoTheTriggerCollectsTheBox) {
  TutorialManage::RecordTutorialOperationState();
  engine::App::AddSystem(std::make_shared<engine::PhysicsSystem>());
  TreasureBoxControl& control = Spawner();
  auto& car = engine::GameObject::Create("PlayerCar");
  car.SetLayer(LayerManage::PlayerCar());
  car.transform().SetPosition({0.f, 1.f, 0.f});
  car.AddComponent<engine::BoxCollider>().SetSize({1.8f, 1.2f, 4.f});
  auto& body = car.AddComponent<engine::Rigidbody>();
  // There is no ground in this test, so without this the car would fall while it drives.
  body.SetUseGravity(false);
  body.SetVelocity({10.f, 0.f, 0.f});
  // At 10 units per second the car's centre ends at x = 15 and its front at 15.9, well short of x
  // = 30.
  RunSeconds(1.5f);  // passes the Green box at x = 10 and stops short of the Red one
  EXPECT_EQ(TreasureBoxManage::hasTreasureBoxNum, 1);
  EXPECT_EQ(control.LiveBoxCount(), 1);
  EXPECT_EQ(BoxAt(control, 1), nullptr);
}

}  // namespace
