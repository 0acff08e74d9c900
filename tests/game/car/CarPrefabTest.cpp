/*
 * Spawns cars on the test track through TestTrack::SpawnCar, then compares their object tree,
 * tuning, resting state, script control and braking with expected values. CarModelTuning::ForModel
 * supplies the reference figures, and CarVisuals::SetBuilder lets a test watch the visuals being
 * built. That builder is shared by all cars, so a test must install it before spawning and the
 * fixture removes it afterwards. CarDyno contributes a rank correlation, checked on small lists
 * first and then used to compare braking distances with the brake bars.
 */
#include <gtest/gtest.h>

#include <vector>

#include "car/CarAntiRollBar.h"
#include "car/CarControl.h"
#include "session/CarDyno.h"
#include "car/CarLights.h"
#include "car/CarSetting.h"
#include "car/CarWheel.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "input/CarExtremeInputUI.h"
#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/cars/CarVisuals.h"
#include "scenes/TestTrack.h"
#include "support/GameTest.h"

namespace {

class CarPrefab : public vtest::GameTest {
 protected:
  void TearDown() override {
    // The builder can be a lambda that captures a test's local variables by reference, so it must
    // be gone before the next test spawns a car.
    CarVisuals::SetBuilder(nullptr);
    vtest::GameTest::TearDown();
  }
};

TEST_F(CarPrefab, EveryModelHasTheDocumentedTreeAndItsOwnTuning) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
  std::vector<int> dressed;
  // The wheel node is looked up inside the builder, so the tree must already exist when the
  // visuals are added, not merely once SpawnCar has returned.
  CarVisuals::SetBuilder([&](engine::GameObject& root, int id) {
    EXPECT_NE(root.transform().Find("Wheels/WheelFL"), nullptr);
    dressed.push_back(id);
  });
  for (int id = 1; id <= CarModelTuning::kModelCount; ++id) {
    // Model 1 stands at x = 10 and model 9 at x = 90, which keeps the cars ten units apart while
    // they share one scene.
    engine::GameObject* car = TestTrack::SpawnCar(id, engine::vec3(id * 10.f, 0.f, 100.f), 0.f);
    ASSERT_NE(car, nullptr);
    for (const char* name : {"Body", "Wheels/WheelFL", "Wheels/WheelFR", "Wheels/WheelBL", "Wheels/WheelBR",
                             "CenterOfMass", "CameraPoints/Follow", "CameraPoints/LookAt", "CameraPoints/Inside",
                             "CameraPoints/SideView", "Lights", "Lights/ForwardLights", "Lights/TailLights"}) {
      EXPECT_NE(car->transform().Find(name), nullptr) << "model " << id << " lacks " << name;
    }
    EXPECT_EQ(car->GetComponents<CarAntiRollBar>().size(), 2u);
    EXPECT_EQ(car->GetComponentsInChildren<CarWheel>().size(), 4u);
    ASSERT_NE(car->GetComponent<CarExtremeInputUI>(), nullptr);
    const CarModelTuning& t = CarModelTuning::ForModel(id);
    EXPECT_FLOAT_EQ(car->GetComponent<engine::Rigidbody>()->mass(), t.data.mass);
    const auto& c = *car->GetComponent<CarControl>();
    // The upper limit of 2500 is where CarWheelFriction's table ends: GetSlope clamps to it and
    // GetValue stays flat beyond it.
    for (const auto* curve : {&c.tuning.forwardWheelFriction, &c.tuning.sideswayWheelFriction}) {
      EXPECT_GE(curve->grip, 0.f);
      EXPECT_LE(curve->grip, 2500.f) << "model " << id;
      EXPECT_GE(curve->drift, 0.f);
      EXPECT_LE(curve->drift, 2500.f) << "model " << id;
    }
  }
  // The literal list demands one builder call per spawned car, in spawn order. Adding a model
  // means extending it along with kModelCount.
  EXPECT_EQ(dressed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(CarPrefab, TheCarsDifferInMassDriveAndHeight) {
  const auto& lykan = CarModelTuning::ForModel(1);
  const auto& hummer = CarModelTuning::ForModel(3);
  EXPECT_EQ(lykan.axle, TractionAxleType::Back);
  EXPECT_EQ(hummer.axle, TractionAxleType::FourDrive);
  // These are ratios and orderings instead of exact figures, so both cars can be retuned as long
  // as the heavy one keeps more than twice the mass and clearance.
  EXPECT_GT(hummer.data.mass, 2.f * lykan.data.mass);
  EXPECT_GT(hummer.groundClearance, 2.f * lykan.groundClearance);
  EXPECT_GT(hummer.centerOfMass.y, lykan.centerOfMass.y);
  EXPECT_FALSE(CarModelTuning::ForModel(9).readUpgradeData);
}

TEST_F(CarPrefab, ParkedCarStandsStillOnItsWheels) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
  engine::GameObject* car = TestTrack::SpawnCar(5, TestTrack::kSpawn, 0.f);
  // Three seconds let the suspension settle; the speed and height limits below describe the
  // resting state, not the drop after spawning.
  RunSeconds(3.f);
  EXPECT_LT(engine::Vector3::Magnitude(car->GetComponent<engine::Rigidbody>()->velocity()), 0.05f);
  EXPECT_NEAR(car->transform().position().y, 0.f, 0.05f);
  for (auto* w : car->GetComponentsInChildren<engine::WheelCollider>()) EXPECT_TRUE(w->isGrounded());
  // Not braking: the tail lights are off.
  EXPECT_EQ(car->GetComponentInChildren<CarLights>()->tailLightsState, CarLightState::OFF);
}

TEST_F(CarPrefab, ScriptDrivesACarAndPrintsItsState) {
  engine::RegisterInputScript();  // the program registers the key commands at start, as here
  engine::ScriptRunner runner;
  // W stays down across the wait and the prints, so the state is read from a car under throttle,
  // and the last command releases the key again. The assist is switched off before carAssists is
  // printed, which is why the text must contain a false abs entry.
  ASSERT_TRUE(runner.RunText("drive-scene TestTrack 6\nwait 0.5\npress W\nwait 1.5\nprint carSpeed\nprint carGear\n"
                             "car-assist abs off\nprint carAssists\nprint carPosition\nrelease W\n"))
      << runner.Error();
  const std::string& text = runner.PrintedText();
  EXPECT_NE(text.find("carSpeed: "), std::string::npos);
  EXPECT_NE(text.find("\"abs\": false"), std::string::npos) << text;
  EXPECT_FALSE(runner.RunText("drive-scene Nowhere 3\n"));
  // Car 12 lies above the nine models, so the command has to fail even though the scene name is
  // valid.
  EXPECT_FALSE(runner.RunText("drive-scene TestTrack 12\n"));
  EXPECT_FALSE(runner.RunText("car-assist brakes on\n"));
}

TEST(CarDynoRanks, SpearmanSharesTiesAndFollowsTheOrder) {
  EXPECT_FLOAT_EQ(CarDyno::Spearman({1, 2, 3, 4}, {10, 20, 30, 40}), 1.f);
  EXPECT_FLOAT_EQ(CarDyno::Spearman({1, 2, 3, 4}, {40, 30, 20, 10}), -1.f);
  // Equal values share the mean of their ranks: 10, 20, 20, 40 rank as 1, 2.5, 2.5, 4. Against 1,
  // 2, 3, 4 that gives 4.5 / sqrt(5 * 4.5) = 0.9487.
  EXPECT_NEAR(CarDyno::Spearman({1, 2, 3, 4}, {10, 20, 20, 40}), 0.9487f, 1e-3f);
  // A list of equal values has no spread to correlate, so the result is defined as 0 where the
  // formula would divide by zero.
  EXPECT_FLOAT_EQ(CarDyno::Spearman({1, 1, 1}, {1, 2, 3}), 0.f);
}

// Every car stops from 100 km/h like a road car (35 to 60 m), and the better brake bar
// stops shorter: the ranks follow the car show's base brake rates.
TEST_F(CarPrefab, EveryCarBrakesFrom100WithinRoadCarDistancesInTheOrderOfItsBar) {
  // Entry 0 belongs to car 1, so the order must follow the car ids and the length must match the
  // loop below.
  const std::vector<float> brakeBar = {20, 35, 42, 42, 54, 36, 43, 47};
  std::vector<float> shorter;
  for (int id = 1; id <= 8; ++id) {
    const float metres = CarDyno::MeasureBraking(id);
    EXPECT_GE(metres, 35.f) << "car " << id;
    EXPECT_LE(metres, 60.f) << "car " << id;
    // The distance is negated because a higher bar should mean a shorter stop; without the sign a
    // perfect match would score -1.
    shorter.push_back(-metres);
  }
  // With eight untied values, swapping two neighbouring ranks costs 6 * 2 / (8 * 63), about 0.024.
  // The limit therefore allows a few close swaps but not a different order.
  EXPECT_GE(CarDyno::Spearman(shorter, brakeBar), 0.9f);
}
}  // namespace
