/*
 * Exercises waypoint paths, the crossings that hand a car its way out, and the registry that
 * searches those paths for a birth point near the player. Layouts are built in code from straight
 * rows of points 10 m apart, so expected indices and distances can be worked out by hand. Draws
 * from a crossing can differ from call to call, so those tests repeat them many times and check a
 * rule on each result. The birth point tests build on the same path and crossing helpers and pick
 * distance bands that leave known points as candidates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "support/GameTest.h"
#include "traffic/AICrossing.h"
#include "traffic/AICrossingDetectAIEnter.h"
#include "traffic/AIPathPoints.h"
#include "traffic/AIPaths.h"

using namespace engine;

namespace {

class LanePathTest : public vtest::GameTest {
 protected:
  // A path of n points along +x from start, 10 m apart, facing along the path.
  AIPathPoints& MakePath(Transform* parent, const std::string& name, int n, vec3 start = vec3(0.f),
                         CarLaneType type = CarLaneType::DoubleLane) {
    GameObject& go = GameObject::Create(name, parent);
    auto& path = go.AddComponent<AIPathPoints>();
    path.pathName = name;
    path.carLaneType = type;
    // With n = 4 the points lie at 0, 10, 20 and 30 m from start. The directions are set after the
    // loop because a point is turned towards its successor, which has to exist by then.
    for (int i = 0; i < n; ++i) path.AppendPoint(start + vec3(10.f * i, 0.f, 0.f));
    path.correctDir();
    return path;
  }
  // A crossing with the given leave paths and as many entry volumes.
  AICrossing& MakeCrossing(Transform* parent, const std::vector<std::pair<std::string, CarLaneType>>& paths,
                           int pointsPerPath = 8, vec3 at = vec3(0.f)) {
    // The crossing component is added before its paths and entries exist, so the whole group is
    // created in one batch. Once the batch has ended, the tests expect leavePath and
    // list_detectAIEnters to be filled.
    World::BeginBatch();
    GameObject& go = GameObject::Create("Crossing", parent);
    go.transform().SetPosition(at);
    auto& crossing = go.AddComponent<AICrossing>();
    // Path points are given in world space, so the crossing's position is passed on as the start.
    // All paths of one crossing therefore lie on top of each other, point for point.
    for (const auto& [name, type] : paths) MakePath(&go.transform(), name, pointsPerPath, at, type);
    for (size_t k = 0; k < paths.size(); ++k) {
      // The entries share one name, so the numbers 1 to n that the tests expect cannot come from
      // their names.
      GameObject::Create("Enter", &go.transform()).AddComponent<AICrossingDetectAIEnter>();
    }
    World::EndBatch();
    return crossing;
  }
};

TEST_F(LanePathTest, CrossingSortsItsPathsByNameAndNumbersItsEntries) {
  // The paths are created out of order (03, 01, 02), so a crossing that kept creation order would
  // fail here.
  auto& c = MakeCrossing(nullptr, {{"AIPath_03", CarLaneType::DoubleLane},
                                   {"AIPath_01", CarLaneType::DoubleLane},
                                   {"AIPath_02", CarLaneType::SingleLane}});
  ASSERT_EQ(c.leavePath.size(), 3u);
  EXPECT_EQ(c.leavePath[0]->pathName, "AIPath_01");
  EXPECT_EQ(c.leavePath[1]->pathName, "AIPath_02");
  EXPECT_EQ(c.leavePath[2]->pathName, "AIPath_03");
  ASSERT_EQ(c.list_detectAIEnters.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(c.list_detectAIEnters[k]->crossingDetectID, k + 1);
    EXPECT_EQ(c.list_detectAIEnters[k]->m_AICrossing.get(), &c);
  }
}

// Entry ids count from 1, and entry k is paired with leavePath[k - 1], the path it may not be sent
// out on. With two paths, entry 1 is left with index 1 alone, which is also the next path, so
// outside must be true.
TEST_F(LanePathTest, TwoPathCrossingAlwaysSendsEntryOneOutOnTheSecondPathInTheRightLane) {
  auto& c = MakeCrossing(nullptr, {{"A", CarLaneType::DoubleLane}, {"B", CarLaneType::DoubleLane}});
  for (int i = 0; i < 50; ++i) {
    // Starts as the opposite of the expected value, so the call itself has to write it.
    bool outside = false;
    EXPECT_EQ(c.GetAIPathPoints(outside, 1), c.leavePath[1].get());
    EXPECT_TRUE(outside);
  }
}

TEST_F(LanePathTest, DrawNeverReturnsTheEntrysOwnPathAndOutsideMeansTheNextEntrysPath) {
  auto& c = MakeCrossing(nullptr, {{"A", CarLaneType::DoubleLane},
                                   {"B", CarLaneType::DoubleLane},
                                   {"C", CarLaneType::DoubleLane},
                                   {"D", CarLaneType::DoubleLane}});
  for (int entry = 1; entry <= 4; ++entry) {
    std::set<AIPathPoints*> seen;
    for (int i = 0; i < 200; ++i) {
      bool outside = false;
      AIPathPoints* p = c.GetAIPathPoints(outside, entry);
      ASSERT_NE(p, c.leavePath[entry - 1].get());
      // Turns the drawn pointer back into its index in leavePath, so it can be compared with the
      // entry id.
      int a = static_cast<int>(std::find_if(c.leavePath.begin(), c.leavePath.end(),
                                            [p](const auto& r) { return r.get() == p; }) -
                               c.leavePath.begin());
      // The index counts from 0 and the entry from 1, so a == entry is the path right after the
      // entry's own. Entry 2 owns index 1 and its next path is index 2; entry 4 owns index 3 and
      // wraps around to index 0.
      bool next = a == entry || (a == 0 && entry == 4);
      EXPECT_EQ(outside, next) << "entry " << entry << " drew " << a;
      seen.insert(p);
    }
    // Three paths remain once the entry's own is left out, and 200 draws make it practically
    // impossible to miss one of them by bad luck.
    EXPECT_EQ(seen.size(), 3u) << "every other path is drawn";
  }
}

TEST_F(LanePathTest, ThreePathWrapAroundAndSingleLanePaths) {
  auto& c = MakeCrossing(nullptr, {{"A", CarLaneType::DoubleLane},
                                   {"B", CarLaneType::DoubleLane},
                                   {"C", CarLaneType::SingleLane}});
  // The checks inside the loop run only when a given path is drawn. The two counters make sure
  // that both cases really came up.
  int sawZero = 0, sawOne = 0;
  for (int i = 0; i < 100; ++i) {
    bool outside = true;
    // Entry 3 owns index 2, so index 0 is its next path and index 1 is merely another one.
    AIPathPoints* p = c.GetAIPathPoints(outside, 3);
    if (p == c.leavePath[0].get()) {
      ++sawZero;
      EXPECT_TRUE(outside);  // wraps around to the first
    }
    if (p == c.leavePath[1].get()) {
      ++sawOne;
      EXPECT_FALSE(outside);
    }
  }
  EXPECT_GT(sawZero, 0);
  EXPECT_GT(sawOne, 0);
  // Entry 2's next path is the single-lane one: never outside.
  for (int i = 0; i < 100; ++i) {
    // Index 2 does follow entry 2's own path, but its SingleLane type overrides the neighbour
    // rule. The flag starts true so that the call has to clear it.
    bool outside = true;
    if (c.GetAIPathPoints(outside, 2) == c.leavePath[2].get()) {
      EXPECT_FALSE(outside);
    }
  }
}

TEST_F(LanePathTest, CrossingWithOnlyTheEntrysOwnPathGivesNothingInsteadOfHanging) {
  auto& c = MakeCrossing(nullptr, {{"A", CarLaneType::DoubleLane}});
  bool outside = true;
  // Entry 1's own path is the only one there is, so no candidate is left. The call returns null
  // and still resets outside, which started as true; callers have to handle the null.
  EXPECT_EQ(c.GetAIPathPoints(outside, 1), nullptr);
  EXPECT_FALSE(outside);
  // From an entry that is not paired with it, the single path is fine.
  EXPECT_EQ(c.GetAIPathPoints(outside, 2), c.leavePath[0].get());
}

TEST_F(LanePathTest, EditingToolAddsRemovesNamesAndTurnsPoints) {
  auto& path = GameObject::Create("Path").AddComponent<AIPathPoints>();
  path.AddPathPoint(0);
  path.AddPathPoint(5);  // clamped to the end: 10 m along x from the point before it
  ASSERT_EQ(path.pathPointCount, 2);
  EXPECT_EQ(path.list_PointPositions[1], vec3(10, 0, 0));
  EXPECT_EQ(path.list_Points[1]->position(), vec3(10, 0, 0));
  // Removing at an index outside the list does nothing, unlike adding, which clamps the index.
  path.ReducePathPoint(7);
  path.ReducePathPoint(-1);
  EXPECT_EQ(path.pathPointCount, 2);
  // Ten more points make twelve, so the names checked below cover both one-digit and two-digit
  // numbers padded to three places.
  for (int i = 2; i < 12; ++i) path.AddPathPoint(i);
  path.setPath();
  EXPECT_EQ(path.list_Points[0]->gameObject().name(), "Point_000");
  EXPECT_EQ(path.list_Points[11]->gameObject().name(), "Point_011");
  path.correctDir();
  EXPECT_NEAR(path.PointForward(3).x, 1.f, 1e-5f);
  EXPECT_NEAR(path.PointForward(11).x, 1.f, 1e-5f);  // the last copies the one before
  // Right of +x travel is -z; a positive offset is the right-hand lane.
  EXPECT_NEAR(path.LanePosition(2, 2.5f).z, -2.5f, 1e-5f);
  // Removing the first point moves the others down by one, so the point at x = 10 becomes index 0.
  path.ReducePathPoint(0);
  EXPECT_EQ(path.pathPointCount, 11);
  EXPECT_EQ(path.list_PointPositions[0], vec3(10, 0, 0));

  auto& single = GameObject::Create("One").AddComponent<AIPathPoints>();
  single.AddPathPoint(0);
  single.list_Points[0]->gameObject().SetName("Keep");
  // A path with a single point is not renamed by setPath.
  single.setPath();
  EXPECT_EQ(single.list_Points[0]->gameObject().name(), "Keep");
}

TEST_F(LanePathTest, LoopPathFacesItsLastPointToTheFirstAndDrawsTheClosingSegment) {
  auto& path = MakePath(nullptr, "Loop", 4);
  path.isAroundCircle = true;
  // MakePath has already set the directions for an open path, so they must be computed again after
  // the loop flag changes. The last point, at x = 30, then faces the first at x = 0, which is -x.
  path.correctDir();
  EXPECT_NEAR(path.PointForward(3).x, -1.f, 1e-5f);
  auto overlay = path.BuildOverlay();
  EXPECT_EQ(overlay.spheres.size(), 3u);
  // 4 segments: each a line and three arrow lines.
  EXPECT_EQ(overlay.lines.size(), 4u * 2u * 4u);
  path.isShowLine = false;
  EXPECT_TRUE(path.BuildOverlay().lines.empty());
}

// Adds a registry above several crossings. They stand 1000 m apart in z, far more than the 150 m
// upper limit used in the band test, so a search there can reach the paths of one crossing at
// most. The two paths of a crossing coincide, so an expected index holds whichever of them is
// picked.
class BirthPointTest : public LanePathTest {
 protected:
  AIPaths& MakeRegistry(int crossings, int pointsPerPath) {
    World::BeginBatch();
    GameObject& root = GameObject::Create("AIPaths");
    auto& paths = root.AddComponent<AIPaths>();
    for (int i = 0; i < crossings; ++i) {
      MakeCrossing(&root.transform(), {{"A", CarLaneType::DoubleLane}, {"B", CarLaneType::DoubleLane}},
                   pointsPerPath, vec3(0.f, 0.f, 1000.f * i));
    }
    World::EndBatch();
    return paths;
  }
};

TEST_F(BirthPointTest, ShortPathsNeverGiveABirthPoint) {
  // Four points per path minus the four excluded at the end leaves no candidate, however wide the
  // band is.
  auto& paths = MakeRegistry(3, 4);
  EXPECT_EQ(paths.length, 3);
  AIPathPoints* p = nullptr;
  int index = 0;
  EXPECT_FALSE(paths.FindFixBrithPoint(p, index, 0.f, 1e6f, vec3(0.f)));
  EXPECT_EQ(p, nullptr);
}

TEST_F(BirthPointTest, FindsOnlyPointsInsideTheBandAndNeverTheLastFour) {
  auto& paths = MakeRegistry(3, 30);  // points at x = 0..290 on each crossing's line
  for (int trial = 0; trial < 40; ++trial) {
    // The player is 50 m up to show that height is ignored. A point 70 m away on the ground is
    // about 86 m away in space, so a search using the full distance could accept it and fail the
    // check below.
    vec3 player(Random::Range(-100.f, 400.f), 50.f, 1000.f * Random::Range(0, 3));
    AIPathPoints* p = nullptr;
    int index = 0;
    if (!paths.FindFixBrithPoint(p, index, 80.f, 150.f, player)) continue;
    ASSERT_NE(p, nullptr);
    EXPECT_LT(index, p->pathPointCount - 4);
    vec3 d = p->list_PointPositions[index] - player;
    float planar = std::sqrt(d.x * d.x + d.z * d.z);  // height does not count
    EXPECT_GT(planar, 80.f);
    EXPECT_LT(planar, 150.f);
  }
}

TEST_F(BirthPointTest, TheLastFourPointsAreNeverOffered) {
  auto& paths = MakeRegistry(1, 10);  // points at x = 0..90; candidates 0..5 (x <= 50)
  AIPathPoints* p = nullptr;
  int index = 0;
  // Only x = 60..90 lie within (75, 115) of a player at x = -25... they are the last four.
  EXPECT_FALSE(paths.FindFixBrithPoint(p, index, 80.f, 115.f, vec3(-25.f, 0.f, 0.f)));
  // Lowering the minimum to 70 lets in point 5, which is 75 m away, while point 4 at 65 m stays
  // out. That leaves 5 as the only possible answer.
  EXPECT_TRUE(paths.FindFixBrithPoint(p, index, 70.f, 115.f, vec3(-25.f, 0.f, 0.f)));
  EXPECT_EQ(index, 5);
}

TEST_F(BirthPointTest, ExactBandEdgesAreOutside) {
  auto& paths = MakeRegistry(1, 12);
  AIPathPoints* p = nullptr;
  int index = 0;
  // Candidates: x = 0..70 (points 0..7). Player at x = -80: point 0 is exactly 80 m away.
  EXPECT_TRUE(paths.FindFixBrithPoint(p, index, 80.f, 95.f, vec3(-80.f, 0.f, 0.f)));
  // Point 1 is 90 m away and point 2 is 100 m away, so with point 0 on the edge only point 1 fits.
  EXPECT_EQ(index, 1);
  // Now points 0 and 1 sit exactly on the two limits, and both comparisons are strict.
  EXPECT_FALSE(paths.FindFixBrithPoint(p, index, 80.f, 90.f, vec3(-80.f, 0.f, 0.f)));
}

}  // namespace
