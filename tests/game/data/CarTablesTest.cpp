/*
 * Checks that the car and colour tables are read from text and queried by row, by car and grade,
 * or by car name. A test writes its table with WriteText, calls the static LoadData and then
 * queries, in that order, because LoadData reads what has been written by then. A Debug::Capture
 * opened before an action collects the errors it logs. Bad queries must give a null pointer or
 * NO_PRICE, not a neighbouring row.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "data/Table_Car.h"
#include "data/Table_CarColor.h"
#include "engine/core/Debug.h"

using namespace VantorData;
using engine::Debug;
using engine::LogLevel;

namespace {
// Two cars of ten grades; every cell tells its row: technology = row, gold = row * 100,
// car points = row + 1000.
std::string TwoCarTable() {
  std::string text =
      "carTableID,carID,carType,gradeID,upgradeTechnologyPoint,moneyType,upgradeGoldNum,upgradeCarPoint\n";
  for (int row = 1; row <= 20; ++row) {
    // Ten rows belong to each car: row 13 gives (13 - 1) / 10 + 1 = car 2 and (13 - 1) % 10 + 1 =
    // grade 3.
    int car = (row - 1) / 10 + 1;
    int grade = (row - 1) % 10 + 1;
    // The cells must keep the header's column order. The car type is written as a name for car 1
    // and as the number 3 for car 2, so that both spellings are read.
    text += std::to_string(row) + "," + std::to_string(car) + "," + (car == 1 ? "Sport" : "3") + "," +
            std::to_string(grade) + "," + std::to_string(row) + "," + (car == 2 ? "Diamond" : "Gold") + "," +
            std::to_string(row * 100) + "," + std::to_string(row + 1000) + "\n";
  }
  return text;
}

// The fourteen columns are shared by the colour tables below, and their rows must supply the cells
// in this order.
const char* kColorHeader =
    "changeColorR,changeColorG,changeColorB,specularColorR,specularColorG,specularColorB,cubemapName,"
    "specular_Intensity,glossiness,reflection_Intensity,fresnel,fresnel_Intensity,mainTexName,useGarageCubemap\n";
}  // namespace

using CarTableTest = TableFixture;

TEST_F(CarTableTest, QueryRowIsOneBasedAndNullOutsideTheTable) {
  WriteText("GameData/CarData", TwoCarTable());
  Table_Car::LoadData();
  ASSERT_EQ(Table_Car::QueryRowAll().size(), 20u);
  EXPECT_EQ(Table_Car::QueryRow(0), nullptr);
  EXPECT_EQ(Table_Car::QueryRow(21), nullptr);
  EXPECT_EQ(Table_Car::QueryRow(-3), nullptr);
  ASSERT_NE(Table_Car::QueryRow(1), nullptr);
  EXPECT_EQ(Table_Car::QueryRow(1)->carTableID, 1);
  EXPECT_EQ(Table_Car::QueryRow(1)->carType, CarType::Sport);
  EXPECT_EQ(Table_Car::QueryRow(20)->carTableID, 20);
  // Row 20 holds the number 3 where row 1 holds the name, and both must come out as the same type.
  EXPECT_EQ(Table_Car::QueryRow(20)->carType, CarType::Sport);
}

TEST_F(CarTableTest, PricesComeFromTheRowOfTheCarAndGrade) {
  WriteText("GameData/CarData", TwoCarTable());
  Table_Car::LoadData();
  // The row is (car - 1) * 10 + grade, and buying a car uses grade 1. Car 2 therefore costs the
  // gold of row 11, which is 11 * 100.
  EXPECT_EQ(Table_Car::PurchasePriceMoneyNum(2), 1100);  // row 11
  EXPECT_EQ(Table_Car::PurchasePriceMoneyType(2), MoneyType::Diamond);
  EXPECT_EQ(Table_Car::PurchasePriceCarPoint(2), 1011);
  EXPECT_EQ(Table_Car::PurchasePriceMoneyType(1), MoneyType::Gold);
  EXPECT_EQ(Table_Car::UpgradePriceGoldNum(2, 3), 1300);  // row 13
  EXPECT_EQ(Table_Car::UpgradePriceTechnologyPoint(2, 3), 13);
  EXPECT_EQ(Table_Car::UpgradePriceCarPoint(2, 3), 1013);
  // Grade 10 is the last one valid for car 1; its row 10 directly precedes the first row of car 2.
  EXPECT_EQ(Table_Car::UpgradePriceGoldNum(1, 10), 1000);
}

TEST_F(CarTableTest, APriceWithoutARowIsUnpayableAndLogged) {
  WriteText("GameData/CarData", TwoCarTable());
  Table_Car::LoadData();
  Debug::Capture log;
  EXPECT_EQ(Table_Car::PurchasePriceMoneyNum(3), Table_Car::NO_PRICE);
  EXPECT_EQ(Table_Car::UpgradePriceGoldNum(1, 11), Table_Car::NO_PRICE);  // would read car 2's row 1
  // Grade 0 would lead to row 0 and car 0 to a negative row, so the lower bounds matter as much as
  // the upper ones.
  EXPECT_EQ(Table_Car::UpgradePriceCarPoint(1, 0), Table_Car::NO_PRICE);
  EXPECT_EQ(Table_Car::PurchasePriceCarPoint(0), Table_Car::NO_PRICE);
  // The message names the method, car and grade, so a bad request can be traced from the log
  // alone.
  EXPECT_TRUE(log.Contains("Table_Car UpgradePriceGoldNum: no row for car 1 grade 11", LogLevel::Error));
}

TEST_F(CarTableTest, AMissingCarTableLeavesNoRows) {
  // The capture has to be open before LoadData, since the error is logged during loading. No table
  // is written in this test.
  Debug::Capture log;
  Table_Car::LoadData();
  EXPECT_TRUE(log.Contains("Load data error GameData/CarData", LogLevel::Error));
  // A failed load leaves an empty list, so later queries still work and give a null row or
  // NO_PRICE.
  EXPECT_TRUE(Table_Car::QueryRowAll().empty());
  EXPECT_EQ(Table_Car::QueryRow(1), nullptr);
  EXPECT_EQ(Table_Car::PurchasePriceMoneyNum(1), Table_Car::NO_PRICE);
}

using CarColorTableTest = TableFixture;

TEST_F(CarColorTableTest, ColoursAreReachedByNameOrIdAndRowIndex) {
  // These lines end in CR and LF, while the Dodge table uses LF alone. The CR ends up in the last
  // cell, useGarageCubemap, which must still be read as a number.
  WriteText("GameData/Color_GMC", std::string(kColorHeader) +
                                      "255.00,0.00,0.00,255.00,255.00,255.00,City,1.00,0.80,0.40,3.00,0.50,,1\r\n"
                                      "0.00,0.00,255.00,10.00,20.00,30.00,Seaport,1.20,0.90,0.50,4.00,0.60,,0\r\n");
  WriteText(
      "GameData/Color_Dodge",
      std::string(kColorHeader) + "1.00,2.00,3.00,4.00,5.00,6.00,City,1.00,0.80,0.40,3.00,0.50,Dodge_Body_Plain,1\n");
  Debug::Capture log;
  Table_CarColor::LoadData();
  EXPECT_FALSE(log.Contains("DataReader"));  // no cell warnings; the CR sits in a numeric cell
  // The missing Lykan table is logged but does not stop the loading, since the GMC and Dodge
  // colours are found below.
  EXPECT_TRUE(log.Contains("Load data error GameData/Color_Lykan", LogLevel::Error));

  const CarColorStruct* blue = Table_CarColor::QueryRow("GMC", 2);
  ASSERT_NE(blue, nullptr);
  // Comparing the pointers shows that the name and the id 5 lead to the same stored row, not to
  // two equal copies.
  EXPECT_EQ(blue, Table_CarColor::QueryRow(5, 2));
  EXPECT_FLOAT_EQ(blue->changeColorB, 255.f);
  EXPECT_FLOAT_EQ(blue->specularColorG, 20.f);
  EXPECT_EQ(blue->cubemapName, "Seaport");
  EXPECT_FLOAT_EQ(blue->fresnel, 4.f);
  EXPECT_EQ(blue->mainTexName, "");
  EXPECT_EQ(blue->useGarageCubemap, 0);
  EXPECT_EQ(Table_CarColor::QueryRow("Dodge", 1)->mainTexName, "Dodge_Body_Plain");

  EXPECT_EQ(Table_CarColor::QueryRow("GMC", 0), nullptr);
  // GMC has two rows and counting starts at 1, so 0 and 3 are the nearest indices outside on
  // either side.
  EXPECT_EQ(Table_CarColor::QueryRow("GMC", 3), nullptr);
  EXPECT_EQ(Table_CarColor::QueryRow("Trabant", 1), nullptr);
  EXPECT_EQ(Table_CarColor::QueryRow(9, 1), nullptr);
  // An unknown name or id gives a null list, so callers must check the pointer before they look at
  // the size.
  EXPECT_EQ(Table_CarColor::QueryRowAll("Trabant"), nullptr);
  EXPECT_EQ(Table_CarColor::QueryRowAll(0), nullptr);
  ASSERT_NE(Table_CarColor::QueryRowAll(5), nullptr);
  EXPECT_EQ(Table_CarColor::QueryRowAll(5)->size(), 2u);
}

TEST_F(CarColorTableTest, ACarWithoutAColourTableHasNoColours) {
  Table_CarColor::LoadData();
  EXPECT_EQ(Table_CarColor::QueryRow("Lykan", 1), nullptr);
  // Lykan is a known car, so its list exists and is merely empty when its table could not be
  // loaded. Only an unknown car gives null.
  ASSERT_NE(Table_CarColor::QueryRowAll("Lykan"), nullptr);
  EXPECT_TRUE(Table_CarColor::QueryRowAll("Lykan")->empty());
}
