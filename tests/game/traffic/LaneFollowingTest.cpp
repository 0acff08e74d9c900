/*
 * Checks how a traffic car follows its path: which lane it starts in, when it moves to the next
 * point or path, how it catches up and when it counts as far from the player. The tests call the
 * steps of CarAIController directly on an idle car instead of letting traffic run, so each result
 * comes from one call. SetBrithPoint places the car on a path and must come first, because the
 * path steps build on the indices it sets. Outcomes show up in those indices, the target position
 * and the pending transition.
 */
#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frame/GlobalData.h"
#include "traffic/AICarManager.h"
#include "traffic/AIPathPoints.h"
#include "traffic/CarAIController.h"

using namespace engine;

namespace {

class LaneFollowingTest : public TrafficFixture {
 protected:
  void SetUp() override {
    TrafficFixture::SetUp();
    manager_ = &BareManager();
  }
  // Hands out the first entry of the manager's idle list, which must not be empty. Values from an
  // earlier use may still be set, so tests write the fields they depend on.
  CarAIController& IdleCar() { return *manager_->useable_CarAIs[0].get(); }
  AICarManager* manager_ = nullptr;
};

TEST_F(LaneFollowingTest, LaneAtBirthFollowsSpeedAndLaneType) {
  AIPathPoints& two = Path("Two", vec3(0.f), vec3(10, 0, 0), 8);
  AIPathPoints& one = Path("One", vec3(0, 0, 50), vec3(10, 0, 0), 8, CarLaneType::SingleLane);
  struct Case { float speed; AIPathPoints* path; bool right; };
  // The limit is 12: below it a car on a two-lane path takes the right-hand lane (+1.75), from 12
  // on the left-hand one (-1.75). On a single-lane path the offset is negative at either speed.
  const Case cases[] = {{10.f, &two, true}, {11.99f, &two, true}, {12.f, &two, false}, {15.f, &two, false},
                        {10.f, &one, false}, {12.f, &one, false}};
  for (const Case& c : cases) {
    CarAIController& car = IdleCar();
    car.speed = c.speed;
    car.pathPointOffset = -1.75f;  // whatever the last trip left
    car.SetBrithPoint(c.path, 2);
    EXPECT_EQ(car.pathPointOffset > 0.f, c.right) << c.speed << " on " << c.path->pathName;
    EXPECT_FLOAT_EQ(std::abs(car.pathPointOffset), 1.75f);
    vec3 lane = c.path->LanePosition(2, car.pathPointOffset);
    EXPECT_FLOAT_EQ(car.transform().position().x, lane.x);
    EXPECT_FLOAT_EQ(car.transform().position().z, lane.z);
    EXPECT_FLOAT_EQ(car.transform().position().y, 1.2f);
    // The path runs along x in steps of 10, so a car that faces its next point looks along +x.
    EXPECT_NEAR(car.transform().forward().x, 1.f, 1e-5f);
    EXPECT_EQ(car.nextIndexAIPoints, 3);
    EXPECT_EQ(car.targetPosition, c.path->LanePosition(3, car.pathPointOffset));
  }
}

TEST_F(LaneFollowingTest, RightLaneCarTurnsOnePointEarlyLeftLaneCarDrivesToTheEnd) {
  AIPathPoints& old = Path("Old", vec3(0.f), vec3(10, 0, 0), 6);
  AIPathPoints& next = Path("Next", vec3(60, 0, 10), vec3(0, 0, 10), 6);
  CarAIController& car = IdleCar();
  car.speed = 10.f;
  // Old has points 0 to 5. Born at 3 the car drives to 4, and the next step would take it to 5,
  // the last.
  car.SetBrithPoint(&old, 3);  // right-hand lane, driving to point 4
  ASSERT_GT(car.pathPointOffset, 0.f);
  car.SetNextAIPathPoints(&next);
  car.ResetCurrentPathPoint();  // next index would be 5 = the last point: switch now
  EXPECT_EQ(car.aiPathPoints.get(), &next);
  EXPECT_EQ(car.currentIndexAIPoints, 0);
  EXPECT_EQ(car.nextIndexAIPoints, 1);
  EXPECT_EQ(car.targetPosition, next.LanePosition(1, car.pathPointOffset));
  // The queued path is used up by the switch, so it cannot be entered twice.
  EXPECT_EQ(car.nextAIPathPoints.get(), nullptr);

  car.pathPointOffset = -1.75f;  // the same trip in the left-hand lane
  car.SetBrithPoint(&old, 3);
  // Set again because SetBrithPoint picks the lane from the speed, and 10 is below the limit of
  // 12, which puts the car back on the right.
  car.pathPointOffset = -1.75f;
  car.SetNextAIPathPoints(&next);
  car.ResetCurrentPathPoint();
  EXPECT_EQ(car.aiPathPoints.get(), &old);
  EXPECT_EQ(car.nextIndexAIPoints, 5);  // the old path's last point
  car.ResetCurrentPathPoint();
  EXPECT_EQ(car.aiPathPoints.get(), &next);
  EXPECT_EQ(car.currentIndexAIPoints, 0);
  // Unlike the right-hand car, which aims straight for point 1, this one heads for point 0 first.
  EXPECT_EQ(car.nextIndexAIPoints, 0);  // then the new path's first point
  EXPECT_EQ(car.targetPosition, next.LanePosition(0, car.pathPointOffset));
}

TEST_F(LaneFollowingTest, EndOfPathWithoutANextPathSendsTheCarHome) {
  AIPathPoints& path = Path("Only", vec3(0.f), vec3(10, 0, 0), 6);
  CarAIController& car = IdleCar();
  car.speed = 13.f;
  car.SetBrithPoint(&path, 3);
  // A known starting value, so that the change to ArrivePathEndPoint can only come from the second
  // step below.
  car.SetNextTransition(Transition::EveryNormal);
  car.ResetCurrentPathPoint();
  EXPECT_EQ(car.nextIndexAIPoints, 5);
  EXPECT_EQ(car.NextTransition(), Transition::EveryNormal);
  car.ResetCurrentPathPoint();
  EXPECT_EQ(car.nextIndexAIPoints, 0);
  EXPECT_EQ(car.NextTransition(), Transition::ArrivePathEndPoint);
}

TEST_F(LaneFollowingTest, FindCurrentPathPointCatchesUpWithACarThatGotAhead) {
  AIPathPoints& path = Path("P", vec3(0.f), vec3(10, 0, 0), 12);
  CarAIController& car = IdleCar();
  car.SetBrithPoint(&path, 0);
  car.transform().SetPosition(vec3(47.f, 0.f, -1.75f));
  car.FindCurrentPathPoint(false);
  // Advanced until the current point is within the segment length + 3 m of the car.
  EXPECT_EQ(car.currentIndexAIPoints, 4);
  EXPECT_EQ(car.nextIndexAIPoints, 5);
  EXPECT_EQ(car.transform().position(), vec3(47.f, 0.f, -1.75f));
  car.SetBrithPoint(&path, 0);
  car.transform().SetPosition(vec3(47.f, 0.5f, -1.75f));
  // Snapped onto the next point (height kept); from there the current point is near.
  car.FindCurrentPathPoint(true);
  // One step is enough here: the car lands on point 2 at x = 20, which is 10 from point 1 and
  // within the limit of 13. It lands on the centre of the path, z = 0, not in its lane.
  EXPECT_EQ(car.currentIndexAIPoints, 1);
  EXPECT_EQ(car.transform().position(), vec3(20.f, 0.5f, 0.f));
}

TEST_F(LaneFollowingTest, FarAwayCheckDependsOnTheLevelAndVisibility) {
  auto& player = GameObject::Create("Player");
  CarAIController& car = IdleCar();
  car.gameObject().SetActive(true);
  car.m_PlayerCar = &player.transform();
  struct Case { GameLevelType level; float distance; bool visible; bool far; };
  // Normal counts a car as far from 300 on, seen or not. SafeDriving does so from 50 on, but only
  // while the car is out of sight. Destruction and Trial do not, even at 900.
  const Case cases[] = {
      {GameLevelType::Normal, 299.f, false, false},     {GameLevelType::Normal, 300.f, true, true},
      {GameLevelType::SafeDriving, 60.f, true, false},  {GameLevelType::SafeDriving, 50.f, false, true},
      {GameLevelType::SafeDriving, 49.f, false, false}, {GameLevelType::Destruction, 900.f, false, false},
      {GameLevelType::Trial, 900.f, false, false}};
  for (const Case& c : cases) {
    GlobalData::SetGameLevelType(c.level);
    // The factors 0.6 and 0.8 form a 3-4-5 triangle, so the car is exactly c.distance away from a
    // player at the origin.
    car.transform().SetPosition(vec3(c.distance * 0.6f, 0.f, c.distance * 0.8f));
    car.isVisible = c.visible;
    // Clears the result of the previous case, which would otherwise still read as FarFromPlayer.
    car.SetNextTransition(Transition::EveryNormal);
    car.DistanceToPlayer();
    EXPECT_EQ(car.NextTransition() == Transition::FarFromPlayer, c.far)
        << static_cast<int>(c.level) << " at " << c.distance;
  }
}

}  // namespace
