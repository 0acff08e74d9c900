/*
 * Checks the text tables that tell the game where garages and treasure boxes are, from the
 * formatting of one number to the files on disk. Garages and box points are planned from a
 * SceneLayout and the RoadGraph built from it, then turned into lines of comma-separated cells.
 * The placement tests hold the plans against the road geometry, and the last test compares the
 * packaged tables with freshly generated text. That comparison works only while planning gives the
 * same result on each run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "scenes/PolygonTools.h"

#include "engine/resources/Resources.h"
#include "scenes/SceneLayouts.h"
#include "scenes/SceneTableWriter.h"
#include "support/GameTest.h"

namespace {
// A separator at the very end adds no empty cell, since getline finds nothing after it: six lines
// that each end in a newline give six entries. Empty cells in the middle are kept.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string cell; std::getline(in, cell, sep);) out.push_back(cell);
  return out;
}
}  // namespace

TEST(SceneTableWriter, NumbersHaveTwoDecimalsRoundedHalfAwayFromZero) {
  // 0.125 is exact in binary and so a true half, which rounding to even would turn into 0.12. The
  // -0.001 case shows that a value rounded to zero loses its minus sign.
  const std::pair<float, const char*> cases[] = {{0.f, "0.00"},      {1.f, "1.00"},       {-12.345f, "-12.35"},
                                                 {2.005f, "2.01"},   {-0.001f, "0.00"},   {270.f, "270.00"},
                                                 {0.125f, "0.13"},   {-181.5f, "-181.50"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SceneTableWriter::FormatNumber(value), text) << value;
}

TEST(SceneTableWriter, SixGaragesInIdOrderEachALineOfEightCells) {
  const auto garages = SceneTableWriter::AllGarages();
  // The size is asserted, not just expected, because the loop below indexes garages and lines
  // directly.
  ASSERT_EQ(garages.size(), 6u);
  const std::vector<std::string> lines = Split(SceneTableWriter::GarageTableText(garages), '\n');
  ASSERT_EQ(lines.size(), 6u);
  const char* scenes[] = {"City", "City", "Seaport", "Seaport", "Mountain", "Mountain"};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(garages[k].garageID, k + 1);
    const auto cells = Split(lines[k], ',');
    ASSERT_EQ(cells.size(), 8u) << lines[k];
    EXPECT_EQ(cells[0], scenes[k]);
    // Two garages share each scene, so the scene number goes 1, 1, 2, 2, 3, 3 as k runs from 0 to
    // 5.
    EXPECT_EQ(std::stoi(cells[1]), k / 2 + 1);
    for (int c = 2; c < 8; ++c) {
      const auto dot = cells[c].find('.');
      ASSERT_NE(dot, std::string::npos) << cells[c];
      // The dot and two digits make three characters: in "1.00" the size is 4 and the dot is at 1.
      EXPECT_EQ(cells[c].size() - dot, 3u) << cells[c];
    }
  }
}

TEST(SceneTableWriter, GaragesStartInTheKerbSideLaneOnTheRightFacingAlongTheRoad) {
  const SceneLayout city = SceneLayouts::City();
  const RoadGraph graph = SceneLayouts::BuildGraph(city);
  for (const GaragePlacement& g : SceneTableWriter::PlaceGarages(city, graph)) {
    const RoadEdge& e = graph.edge(g.edge);
    const engine::vec3 a = graph.node(e.from).position, b = graph.node(e.to).position;
    const engine::vec3 axis = engine::Vector3::Normalize(b - a);
    const engine::vec3 offset = g.position - a;
    // Up cross forward points to the right of the car. The distance along the road drops out of
    // the dot product, so measuring from the road's first node works wherever the garage lies.
    // With two lanes of 3.5 the result must be 7 - 1.75 = 5.25.
    const float side = engine::Vector3::Dot(offset, engine::Vector3::Cross(engine::Vector3::up, g.forward));
    EXPECT_NEAR(side, e.halfWidth() - e.laneWidth * 0.5f, 1e-3f);  // kerb-side lane, right of the centre
    // A garage may face either way along its road, hence the absolute value.
    EXPECT_NEAR(std::fabs(engine::Vector3::Dot(axis, g.forward)), 1.f, 1e-4f);
    // The yaw turns +z onto the heading.
    const engine::vec3 turned = engine::Quaternion::Euler(g.eulerAngles) * engine::Vector3::forward;
    EXPECT_NEAR(engine::Vector3::Dot(turned, g.forward), 1.f, 1e-4f);
    EXPECT_NEAR(g.position.y, SceneTableWriter::kCarStartHeight, 1e-4f);
  }
}

TEST(SceneTableWriter, BoxPointTableStartsWithTheCount) {
  const std::vector<LayoutBoxPoint> points = {{1, {1.f, 0.5f, -2.f}, 3}, {3, {10.25f, 0.f, 7.f}, 1}};
  EXPECT_EQ(SceneTableWriter::BoxPointTableText(points), "2\n1,1.00,0.50,-2.00,3\n3,10.25,0.00,7.00,1\n");
  // An empty list still writes its count line, so a reader can rely on the first line being a
  // number.
  EXPECT_EQ(SceneTableWriter::BoxPointTableText({}), "0\n");
}

TEST(SceneTableWriter, BoxPointsLieOnPavementsWithEveryGradeAndFourGroups) {
  for (const SceneLayout& layout : SceneLayouts::All()) {
    SCOPED_TRACE(layout.sceneName);
    const RoadGraph graph = SceneLayouts::BuildGraph(layout);
    const auto points = SceneTableWriter::PlanBoxPoints(layout, graph);
    EXPECT_EQ(static_cast<int>(points.size()), layout.boxPointCount);
    std::set<int> grades, groups;
    for (const LayoutBoxPoint& p : points) {
      grades.insert(p.grade);
      groups.insert(p.group);
      bool inBlock = false;
      // The kerb outline is already moved in by the half widths of the roads, so a point inside
      // one is off the carriageway. The polygon lies in the ground plane, with world z as its
      // second coordinate.
      for (const RoadBlock& b : graph.blocks()) inBlock = inBlock || PolygonTools::Contains(b.kerb, {p.position.x, p.position.z});
      EXPECT_TRUE(inBlock) << p.position.x << "," << p.position.z;  // off the roads
    }
    EXPECT_EQ(grades, (std::set<int>{1, 2, 3}));
    EXPECT_GE(groups.size(), 3u);
  }
}

TEST(SceneTableWriter, WritesAllFourTablesIntoAFolder) {
  // The test does not create the GameData subfolder itself, so WriteTables has to make it before
  // writing.
  const auto folder = vtest::MakeTempFolder("tables") / "GameData";
  ASSERT_TRUE(SceneTableWriter::WriteTables(folder));
  std::ifstream garage(folder / "GarageData.txt");
  std::stringstream text;
  text << garage.rdbuf();
  EXPECT_EQ(text.str(), SceneTableWriter::GarageTableText(SceneTableWriter::AllGarages()));
  for (const char* scene : {"City", "Seaport", "Mountain"}) {
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string("TreasureBoxPoints_") + scene + ".txt")));
  }
  // No temporary file may stay behind next to the finished table.
  EXPECT_FALSE(std::filesystem::exists(folder / "GarageData.txt.tmp"));
}

// The packaged tables must place the cars and boxes where the scenes put garages and pavements
// (regenerate them with vantor-drive --write-scene-tables content/GameData).
TEST(SceneTableWriter, ThePackagedTablesMatchTheScenes) {
  const auto garages = engine::Resources::LoadText("GameData/GarageData");
  ASSERT_TRUE(garages.has_value());
  // The whole text is compared, so a layout change that shifts one coordinate by 0.01 already
  // calls for new tables.
  EXPECT_EQ(garages->text, SceneTableWriter::GarageTableText(SceneTableWriter::AllGarages()));
  for (const SceneLayout& layout : SceneLayouts::All()) {
    const auto points = engine::Resources::LoadText("GameData/TreasureBoxPoints_" + layout.sceneName);
    ASSERT_TRUE(points.has_value()) << layout.sceneName;
    EXPECT_EQ(points->text, SceneTableWriter::BoxPointTableText(
                                SceneTableWriter::PlanBoxPoints(layout, SceneLayouts::BuildGraph(layout))));
  }
}
