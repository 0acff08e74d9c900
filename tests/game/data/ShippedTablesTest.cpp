/*
 * Checks the game's real content for consistency and balance, so a failure here usually points at
 * a data file and not at a parser. The fixture loads the full set of tables through
 * DataManager::Init before each test and keeps the number of warnings and errors from that load.
 * The tests then compare tables with each other and with constants such as car names, point limits
 * and shop packs. The last test stands apart from the fixture and looks only at the registered
 * startup steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TableFixture.h"
#include "data/AchievementData.h"
#include "data/GarageData.h"
#include "data/Table_Car.h"
#include "data/Table_CarColor.h"
#include "data/Table_DailyGift.h"
#include "data/Table_UserCar.h"
#include "data/TreasureBoxPointsData.h"
#include "engine/core/Debug.h"
#include "frame/GameStartup.h"
#include "progress/PlayerCarManage.h"

using namespace VantorData;
using engine::Debug;
using engine::LogLevel;

namespace {
class ShippedTablesTest : public TableFixture {
 protected:
  // The order matters: the base fixture first, then the shipped content, then the capture, and
  // Init last, so that its messages are counted. The capture ends with this function, which is why
  // the counts move into members.
  void SetUp() override {
    TableFixture::SetUp();
    UseShippedContent();
    Debug::Capture log;
    DataManager::Init();
    warnings_ = log.Count(LogLevel::Warning);
    errors_ = log.Count(LogLevel::Error);
  }
  int warnings_ = 0;
  int errors_ = 0;
};

// Gold a diamond buys in the best shop pack: the yardstick between gold and diamond prices.
double GoldPerDiamond() { return double(ShopManage::Gold_Number.back()) / ShopManage::Gold_Price.back(); }
}  // namespace

TEST_F(ShippedTablesTest, EveryTableLoadsWithoutAWarning) {
  EXPECT_EQ(warnings_, 0);
  EXPECT_EQ(errors_, 0);
  EXPECT_EQ(Table_Car::QueryRowAll().size(), 80u);
  EXPECT_EQ(Table_DailyGift::QueryRowAll().size(), 23u);
  EXPECT_EQ(AchievementData::GetAchievementData().size(), 50u);
  EXPECT_EQ(Table_UserCar::QueryRowAll().size(), 8u);
  for (int car = 1; car <= 8; ++car) {
    // The result is a pointer and is followed without a check, so a car without colours would stop
    // the run here.
    size_t colours = Table_CarColor::QueryRowAll(car)->size();
    EXPECT_GE(colours, 6u) << PlayerCarManage::CAR_NAME[car - 1];
    EXPECT_LE(colours, 10u) << PlayerCarManage::CAR_NAME[car - 1];
  }
  for (int id = 1; id <= 6; ++id) EXPECT_NE(GarageData::GetGarageData(id), nullptr) << id;
  for (int count : {TreasureBoxPointsData::GetTreasureBoxPoints_City_Number(),
                    TreasureBoxPointsData::GetTreasureBoxPoints_Seaport_Number(),
                    TreasureBoxPointsData::GetTreasureBoxPoints_Mountain_Number()}) {
    EXPECT_GE(count, 20);
    EXPECT_LE(count, 30);
  }
}

TEST_F(ShippedTablesTest, CarRowsAreInCarAndGradeOrder) {
  for (int car = 1; car <= 8; ++car) {
    for (int grade = 1; grade <= 10; ++grade) {
      // Rows are numbered from 1 in blocks of ten per car: car 3 at grade 4 is row 24, and car 8
      // at grade 10 is row 80. Sorting the file differently would make a lookup by car and grade
      // return another car's row.
      const CarStruct* row = Table_Car::QueryRow((car - 1) * 10 + grade);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->carTableID, (car - 1) * 10 + grade);
      EXPECT_EQ(row->carID, car);
      EXPECT_EQ(row->gradeID, grade);
      EXPECT_EQ(row->carType, Table_Car::QueryRow((car - 1) * 10 + 1)->carType);
    }
  }
}

TEST_F(ShippedTablesTest, EveryUpgradeCostsTechnologyPointsAndEitherGoldOrCarPointsRisingWithTheGrade) {
  for (int car = 1; car <= 8; ++car) {
    // Gold and car points each remember their own last price, so a grade paid in one does not
    // interrupt the rise of the other. With gold 100, then 5 car points, then gold 150, the third
    // grade is compared with 100.
    int lastGold = 0, lastCarPoints = 0, lastTechnology = 0;
    for (int grade = 2; grade <= 10; ++grade) {
      const int gold = Table_Car::UpgradePriceGoldNum(car, grade);
      const int carPoints = Table_Car::UpgradePriceCarPoint(car, grade);
      const int technology = Table_Car::UpgradePriceTechnologyPoint(car, grade);
      // Technology points may stay level from one grade to the next, while gold and car points
      // have to rise strictly.
      EXPECT_GE(technology, lastTechnology) << car << "/" << grade;
      EXPECT_GT(technology, 0);
      lastTechnology = technology;
      if (gold > 0) {
        EXPECT_EQ(carPoints, 0) << car << "/" << grade;
        EXPECT_GT(gold, lastGold) << car << "/" << grade;
        lastGold = gold;
      } else {
        // Since the last value starts at 0, a grade without a gold price must cost at least one
        // car point and cannot be free.
        EXPECT_GT(carPoints, lastCarPoints) << car << "/" << grade;
        // A car-point grade must be reachable below the exchange threshold.
        EXPECT_LE(carPoints, PlayerPossessData::carTypePointMax[car - 1]);
        lastCarPoints = carPoints;
      }
    }
    EXPECT_GT(lastGold, 0) << "car " << car << " has gold upgrades";
  }
}

TEST_F(ShippedTablesTest, CarsCostMoreTheLaterTheyComeAndTheirPointPriceIsTheFullBalance) {
  double lastValue = 0;
  for (int car = 1; car <= 8; ++car) {
    const MoneyType type = Table_Car::PurchasePriceMoneyType(car);
    const int price = Table_Car::PurchasePriceMoneyNum(car);
    EXPECT_GT(price, 0);
    // Brings both currencies to gold so that the cars can be ranked. At a rate of 1000 gold per
    // diamond, for example, a price of 50 diamonds would count as 50000.
    const double value = type == MoneyType::Gold ? price : price * GoldPerDiamond();
    EXPECT_GT(value, lastValue) << "car " << car;
    lastValue = value;
    EXPECT_EQ(Table_Car::PurchasePriceCarPoint(car), PlayerPossessData::carTypePointMax[car - 1]);
    if (car > 1) {
      // Only grades 2 and 9 are compared between neighbouring cars, and equal prices are allowed.
      EXPECT_GE(Table_Car::UpgradePriceGoldNum(car, 2), Table_Car::UpgradePriceGoldNum(car - 1, 2));
      EXPECT_GE(Table_Car::UpgradePriceGoldNum(car, 9), Table_Car::UpgradePriceGoldNum(car - 1, 9));
    }
  }
  // The second car is an early goal, the last one a long-term one.
  EXPECT_EQ(Table_Car::PurchasePriceMoneyType(2), MoneyType::Gold);
  EXPECT_LE(Table_Car::PurchasePriceMoneyNum(2), 30000);
  // After the loop this holds the value of car 8 in gold, even if its price is in diamonds.
  EXPECT_GE(lastValue, 1000000);
}

TEST_F(ShippedTablesTest, PaintColoursHavePlausibleMaterialValues) {
  for (int car = 1; car <= 8; ++car) {
    const bool dodge = PlayerCarManage::CAR_NAME[car - 1] == "Dodge";
    for (const CarColorStruct& c : *Table_CarColor::QueryRowAll(car)) {
      for (float v :
           {c.changeColorR, c.changeColorG, c.changeColorB, c.specularColorR, c.specularColorG, c.specularColorB}) {
        EXPECT_GE(v, 0.f);
        EXPECT_LE(v, 255.f);
      }
      EXPECT_FALSE(c.cubemapName.empty());
      EXPECT_GT(c.glossiness, 0.f);
      EXPECT_LE(c.glossiness, 1.f);
      EXPECT_GT(c.specular_Intensity, 0.f);
      EXPECT_GT(c.fresnel, 0.f);
      // Works in both directions: each Dodge colour must name a main texture, and the colours of
      // the other cars must leave it empty.
      EXPECT_EQ(c.mainTexName.empty(), !dodge) << car;
    }
  }
}

TEST_F(ShippedTablesTest, DailyGiftsPayAPositiveAmountOfWhatTheyName) {
  for (int row = 1; row <= 23; ++row) {
    const DailyGiftStruct* gift = Table_DailyGift::QueryRow(row);
    ASSERT_NE(gift, nullptr);
    // Gift ids must equal row numbers, because rows are looked up by position.
    EXPECT_EQ(gift->DailyGiftID, row);
    switch (gift->giftType) {
      case GiftType::Money:
        EXPECT_GT(gift->moneyNum, 0) << row;
        break;
      case GiftType::CarPoint:
        EXPECT_GT(gift->carPointNum, 0) << row;
        EXPECT_GE(gift->carPointType, 1);
        EXPECT_LE(gift->carPointType, 8);
        break;
      case GiftType::TechnologyPoint:
        EXPECT_GT(gift->technologyPointNum, 0) << row;
        break;
    }
  }
  // The large pool pays more gold than the small one.
  auto maxGold = [](int from, int to) {
    // A range without gold gifts gives 0. The strict comparisons below therefore also require gold
    // in the second and third pool.
    int most = 0;
    for (int row = from; row <= to; ++row) {
      const DailyGiftStruct* g = Table_DailyGift::QueryRow(row);
      if (g->giftType == GiftType::Money && g->moneyType == MoneyType::Gold) most = std::max(most, g->moneyNum);
    }
    return most;
  };
  // The pools are rows 1 to 7, 8 to 16 and 17 to 23, which together cover the 23 rows without
  // overlap. Adding or moving a gift means adjusting these limits.
  EXPECT_LT(maxGold(1, 7), maxGold(8, 16));
  EXPECT_LT(maxGold(8, 16), maxGold(17, 23));
}

TEST_F(ShippedTablesTest, AchievementsCoverEveryDetectTypeOnceAndEveryStatisticWithRisingTargets) {
  std::map<AchievementDetectType, int> detects;
  std::map<AchievementStatisticsType, float> lastTarget;
  int line = 0;
  for (const AchievementStruct& a : AchievementData::GetAchievementData()) {
    EXPECT_EQ(a.achievementID, ++line);
    EXPECT_FALSE(a.achievementName.empty());
    EXPECT_FALSE(a.describeInfo.empty());
    if (a.achievementType == AchievementType::Detect) {
      ++detects[a.detectType];
    } else {
      // Looking up a statistic for the first time inserts 0, so its first target must be above 0.
      // Later lines of the same statistic must go higher, even with other achievements between
      // them.
      EXPECT_GT(a.targetValue, lastTarget[a.statisticsType]) << a.achievementName;
      lastTarget[a.statisticsType] = a.targetValue;
    }
    switch (a.giftType) {
      case GiftType::Money:
        EXPECT_GT(a.moneyNum, 0) << a.achievementName;
        EXPECT_TRUE(a.moneyType == MoneyType::Gold || a.moneyType == MoneyType::Diamond);
        break;
      case GiftType::CarPoint:
        EXPECT_GT(a.carTypePoints, 0) << a.achievementName;
        EXPECT_GE(a.carType, 1);
        EXPECT_LE(a.carType, 8);
        break;
      case GiftType::TechnologyPoint:
        EXPECT_GT(a.technologyPoints, 0) << a.achievementName;
        break;
      default:
        // Unlike the daily gift check, a reward type outside the three cases fails the test.
        ADD_FAILURE() << a.achievementName << " has no reward type";
    }
  }
  // Has to come before the loop below, whose index operator adds an entry for a missing type and
  // would change the size.
  EXPECT_EQ(detects.size(), 10u);
  for (int d = 1; d <= kDetectTypeCount; ++d) EXPECT_EQ(detects[static_cast<AchievementDetectType>(d)], 1) << d;
  EXPECT_EQ(lastTarget.size(), 16u);
  for (int s = 1; s <= kStatisticsTypeCount; ++s)
    EXPECT_TRUE(lastTarget.contains(static_cast<AchievementStatisticsType>(s))) << s;
  // Owning cars counts from the starter car, so its first target is two.
  EXPECT_LE(lastTarget[AchievementStatisticsType::PossessCarNumber], 8.f);
}

TEST_F(ShippedTablesTest, GaragesComeInPairsPerScene) {
  // Indexed by garage id minus 1: garages 1 and 2 are in City, 3 and 4 in Seaport, 5 and 6 in
  // Mountain.
  const char* scenes[6] = {"City", "City", "Seaport", "Seaport", "Mountain", "Mountain"};
  const SceneType types[6] = {SceneType::City,    SceneType::City,     SceneType::Seaport,
                              SceneType::Seaport, SceneType::Mountain, SceneType::Mountain};
  for (int id = 1; id <= 6; ++id) {
    const GarageStruct* g = GarageData::GetGarageData(id);
    EXPECT_EQ(g->senceName, scenes[id - 1]);
    EXPECT_EQ(g->sceneType, types[id - 1]);
  }
}

TEST_F(ShippedTablesTest, BoxPointsHaveAllGradesAndSeveralGroups) {
  // The list holds addresses, so the three point lists are not copied.
  for (const auto* points : {&TreasureBoxPointsData::GetTreasureBoxPoints_CityData(),
                             &TreasureBoxPointsData::GetTreasureBoxPoints_SeaportData(),
                             &TreasureBoxPointsData::GetTreasureBoxPoints_MountainData()}) {
    std::set<TreasureBoxGrade> grades;
    std::set<int> groups;
    for (const auto& p : *points) {
      grades.insert(p.treasureBoxGrade);
      groups.insert(p.groupID);
    }
    // A set drops repeats, so its size is the number of different grades or groups in the scene.
    EXPECT_EQ(grades.size(), 3u);
    EXPECT_GE(groups.size(), 4u);
  }
}

TEST(GameStartupSteps, TheTablesWalletAndGaragesAreRegisteredAtTheirSteps) {
  std::set<GameStartupStep> steps;
  // Collects the step names without running their init functions. The set loses the order of
  // registration, so only presence is tested.
  for (const auto& [step, init] : GameStartup::Steps()) steps.insert(step);
  EXPECT_TRUE(steps.contains(GameStartupStep::PlayerPossessData));
  EXPECT_TRUE(steps.contains(GameStartupStep::DataManager));
  EXPECT_TRUE(steps.contains(GameStartupStep::GarageManage));
}
