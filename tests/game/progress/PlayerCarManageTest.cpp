/*
 * Exercises buying cars, upgrading their systems and unlocking colours, with the balances each
 * action must take or leave. Prices come from a car table built here, ownership and grades from
 * Table_UserCar, and money and points from PlayerPossessData. A test edits a price row, grants a
 * balance, calls PlayerCarManage and then checks both tables and balances. Listeners fill
 * purchased and levelled, so refusals can be shown to announce nothing.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "data/Table_Car.h"
#include "data/Table_CarColor.h"
#include "data/Table_UserCar.h"
#include "data/Table_UserCarColor.h"
#include "progress/PlayerCarManage.h"
#include "progress/PlayerPossessData.h"
#include "support/GameTest.h"

namespace {
using VantorData::CarStruct;
using VantorData::Table_Car;
using VantorData::Table_UserCar;

class PlayerCarManageTest : public vtest::GameTest {
 protected:
  void SetUp() override {
    vtest::GameTest::SetUp();
    Table_UserCar::LoadData();
    // Data_Car is static and outlives a test, so it is rebuilt to drop prices that an earlier test
    // edited. The rows must stay sorted by car and then grade, because Row computes its index from
    // that order.
    Table_Car::Data_Car.clear();
    for (int car = 1; car <= 8; ++car) {
      for (int grade = 1; grade <= 10; ++grade) {
        CarStruct row;
        // Ids start at 1: car 2 at grade 3 gets 13 and sits at index 12.
        row.carTableID = (car - 1) * 10 + grade;
        row.carID = car;
        row.gradeID = grade;
        row.upgradeTechnologyPoint = 2;
        // A gold price above zero makes gold the default payment for upgrades; the car points of
        // the row then play no part.
        row.upgradeGoldNum = 100;
        row.upgradeCarPoint = 3;
        Table_Car::Data_Car.push_back(row);
      }
    }
    VantorData::Table_CarColor::LoadData();
    // Six entries per car make 1 to 6 the known colours, which lets a test use 7 as an unknown
    // one.
    for (auto& list : VantorData::Table_CarColor::Data_CarColors) list.resize(6);
    PlayerCarManage::RegisterOnSuccessPurchaseCarListener(
        engine::ListenerKey(this, 1), [this](int car) { purchased.push_back(car); });
    PlayerCarManage::RegisterOnSuccessLevelUpCarListener(
        engine::ListenerKey(this, 2),
        [this](TechnologyPointType t, int car, int grade) { levelled.emplace_back(t, car, grade); });
  }
  // Takes a car from 1 to 8 and a grade from 1 to 10, without a range check. The reference lets
  // tests change a price in place: Row(2, 2) is index 11.
  CarStruct& Row(int car, int grade) { return Table_Car::Data_Car[(car - 1) * 10 + grade - 1]; }
  void SetPurchase(int car, MoneyType type, int price, int carPoints = 10) {
    // The grade 1 row carries the price of the car itself; the row of a higher grade carries the
    // cost of reaching that grade.
    Row(car, 1).moneyType = type;
    Row(car, 1).upgradeGoldNum = price;
    Row(car, 1).upgradeCarPoint = carPoints;
  }
  // The car needs a row in Table_UserCar, as the result is dereferenced unchecked; the same holds
  // for Grade.
  bool Owned(int car) { return Table_UserCar::QueryRow(car)->purchaseState == 1; }
  int Grade(int car, TechnologyPointType t) {
    const auto* r = Table_UserCar::QueryRow(car);
    // A type other than Power or Control reads the brake grade.
    return t == TechnologyPointType::Power ? r->powerGrade : t == TechnologyPointType::Control ? r->controlGrade
                                                                                                 : r->brakeGrade;
  }

  std::vector<int> purchased;
  std::vector<std::tuple<TechnologyPointType, int, int>> levelled;
};

TEST_F(PlayerCarManageTest, DiamondPurchaseNeedsTheWholePrice) {
  SetPurchase(5, MoneyType::Diamond, 30);
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 29);
  // The result codes used in these tests are 0 for bought, 1 for too little gold, 2 for too few
  // diamonds and 3 for a purchase that is not possible.
  EXPECT_EQ(PlayerCarManage::PurchaseCarOfMoney(5), 2);
  EXPECT_FALSE(Owned(5));
  EXPECT_TRUE(purchased.empty());
  // The one diamond brings the balance to exactly 30, so a balance equal to the price is enough
  // and leaves 0.
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 1);
  EXPECT_EQ(PlayerCarManage::PurchaseCarOfMoney(5), 0);
  EXPECT_TRUE(Owned(5));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
  EXPECT_EQ(purchased, std::vector<int>{5});
}

TEST_F(PlayerCarManageTest, GoldPurchaseReportsMissingGoldAndSurvivesARestart) {
  SetPurchase(2, MoneyType::Gold, 1000);
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 999);
  EXPECT_EQ(PlayerCarManage::PurchaseCarOfMoney(2), 1);
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 1);
  EXPECT_EQ(PlayerCarManage::PurchaseCarOfMoney(2), 0);
  ReopenSave();
  // Ownership and money are loaded separately, so both must be read again from the reopened save
  // to prove that both were stored.
  Table_UserCar::LoadData();
  PlayerPossessData::Init();
  EXPECT_TRUE(Owned(2));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 0);
}

TEST_F(PlayerCarManageTest, PurchaseErrorsChangeNothing) {
  // 0 and 9 lie just outside the cars 1 to 8.
  EXPECT_EQ(PlayerCarManage::PurchaseCarOfMoney(0), 3);
  EXPECT_EQ(PlayerCarManage::PurchaseCarOfMoney(9), 3);
  // 5 is no known money type. The price of 1 is far below the 100 gold granted, so the refusal
  // must come from the type.
  SetPurchase(3, static_cast<MoneyType>(5), 1);
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 100);
  EXPECT_EQ(PlayerCarManage::PurchaseCarOfMoney(3), 3);
  EXPECT_FALSE(Owned(3));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 100);
  EXPECT_TRUE(purchased.empty());
}

TEST_F(PlayerCarManageTest, AnOwnedCarIsNotSoldTwice) {
  SetPurchase(4, MoneyType::Gold, 10, 2);
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 100);
  // Five points more than cover the price of 2, so the later refusal by car points is due to
  // ownership alone.
  PlayerPossessData::AddCarTypePoints(4, 5);
  ASSERT_EQ(PlayerCarManage::PurchaseCarOfMoney(4), 0);
  EXPECT_EQ(PlayerCarManage::PurchaseCarOfMoney(4), 3);
  EXPECT_FALSE(PlayerCarManage::PurchaseCarOfCarPoint(4));
  // Charged once: 100 - 10 = 90.
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 90);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(4), 5);
  EXPECT_EQ(purchased.size(), 1u);
}

TEST_F(PlayerCarManageTest, CarPointPurchaseSpendsThatCarsPoints) {
  SetPurchase(6, MoneyType::Gold, 99999, 12);
  PlayerPossessData::AddCarTypePoints(6, 11);
  // The 50 points of car 7 would cover the price of 12, but they must not count for car 6, which
  // has 11.
  PlayerPossessData::AddCarTypePoints(7, 50);
  EXPECT_FALSE(PlayerCarManage::PurchaseCarOfCarPoint(6));
  PlayerPossessData::AddCarTypePoints(6, 1);
  EXPECT_TRUE(PlayerCarManage::PurchaseCarOfCarPoint(6));
  EXPECT_TRUE(Owned(6));
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(6), 0);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(7), 50);
  EXPECT_EQ(purchased, std::vector<int>{6});
}

TEST_F(PlayerCarManageTest, UpgradeWithGoldCostsTechnologyPointsAndGoldAndReportsTheOldGrade) {
  // Exactly the two points that the grade 2 row asks for, so the upgrade leaves 0.
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Power, 2);
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 150);
  PlayerPossessData::AddCarTypePoints(1, 9);
  ASSERT_EQ(Grade(1, TechnologyPointType::Power), 1);
  EXPECT_TRUE(PlayerCarManage::LevelUpCarSyetem(TechnologyPointType::Power, 1));
  EXPECT_EQ(Grade(1, TechnologyPointType::Power), 2);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Power), 0);
  // The grade 2 row costs 100 gold: 150 - 100 = 50. The car points stay at 9 because a gold price
  // was set.
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 50);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(1), 9);
  ASSERT_EQ(levelled.size(), 1u);
  // The listener receives grade 1, the one before the upgrade, while the table already holds 2.
  EXPECT_EQ(levelled[0], std::make_tuple(TechnologyPointType::Power, 1, 1));
}

TEST_F(PlayerCarManageTest, UpgradeWithoutAGoldPriceIsPaidWithCarPoints) {
  // A gold price of 0 switches the payment to car points. The row of grade 2 is edited because it
  // prices the step from 1 to 2.
  Row(2, 2).upgradeGoldNum = 0;
  Row(2, 2).upgradeCarPoint = 5;
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Brake, 2);
  PlayerPossessData::AddCarTypePoints(2, 4);
  EXPECT_FALSE(PlayerCarManage::LevelUpCarSyetem(TechnologyPointType::Brake, 2));
  PlayerPossessData::AddCarTypePoints(2, 1);
  // The same two technology points pay now, so the refused attempt above did not take them.
  EXPECT_TRUE(PlayerCarManage::LevelUpCarSyetem(TechnologyPointType::Brake, 2));
  EXPECT_EQ(Grade(2, TechnologyPointType::Brake), 2);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(2), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 0);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Brake), 0);
}

TEST_F(PlayerCarManageTest, UpgradeRefusalsChangeNothing) {
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 1000);
  // Not enough technology points of that system (others do not count).
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Power, 10);
  // Control has no points yet, and the 10 of Power must not stand in for them.
  EXPECT_FALSE(PlayerCarManage::LevelUpCarSyetem(TechnologyPointType::Control, 1));
  // Not enough gold.
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Control, 10);
  // The price of 5000 exceeds the 1000 gold granted, while technology points are now plentiful.
  Row(1, 2).upgradeGoldNum = 5000;
  EXPECT_FALSE(PlayerCarManage::LevelUpCarSyetem(TechnologyPointType::Control, 1));
  // No such car, no such system, already at the top grade.
  EXPECT_FALSE(PlayerCarManage::LevelUpCarSyetem(TechnologyPointType::Power, 12));
  EXPECT_FALSE(PlayerCarManage::LevelUpCarSyetem(static_cast<TechnologyPointType>(4), 1));
  // Grade 10 is the last one in the table, so there is no row to price a further step. It is
  // recorded directly to avoid nine paid upgrades.
  Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Power, 3, 10);
  EXPECT_FALSE(PlayerCarManage::LevelUpCarSyetem(TechnologyPointType::Power, 3));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 1000);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Control), 10);
  EXPECT_EQ(Grade(1, TechnologyPointType::Control), 1);
  EXPECT_TRUE(levelled.empty());
}

TEST_F(PlayerCarManageTest, ColourUnlockNeedsMoreThanFiveThousandGold) {
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 5000);
  // Having exactly 5000 is refused although the unlock costs 5000: the balance must be greater
  // than the price. With 5001 it succeeds and leaves 1.
  EXPECT_FALSE(PlayerCarManage::UnlockCarColor(3, 2));
  EXPECT_FALSE(VantorData::Table_UserCarColor::GetCarColorUnlockState(3, 2));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 5000);
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 1);
  EXPECT_TRUE(PlayerCarManage::UnlockCarColor(3, 2));
  EXPECT_TRUE(VantorData::Table_UserCarColor::GetCarColorUnlockState(3, 2));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 1);
}

TEST_F(PlayerCarManageTest, ColourUnlockRefusesUnknownAndAlreadyUnlockedColours) {
  // Enough gold for several unlocks, so each refusal below comes from the colour or the car and
  // not from the balance.
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 20000);
  EXPECT_FALSE(PlayerCarManage::UnlockCarColor(3, 7));   // the car has six colours
  EXPECT_FALSE(PlayerCarManage::UnlockCarColor(3, 1));   // colour 1 comes unlocked
  EXPECT_FALSE(PlayerCarManage::UnlockCarColor(11, 2));  // no such car
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 20000);
}
}  // namespace
