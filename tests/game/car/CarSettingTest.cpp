/*
 * Checks how speeds, driving modes and upgrade grades become controller values. The first tests
 * call static functions of CarSetting and CarGearDetect with plain numbers around their
 * thresholds. The fixture tests then build a car and read what CarSetting wrote into CarControl
 * and CarExtremeInputUI. CarSetting takes its grades from the user car table for
 * GameData::playerCarID during Awake, so table, car id and flags must be in place before the batch
 * ends.
 */
#include <gtest/gtest.h>

#include "car/CarControl.h"
#include "car/CarGearDetect.h"
#include "car/CarSetting.h"
#include "data/Table_UserCar.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/GameData.h"
#include "input/CarExtremeInputUI.h"
#include "support/GameTest.h"

namespace {

TEST(CarStabilizer, NormalModeFollowsTheSpeedAndTheFixedModesDoNot) {
  using M = CarStabilizerMode;
  EXPECT_FLOAT_EQ(CarSetting::StabilizerValue(M::Normal, 0.f, 9.f), 0.25f);
  // Each threshold belongs to the step above it: just below 3.25 the value is still 0.25, at 3.25
  // it is 0.8, and at 19.5 it becomes 1.
  EXPECT_FLOAT_EQ(CarSetting::StabilizerValue(M::Normal, 3.2499f, 9.f), 0.25f);
  EXPECT_FLOAT_EQ(CarSetting::StabilizerValue(M::Normal, 3.25f, 9.f), 0.8f);
  EXPECT_FLOAT_EQ(CarSetting::StabilizerValue(M::Normal, 19.4999f, 9.f), 0.8f);
  EXPECT_FLOAT_EQ(CarSetting::StabilizerValue(M::Normal, 19.5f, 9.f), 1.f);
  EXPECT_FLOAT_EQ(CarSetting::StabilizerValue(M::Offroad, 50.f, 9.f), 0.25f);
  EXPECT_FLOAT_EQ(CarSetting::StabilizerValue(M::Comfort, 0.f, 9.f), 0.8f);
  EXPECT_FLOAT_EQ(CarSetting::StabilizerValue(M::Sport, 0.f, 9.f), 1.f);
  // The third argument comes back only for a mode outside the enum. In the cases above it is 9, a
  // value that would stand out if it leaked through.
  EXPECT_FLOAT_EQ(CarSetting::StabilizerValue(static_cast<M>(9), 0.f, 0.6f), 0.6f);
}

TEST(CarGearDisplay, ShowsReverseWhenNotMovingForward) {
  EXPECT_EQ(CarGearDetect::DetectGear(3, 0.f, 10.f, 0.f), -1);
  // The arguments are the current gear, the speed in km/h, the previous speed and the signed
  // forward speed. Here the speed is 20 but the forward part is -5, so the sign decides; a forward
  // speed of exactly 0 shows reverse too.
  EXPECT_EQ(CarGearDetect::DetectGear(3, 20.f, 10.f, -5.f), -1);
}

TEST(CarGearDisplay, RisesSeveralGearsAtOnceButFallsAtMostTwo) {
  EXPECT_EQ(CarGearDetect::DetectGear(0, 35.f, 0.f, 9.7f), 2);
  EXPECT_EQ(CarGearDetect::DetectGear(0, 130.f, 0.f, 36.f), 5);
  // The speed rises from 0 to 4 here, yet the gear drops from 1 to 0: the gear passed in is no
  // lower bound while accelerating.
  EXPECT_EQ(CarGearDetect::DetectGear(1, 4.f, 0.f, 1.f), 0);
  // Braking from gear 6 straight to 10 km/h: the down table starts two gears below.
  EXPECT_EQ(CarGearDetect::DetectGear(6, 10.f, 200.f, 2.f), 4);
  EXPECT_EQ(CarGearDetect::DetectGear(4, 10.f, 100.f, 2.f), 2);
  // Only the first six thresholds count: the top gear is 6.
  EXPECT_EQ(CarGearDetect::DetectGear(6, 400.f, 300.f, 111.f), 6);
  // Decelerating uses the lower table: 27 km/h stays in gear 2.
  EXPECT_EQ(CarGearDetect::DetectGear(2, 27.f, 29.f, 7.5f), 2);
  // At the same 27 km/h the previous speed picks the table: slowing from 29 keeps gear 2, while
  // speeding up from 26 gives gear 1. The gap between the two tables keeps the display from
  // flickering around one threshold.
  EXPECT_EQ(CarGearDetect::DetectGear(2, 27.f, 26.f, 7.5f), 1);
}

TEST(CarUpgradeMapping, GradesMapLinearlyOntoTheirRanges) {
  // The value is minimum + (maximum - minimum) * grade / 10, so grade 1 is already above the
  // minimum: 5 + 5 * 0.1 = 5.5. Grade 0 gives the minimum itself, and grades above 10 are held at
  // the maximum.
  EXPECT_FLOAT_EQ(CarSetting::GradeValue(5.f, 10.f, 1), 5.5f);
  EXPECT_FLOAT_EQ(CarSetting::GradeValue(2.f, 5.f, 1), 2.3f);
  EXPECT_FLOAT_EQ(CarSetting::GradeValue(7.f, 15.f, 1), 7.8f);
  EXPECT_FLOAT_EQ(CarSetting::GradeValue(5.f, 10.f, 10), 10.f);
  EXPECT_FLOAT_EQ(CarSetting::GradeValue(2.f, 5.f, 10), 5.f);
  EXPECT_FLOAT_EQ(CarSetting::GradeValue(7.f, 15.f, 10), 15.f);
  EXPECT_FLOAT_EQ(CarSetting::GradeValue(7.f, 15.f, 0), 7.f);
  EXPECT_FLOAT_EQ(CarSetting::GradeValue(7.f, 15.f, 14), 15.f);
}

class CarSettingGrades : public vtest::GameTest {
 protected:
  // A car root with the behaviours the grades reach; the setting reads upgrades on Awake.
  engine::GameObject& MakeCar(bool detectCurrent) {
    engine::World::BeginBatch();  // the scene data is in place before Awake, as in a prefab
    engine::GameObject& car = engine::GameObject::Create("Car");
    car.AddComponent<CarControl>();
    car.AddComponent<CarExtremeInputUI>();
    auto& setting = car.AddComponent<CarSetting>();
    // The flag has to be set inside the batch, because Awake runs when the batch ends and chooses
    // there between preview and stored grades.
    setting.IsDetectCurrentGrade = detectCurrent;
    engine::World::EndBatch();
    return car;
  }
};

TEST_F(CarSettingGrades, StoredGradesOfThePlayersCarReachControllerAndInput) {
  VantorData::Table_UserCar::LoadData();
  // The grades recorded below are for car 3, so this id must match or the setting would read
  // another car's grades.
  GameData::playerCarID = 3;
  VantorData::Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Power, 3, 10);
  VantorData::Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Control, 3, 10);
  VantorData::Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Brake, 3, 10);
  auto& car = MakeCar(false);
  // Grade 10 yields the top of each range: Power drives the motor peak (5 to 10), Brake the brake
  // torque (7 to 15) and Control the steering speed (2 to 5).
  EXPECT_FLOAT_EQ(car.GetComponent<CarControl>()->tuning.motorPerformancePeak, 10.f);
  EXPECT_FLOAT_EQ(car.GetComponent<CarControl>()->tuning.MaxBrakeTorque, 15.f);
  EXPECT_FLOAT_EQ(car.GetComponent<CarExtremeInputUI>()->steerAngleDeltaSpeed, 5.f);
}

TEST_F(CarSettingGrades, NewCarsStartAtGradeOne) {
  VantorData::Table_UserCar::LoadData();
  GameData::playerCarID = 1;
  auto& car = MakeCar(false);
  // No grade is recorded in this test, so the expected values are those of grade 1, one tenth of
  // the way into each range.
  EXPECT_FLOAT_EQ(car.GetComponent<CarControl>()->tuning.motorPerformancePeak, 5.5f);
  EXPECT_FLOAT_EQ(car.GetComponent<CarControl>()->tuning.MaxBrakeTorque, 7.8f);
  EXPECT_FLOAT_EQ(car.GetComponent<CarExtremeInputUI>()->steerAngleDeltaSpeed, 2.3f);
}

TEST_F(CarSettingGrades, PreviewGradesIgnoreTheStoredOnes) {
  VantorData::Table_UserCar::LoadData();
  VantorData::Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Power, 1, 9);
  GameData::playerCarID = 1;
  auto& car = MakeCar(true);
  // The preview grade is left as the setting starts with it, and the results match grade 5: 5 + 5
  // * 0.5 = 7.5. The stored Power grade 9 would have given 9.5.
  EXPECT_FLOAT_EQ(car.GetComponent<CarControl>()->tuning.motorPerformancePeak, 7.5f);
  EXPECT_FLOAT_EQ(car.GetComponent<CarControl>()->tuning.MaxBrakeTorque, 11.f);
  EXPECT_FLOAT_EQ(car.GetComponent<CarExtremeInputUI>()->steerAngleDeltaSpeed, 3.5f);
}

TEST_F(CarSettingGrades, ACarThatDoesNotReadUpgradesKeepsItsTuning) {
  engine::World::BeginBatch();
  engine::GameObject& car = engine::GameObject::Create("Car");
  auto& control = car.AddComponent<CarControl>();
  // No whole grade maps to 6.25, since the motor peak moves in steps of 0.5, so an overwrite by
  // CarSetting could not go unnoticed.
  control.tuning.motorPerformancePeak = 6.25f;
  auto& setting = car.AddComponent<CarSetting>();
  setting.IsReadUpgradeData = false;
  engine::World::EndBatch();
  // One frame runs after Awake, so a write that came only with the first update would be caught as
  // well.
  RunFrames(1);
  EXPECT_FLOAT_EQ(control.tuning.motorPerformancePeak, 6.25f);
}

TEST_F(CarSettingGrades, AssistSwitchesReachTheController) {
  auto& car = MakeCar(true);
  auto* setting = car.GetComponent<CarSetting>();
  auto* control = car.GetComponent<CarControl>();
  setting->setCarABS(false);
  setting->setCarESP(false);
  setting->setCarTC(false);
  // No frame runs between the setters and these checks, so the switches must reach the controller
  // at once: ABS sets autoBrakeMax, ESP autoSteerMax and TC autoMotorMax.
  EXPECT_FALSE(control->autoBrakeMax);
  EXPECT_FALSE(control->autoSteerMax);
  EXPECT_FALSE(control->autoMotorMax);
  EXPECT_FALSE(setting->getCarABS());
  setting->setCarABS(true);
  EXPECT_TRUE(control->autoBrakeMax);
  EXPECT_TRUE(setting->getCarABS());
}
}  // namespace
