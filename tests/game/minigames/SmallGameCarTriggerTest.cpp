// The mini-game car's counting: hits by their gates, checkpoints in order, and the path
// that shows only the next checkpoint.
#include <gtest/gtest.h>

#include "SmallGameFixture.h"
#include "engine/physics/BoxCollider.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameCarTrigger.h"
#include "minigames/SmallGameControl.h"
#include "minigames/TrialCameraPathPionts.h"
#include "minigames/TrialPlayerPathPionts.h"

namespace {
using engine::GameObject;
using CarTrigger = vtest::SmallGameFixture;

// Returns the index of the shown point only if exactly one is shown. Otherwise the result is
// negative and tells how many there were: none gives -1, two give -3. It can therefore never be
// mistaken for a valid index.
int OpenPoint(const TrialPlayerPathPionts& path) {
  int open = -1, count = 0;
  for (int i = 0; i < path.pathPointCount; ++i) {
    if (path.Point(i)->activeSelf()) open = i, ++count;
  }
  return count == 1 ? open : -count - 1;
}

TEST_F(CarTrigger, OnlyTheCheckpointAfterTheLastOneReachedIsShown) {
  GameObject& go = GameObject::Create("Path");
  auto& path = go.AddComponent<TrialPlayerPathPionts>();
  for (int i = 0; i < 6; ++i) path.AppendPoint(engine::vec3(0.f, 15.f, 10.f * i), engine::vec3(0.f));
  // The shown point is the reached one plus one, kept within 0 to 5: -7 gives 0, 2 gives 3, and 9
  // gives 5. All cases run on the same path, so each call must also hide what the one before it
  // showed.
  const std::pair<int, int> cases[] = {{-7, 0}, {-1, 0}, {0, 1}, {2, 3}, {4, 5}, {5, 5}, {9, 5}};
  for (auto [reached, shown] : cases) {
    path.OpenNextPathPoints(reached);
    EXPECT_EQ(OpenPoint(path), shown) << "reached " << reached;
  }
}

TEST_F(CarTrigger, CheckpointsCountInOrderOncePerPoint) {
  // The trial must be entered before the trigger starts, because the path is looked up from the
  // mini-game that is current at that moment.
  EnterAndBegin(*trial);
  GameObject& car = GameObject::Create("Car");
  auto& trigger = car.AddComponent<SmallGameCarTrigger>();
  trigger.OnSmallGameStart(SmallGameType::Trial, 1);
  TrialPlayerPathPionts* path = SmallGameControl::GetCurrentTrialPlayerPathPionts();
  ASSERT_NE(path, nullptr);
  // Point 0 is the start and counts as reached from the beginning, so the first one to drive
  // through is point 1.
  EXPECT_EQ(trigger.currentPathPiont, 0);
  EXPECT_EQ(OpenPoint(*path), 1);
  EXPECT_TRUE(trigger.ReachCheckpoint(*path->Point(1)));
  EXPECT_FALSE(trigger.ReachCheckpoint(*path->Point(1))) << "the car's second collider in the same gate";
  EXPECT_EQ(trigger.currentPathPiont, 1);
  EXPECT_EQ(OpenPoint(*path), 2);
  for (int i = 2; i <= 5; ++i) EXPECT_TRUE(trigger.ReachCheckpoint(*path->Point(i)));
  EXPECT_EQ(OpenPoint(*path), 5) << "the last checkpoint stays shown";
  // Starting again must reset the count and the shown checkpoint together, or a retry would wait
  // for a point the player cannot see.
  trigger.OnSmallGameStart(SmallGameType::Trial, 1);
  EXPECT_EQ(trigger.currentPathPiont, 0);
  EXPECT_EQ(OpenPoint(*path), 1);
}

TEST_F(CarTrigger, HitsCountByTheirGatesAndTheSameObjectCountsAgainAfterThreeQuietSeconds) {
  GameObject& car = GameObject::Create("Car");
  auto& trigger = car.AddComponent<SmallGameCarTrigger>();
  GameObject& truck = GameObject::Create("Truck");
  GameObject& wall = GameObject::Create("Wall");
  const int other = LayerManage::Wall(), ground = LayerManage::Ground();
  struct Step {
    GameObject* hit;
    int layer;
    float speed, at;
    bool counts;
    const char* why;
  };
  // The order matters, as each row builds on the hits before it. The wall's refused hits at 10.3
  // and 10.7 must not mark it as counted, or its hit at 12 would be refused too. The truck at 11.5
  // is well past the half second, so only its earlier hit stops it.
  const Step steps[] = {
      {&truck, other, 6.f, 10.f, true, "a first hard hit"},
      {&wall, other, 9.f, 10.3f, false, "within 0.5 s of the last counted hit"},
      {&wall, other, 2.f, 10.7f, false, "too soft"},
      {&wall, ground, 9.f, 11.f, false, "the ground"},
      {&truck, other, 6.f, 11.5f, false, "the truck counted already"},
      {&wall, other, 3.f, 12.f, true, "another object, hard enough"},
  };
  for (const Step& s : steps) {
    const int before = SmallGameControl::currentMaxToHitTimes;
    EXPECT_EQ(trigger.CountHit(*s.hit, s.layer, s.speed, s.at), s.counts) << s.why;
    EXPECT_EQ(SmallGameControl::currentMaxToHitTimes - before, s.counts ? 1 : 0) << s.why;
  }
  // The time passed to CountHit serves the gap between hits, while the quiet period needs the
  // world to run. At 14 the last counted hit is 2 s old, so the gap alone would allow this one.
  RunSeconds(2.f);
  EXPECT_FALSE(trigger.CountHit(truck, other, 6.f, 14.f)) << "collisions 2 s apart keep the list";
  RunSeconds(3.5f);
  EXPECT_TRUE(trigger.CountHit(truck, other, 6.f, 20.f)) << "after 3 s without collisions";
}
}  // namespace

namespace {
TEST_F(CarTrigger, TheEditingToolsKeepThePathsListsTogether) {
  GameObject& go = GameObject::Create("Paths");
  auto& checkpoints = go.AddComponent<TrialPlayerPathPionts>();
  auto& camera = go.AddComponent<TrialCameraPathPionts>();
  // Both components are handled through their common base, so one set of checks covers the two
  // kinds of path.
  for (TrialPathPoints* path : {static_cast<TrialPathPoints*>(&checkpoints), static_cast<TrialPathPoints*>(&camera)}) {
    path->AddPathPoint(0);
    path->AddPathPoint(5);  // clamped to the end
    path->AddPathPoint(1);  // between the two
    ASSERT_EQ(path->pathPointCount, 3);
    // The second point was added 10 units along x from the first, and putting one between them
    // must leave both ends where they were.
    EXPECT_FLOAT_EQ(path->list_PointPositions[2].x - path->list_PointPositions[0].x, 10.f);
    path->ReducePathPoint(7);
    path->ReducePathPoint(-1);
    EXPECT_EQ(path->pathPointCount, 3) << "indices outside the path are ignored";
    path->ReducePathPoint(1);
    EXPECT_EQ(path->pathPointCount, 2);
    EXPECT_EQ(path->list_EulerAngles.size(), 2u);
    EXPECT_EQ(path->list_PointPositions.size(), 2u);
    // The object names checked below count from 0 in three digits, so index 1 ends in 001.
    path->setPath();
  }
  EXPECT_EQ(checkpoints.Point(1)->name(), "Point_001");
  EXPECT_EQ(camera.Point(1)->name(), "TrialCamPoint_001");
  auto* gate = checkpoints.Point(0)->GetComponent<engine::BoxCollider>();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->isTrigger());
  EXPECT_EQ(gate->size(), engine::vec3(3.f, 1.f, 3.f));
  EXPECT_TRUE(checkpoints.Point(0)->CompareTag("PlayerPathPoint"));
  EXPECT_EQ(camera.Point(0)->GetComponent<engine::Collider>(), nullptr) << "camera points keep no volume";
}
}  // namespace
