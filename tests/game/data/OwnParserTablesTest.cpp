/*
 * Covers the achievement, garage and treasure box tables, whose files each have a layout of their
 * own: achievements follow a header, garages start on the first line, and box points follow a line
 * with their count. Text goes in either directly through LoadData and LoadDataSingle or as a
 * written resource that Init picks up. The loaded achievements and garages sit behind static
 * getters, so a later load replaces what an earlier one left. Broken input must leave a usable
 * table and a warning that names the line.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "data/AchievementData.h"
#include "data/GarageData.h"
#include "data/TreasureBoxPointsData.h"
#include "engine/core/Debug.h"

using engine::Debug;
using engine::LogLevel;

namespace {
const char* kAchievementHeader =
    "id,name,describe,statistics,detectOrTarget,gift,money,moneyNum,car,carPoints,tech,techPoints";

// An achievement file of count lines: odd ids are detect achievements (detect type
// 1..10 cycling), even ids MaxSpeed with target id * 10.
std::string AchievementText(int count, std::string_view separator, bool blankLines) {
  std::string text = std::string(kAchievementHeader) + std::string(separator);
  for (int id = 1; id <= count; ++id) {
    bool detect = id % 2 == 1;
    text += std::to_string(id) + ",Name " + std::to_string(id) + ",Do thing " + std::to_string(id) + "," +
            (detect ? "0," + std::to_string((id / 2) % 10 + 1) : "2," + std::to_string(id * 10)) + ",1,2," +
            std::to_string(id * 5) + ",3,4,2,6" + std::string(separator);
    // A second separator puts an empty line after each achievement.
    if (blankLines) text += separator;
  }
  return text;
}

void ExpectSameAchievements(const std::vector<AchievementStruct>& a, const std::vector<AchievementStruct>& b) {
  // Stops before the loop could index past the shorter list. The assertion only leaves this
  // helper; the calling test carries on.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].achievementID, b[i].achievementID);
    EXPECT_EQ(a[i].achievementName, b[i].achievementName);
    EXPECT_EQ(a[i].describeInfo, b[i].describeInfo);
    EXPECT_EQ(a[i].achievementType, b[i].achievementType);
    EXPECT_EQ(a[i].detectType, b[i].detectType);
    EXPECT_EQ(a[i].statisticsType, b[i].statisticsType);
    EXPECT_EQ(a[i].targetValue, b[i].targetValue);
    EXPECT_EQ(a[i].technologyPoints, b[i].technologyPoints);
  }
}
}  // namespace

using AchievementDataTest = TableFixture;

TEST_F(AchievementDataTest, CrLfAndLfFilesLoadIdenticallyAlsoWithBlankLines) {
  AchievementData::LoadData(AchievementText(50, "\n", false));
  // Takes a copy, because the loads in the loop below replace the list that the getter refers to.
  auto lf = AchievementData::GetAchievementData();
  ASSERT_EQ(lf.size(), 50u);
  for (auto [separator, blank] : {std::pair{"\r\n", false}, {"\r\n", true}, {"\n", true}}) {
    Debug::Capture log;
    AchievementData::LoadData(AchievementText(50, separator, blank));
    ExpectSameAchievements(AchievementData::GetAchievementData(), lf);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  }
}

TEST_F(AchievementDataTest, CellsThreeAndFourMakeADetectOrAStatisticsAchievement) {
  // Counting cells from zero, cell 3 picks the kind. A 0 makes a detect achievement and cell 4 is
  // then its type, so "0,3" is CompleteTeaching. Another number is the statistic and cell 4 its
  // target: "2,120" is MaxSpeed with 120, and "16,20" is DrivingTime with 20.
  std::string text = std::string(kAchievementHeader) + "\n1,Lesson,Finish the lesson,0,3,1,1,500,0,0,0,0\n" +
                     "2,Fast,Reach 120 km/h,2,120,2,0,0,4,5,1,0\n" + "3,Tech,Upgrade,16,20,3,0,0,0,0,2,7\n";
  AchievementData::LoadData(text);
  const auto& list = AchievementData::GetAchievementData();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].achievementType, AchievementType::Detect);
  EXPECT_EQ(list[0].detectType, AchievementDetectType::CompleteTeaching);
  EXPECT_EQ(list[0].statisticsType, AchievementStatisticsType::None);
  EXPECT_EQ(list[0].giftType, GiftType::Money);
  EXPECT_EQ(list[0].moneyType, MoneyType::Gold);
  EXPECT_EQ(list[0].moneyNum, 500);
  EXPECT_EQ(list[1].achievementType, AchievementType::Statistics);
  EXPECT_EQ(list[1].statisticsType, AchievementStatisticsType::MaxSpeed);
  EXPECT_FLOAT_EQ(list[1].targetValue, 120.f);
  // The half that does not apply stays at None, so code can test either field.
  EXPECT_EQ(list[1].detectType, AchievementDetectType::None);
  // The gift cell runs 1 Money, 2 CarPoint, 3 TechnologyPoint. Each kind has its own pair of cells
  // further along the line: car 4 with 5 points here, technology 2 with 7 points in the next row.
  EXPECT_EQ(list[1].giftType, GiftType::CarPoint);
  EXPECT_EQ(list[1].carType, 4);
  EXPECT_EQ(list[1].carTypePoints, 5);
  EXPECT_EQ(list[2].statisticsType, AchievementStatisticsType::DrivingTime);
  EXPECT_EQ(list[2].technologyPointType, TechnologyPointType::Control);
  EXPECT_EQ(list[2].technologyPoints, 7);
  EXPECT_EQ(list[2].achievementName, "Tech");
  EXPECT_EQ(list[2].describeInfo, "Upgrade");
}

TEST_F(AchievementDataTest, ExactlyFiftyAchievementsAreRead) {
  AchievementData::LoadData(AchievementText(55, "\n", false));
  EXPECT_EQ(AchievementData::GetAchievementData().size(), 50u);
  Debug::Capture log;
  AchievementData::LoadData(AchievementText(12, "\n", false));
  EXPECT_EQ(AchievementData::GetAchievementData().size(), 12u);
  EXPECT_TRUE(log.Contains("12 achievement lines instead of 50", LogLevel::Warning));
}

TEST_F(AchievementDataTest, GetAchievementStructClampsTheId) {
  AchievementData::LoadData(AchievementText(50, "\n", false));
  // Ids below 1 give the first achievement and ids above 50 the last, so a caller with a wrong id
  // gets a neighbour and no null.
  EXPECT_EQ(AchievementData::GetAchievementStruct(0)->achievementID, 1);
  EXPECT_EQ(AchievementData::GetAchievementStruct(-4)->achievementID, 1);
  EXPECT_EQ(AchievementData::GetAchievementStruct(1)->achievementID, 1);
  EXPECT_EQ(AchievementData::GetAchievementStruct(37)->achievementID, 37);
  EXPECT_EQ(AchievementData::GetAchievementStruct(50)->achievementID, 50);
  EXPECT_EQ(AchievementData::GetAchievementStruct(51)->achievementID, 50);
}

TEST_F(AchievementDataTest, AMissingFileGivesNoAchievements) {
  Debug::Capture log;
  AchievementData::Init();
  EXPECT_TRUE(log.Contains("Load data error GameData/AchievementData", LogLevel::Error));
  EXPECT_TRUE(AchievementData::GetAchievementData().empty());
  // Clamping needs at least one achievement to land on, so an empty table gives null even for id
  // 1.
  EXPECT_EQ(AchievementData::GetAchievementStruct(1), nullptr);
}

TEST_F(AchievementDataTest, ABrokenLineIsLoggedAndKeepsItsPlaceSoIdsStillMatch) {
  std::string text = std::string(kAchievementHeader) + "\n1,A,a,0,1,1,1,100,0,0,0,0\n" + "garbage\n" +
                     "3,C,c,2,abc,1,1,300,0,0,0,0\n" + "4,D,d,8,5,1,1,400,0,0,0,0\n";
  Debug::Capture log;
  AchievementData::LoadData(text);
  const auto& list = AchievementData::GetAchievementData();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(log.Contains("AchievementData: line 2", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("AchievementData: line 3", LogLevel::Warning));
  // The id comes from the position, since the line itself has none. Dropping the line would move
  // achievement 4 to index 2 and break lookups by id.
  EXPECT_EQ(list[1].achievementID, 2);
  EXPECT_EQ(list[1].achievementName, "");
  EXPECT_EQ(list[2].moneyNum, 300);  // the readable cells of a broken line are kept
  EXPECT_FLOAT_EQ(list[2].targetValue, 0.f);
  EXPECT_EQ(list[3].statisticsType, AchievementStatisticsType::AcquireTreasureBox);
  EXPECT_EQ(list[3].moneyNum, 400);
}

using GarageDataTest = TableFixture;

TEST_F(GarageDataTest, LineKIsGarageKPlusOne) {
  // The file has no header and no id cell. A line holds the scene name, the scene type, three
  // position values and three angles, and its place in the file gives the garage id: the third
  // line, Seaport at 1,2,3, is garage 3.
  WriteText("GameData/GarageData",
            "City,1,0.00,0.50,0.00,0.00,0.00,0.00\r\nCity,1,10.00,0.50,-5.00,0.00,90.00,0.00\r\n"
            "Seaport,2,1.00,2.00,3.00,4.00,5.00,6.00\r\nSeaport,2,0,0,0,0,0,0\r\nMountain,3,7.25,8,9,0,270,0\r\n"
            "Mountain,3,0,0,0,0,0,0\r\n");
  Debug::Capture log;
  GarageData::Init();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  const GarageStruct* three = GarageData::GetGarageData(3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->garageID, 3);
  EXPECT_EQ(three->senceName, "Seaport");
  EXPECT_EQ(three->sceneType, SceneType::Seaport);
  EXPECT_EQ(three->originPosition, engine::vec3(1, 2, 3));
  EXPECT_EQ(three->originEulerAngles, engine::vec3(4, 5, 6));
  // 7.25 has an exact binary form, so the plain comparison holds.
  EXPECT_EQ(GarageData::GetGarageData(5)->originPosition.x, 7.25f);
  EXPECT_EQ(GarageData::GetGarageData(6)->sceneType, SceneType::Mountain);
  EXPECT_EQ(GarageData::GetGarageData(0), nullptr);
  EXPECT_EQ(GarageData::GetGarageData(7), nullptr);
}

TEST_F(GarageDataTest, AMissingFileGivesNoGarages) {
  GarageData::Init();
  // Runs one past each end of the valid ids 1 to 6.
  for (int id = 0; id <= 7; ++id) EXPECT_EQ(GarageData::GetGarageData(id), nullptr);
  GarageData::LoadData(std::string());
  EXPECT_EQ(GarageData::GetGarageData(1), nullptr);
}

TEST_F(GarageDataTest, MissingAndBrokenLinesAreLoggedAndNeverCrash) {
  Debug::Capture log;
  // Three different lines: a sound one, one with an unknown scene name but a valid type, and one
  // with an unreadable type and too few cells. Garages 4 to 6 have no line.
  GarageData::LoadData(std::string("City,1,5,0.5,5,0,0,0\nAtlantis,2,1,1,1,0,0,0\nMountain,x,1,1\n"));
  ASSERT_NE(GarageData::GetGarageData(1), nullptr);
  EXPECT_EQ(GarageData::GetGarageData(1)->originPosition, engine::vec3(5, 0.5f, 5));
  // An unknown scene takes the scene of its type.
  EXPECT_EQ(GarageData::GetGarageData(2)->senceName, "Seaport");
  EXPECT_EQ(GarageData::GetGarageData(2)->sceneType, SceneType::Seaport);
  // Unreadable cells keep the initial values.
  EXPECT_EQ(GarageData::GetGarageData(3)->senceName, "Mountain");
  // The type cell "x" is refused, so the type stays at City although the name says Mountain. The
  // position takes the two cells that are there, and z keeps its 0.
  EXPECT_EQ(GarageData::GetGarageData(3)->sceneType, SceneType::City);
  EXPECT_EQ(GarageData::GetGarageData(3)->originPosition, engine::vec3(1, 1, 0));
  EXPECT_EQ(GarageData::GetGarageData(4), nullptr);
  EXPECT_EQ(GarageData::GetGarageData(6), nullptr);
  EXPECT_TRUE(log.Contains("GarageData: garage 2", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("GarageData: garage 3", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("GarageData: no line for garage 6", LogLevel::Warning));
}

using TreasureBoxPointsDataTest = TableFixture;

TEST_F(TreasureBoxPointsDataTest, TheCountLineIsFollowedByThePoints) {
  // The first cell of a point is its grade, not its id: 1 is Green, 2 Yellow and 3 Red. Position
  // and group follow, and the id is given by the order of the lines, so "3,-4.50,0.80,6.00,2" on
  // the second line becomes point 2 with grade Red.
  WriteText("GameData/TreasureBoxPoints_City", "3\n1,1.00,2.00,3.00,1\n3,-4.50,0.80,6.00,2\n2,0,0,0,2\n");
  // A count of zero is a valid file and leaves the scene without points.
  WriteText("GameData/TreasureBoxPoints_Seaport", "0\n");
  WriteText("GameData/TreasureBoxPoints_Mountain", WithCrLf("2\n2,1,1,1,4\n1,2,2,2,5\n"));
  TreasureBoxPointsData::Init();
  ASSERT_EQ(TreasureBoxPointsData::GetTreasureBoxPoints_City_Number(), 3);
  const auto& city = TreasureBoxPointsData::GetTreasureBoxPoints_CityData();
  ASSERT_EQ(city.size(), 3u);
  EXPECT_EQ(city[0].pointID, 1);
  EXPECT_EQ(city[1].pointID, 2);
  EXPECT_EQ(city[2].pointID, 3);
  EXPECT_EQ(city[0].treasureBoxGrade, TreasureBoxGrade::Green);
  EXPECT_EQ(city[1].treasureBoxGrade, TreasureBoxGrade::Red);
  EXPECT_EQ(city[2].treasureBoxGrade, TreasureBoxGrade::Yellow);
  EXPECT_EQ(city[1].position, engine::vec3(-4.5f, 0.8f, 6));
  EXPECT_EQ(city[1].groupID, 2);
  EXPECT_EQ(TreasureBoxPointsData::GetTreasureBoxPoints_Seaport_Number(), 0);
  EXPECT_TRUE(TreasureBoxPointsData::GetTreasureBoxPoints_SeaportData().empty());
  EXPECT_EQ(TreasureBoxPointsData::GetTreasureBoxPoints_Mountain_Number(), 2);
  EXPECT_EQ(TreasureBoxPointsData::GetTreasureBoxPoints_MountainData()[1].groupID, 5);
}

TEST_F(TreasureBoxPointsDataTest, AMissingFileGivesThatSceneNoPoints) {
  WriteText("GameData/TreasureBoxPoints_Seaport", "1\n1,1,1,1,1\n");
  Debug::Capture log;
  TreasureBoxPointsData::Init();
  EXPECT_TRUE(log.Contains("Load data error GameData/TreasureBoxPoints_City", LogLevel::Error));
  // The three scenes load independently: City and Mountain have no file, yet Seaport still gets
  // its point.
  EXPECT_EQ(TreasureBoxPointsData::GetTreasureBoxPoints_City_Number(), 0);
  EXPECT_EQ(TreasureBoxPointsData::GetTreasureBoxPoints_Seaport_Number(), 1);
  EXPECT_EQ(TreasureBoxPointsData::GetTreasureBoxPoints_Mountain_Number(), 0);
}

TEST_F(TreasureBoxPointsDataTest, BrokenPointLinesAreSkippedAndIdsStayConsecutive) {
  Debug::Capture log;
  std::vector<TreasureBoxPointStruct> points;
  // Starts at a value no load can produce, so the check below proves that it was written.
  int count = -1;
  TreasureBoxPointsData::LoadDataSingle(points, count, std::string("5\n1,1,1,1,1\n9,2,2,2,1\nbroken\n3,4,4,4,2\n"),
                                        "test");
  ASSERT_EQ(count, 2);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].pointID, 2);
  EXPECT_EQ(points[1].treasureBoxGrade, TreasureBoxGrade::Red);
  EXPECT_EQ(points[1].position.x, 4.f);
  EXPECT_TRUE(log.Contains("test line 2 \"9,2,2,2,1\" is not a box point", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("declares 5 points but has 4 lines", LogLevel::Warning));

  // Reuses the list and count filled above, so leftovers from the earlier load would show. Without
  // a readable count the point line after it is not used either.
  TreasureBoxPointsData::LoadDataSingle(points, count, std::string("many\n1,1,1,1,1\n"), "test");
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(points.empty());
  TreasureBoxPointsData::LoadDataSingle(points, count, std::string(), "test");
  EXPECT_EQ(count, 0);
}

TEST_F(TreasureBoxPointsDataTest, PointsBeyondTheCountAreIgnored) {
  std::vector<TreasureBoxPointStruct> points;
  int count = 0;
  TreasureBoxPointsData::LoadDataSingle(points, count, std::string("1\n2,1,1,1,1\n3,2,2,2,1\n"), "test");
  // The count line is also an upper limit: the second point is well formed but lies beyond the
  // declared 1.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(points[0].treasureBoxGrade, TreasureBoxGrade::Yellow);
}

TEST_F(GarageDataTest, AByteOrderMarkBeforeTheFirstGarageIsIgnored) {
  Debug::Capture log;
  GarageData::LoadData(
      std::string("\xEF\xBB\xBF"
                  "Seaport,2,1,2,3,0,0,0\n"));
  ASSERT_NE(GarageData::GetGarageData(1), nullptr);
  EXPECT_EQ(GarageData::GetGarageData(1)->senceName, "Seaport");
  // This is the check that matters. With the mark stuck to the name, the scene would be unknown
  // and be filled in from type 2, which is Seaport as well; only the warning would give it away.
  EXPECT_FALSE(log.Contains("GarageData: garage 1"));
}

TEST_F(TreasureBoxPointsDataTest, AByteOrderMarkBeforeTheCountIsIgnored) {
  std::vector<TreasureBoxPointStruct> points;
  int count = 0;
  // The literal is split because a hex escape takes in each hex digit that follows: joined up, the
  // 1 would become part of the last escape.
  TreasureBoxPointsData::LoadDataSingle(points, count,
                                        std::string("\xEF\xBB\xBF"
                                                    "1\n2,1,1,1,1\n"),
                                        "test");
  EXPECT_EQ(count, 1);
}
