// The player car's mini-game contacts: distinct hits, passed path points and the Trial
// recovery onto the course.
#include <gtest/gtest.h>

#include "achievements/AchievementHooks.h"
#include "car/CarTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "frame/NameTables.h"
#include "minigames/SmallGameEvents.h"
#include "scenes/TestTrack.h"
#include "support/GameTest.h"

namespace {
using engine::vec3;

// Puts one car on the test track and records what its CarTrigger reports. Tests call the trigger's
// contact methods directly with prepared objects, so nothing has to be driven into anything.
class CarTriggerContacts : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
    car = TestTrack::SpawnCar(9, TestTrack::kSpawn, 0.f);
    ASSERT_NE(car, nullptr);
    trigger = car->GetComponent<CarTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The empty static function only supplies the listener's key; the lambda does the counting.
    // The subscription is kept in a member so that it lasts for the whole test.
    hits = CarTrigger::OnHitCounted.Subscribe(engine::ListenerKey::Function(&Nothing), [this] { ++hitCount; });
    passed = CarTrigger::OnPathPointPassed.Subscribe(engine::ListenerKey::Function(&NothingInt),
                                                     [this](int n) { passedCount = n; });
    RunFrames(1);
  }
  static void Nothing() {}
  static void NothingInt(int) {}
  static engine::Collision HitBy(engine::GameObject& other, float speed) {
    engine::Collision c;
    c.gameObject = &other;
    c.relativeVelocity = vec3(speed, 0.f, 0.f);
    // One default contact keeps the list from being empty, as it would be for a real touch.
    c.contacts.push_back({});
    return c;
  }
  engine::GameObject* car = nullptr;
  CarTrigger* trigger = nullptr;
  engine::Subscription hits, passed;
  // passedCount starts at -1 so that an event carrying 0 can be told apart from no event at all.
  int hitCount = 0, passedCount = -1;
};

TEST_F(CarTriggerContacts, AnObjectCountsOnceUntilTheCarWasFreeOfCollisionsFor3Seconds) {
  engine::GameObject& traffic = engine::GameObject::Create("Traffic");
  traffic.SetLayer(LayerManage::AICar());
  engine::GameObject& road = engine::GameObject::Create("Road");
  road.SetLayer(LayerManage::Ground());
  SmallGameEvents::OnSmallGameStart.Raise(SmallGameType::SafeDriving, 1);
  trigger->OnCollisionEnter(HitBy(traffic, 5.f));
  EXPECT_EQ(hitCount, 1);
  RunSeconds(1.f);
  trigger->OnCollisionEnter(HitBy(traffic, 5.f));  // the same car within 3 s
  EXPECT_EQ(hitCount, 1);
  // The ignored touch at 1 s still restarts the collision-free time, so the 3 seconds run from
  // there. This wait ends 4 s later, and the same object counts again.
  RunSeconds(4.f);
  trigger->OnCollisionEnter(HitBy(traffic, 5.f));  // 4 s after the last collision
  EXPECT_EQ(hitCount, 2);
  RunSeconds(1.f);
  // The road hits at 9, faster than the counted hits at 5, so its layer must be what rules it out.
  trigger->OnCollisionEnter(HitBy(road, 9.f));     // the ground never counts
  trigger->OnCollisionEnter(HitBy(engine::GameObject::Create("Wall"), 2.f));  // too soft
  EXPECT_EQ(hitCount, 2);
  engine::GameObject& other = engine::GameObject::Create("Other");
  // This hit counts although two contacts were rejected at the same moment: only a counted hit
  // starts the half-second pause, which then swallows the next object. A different object also
  // needs no 3 seconds since the last one.
  trigger->OnCollisionEnter(HitBy(other, 5.f));
  trigger->OnCollisionEnter(HitBy(engine::GameObject::Create("Next"), 5.f));  // within half a second
  EXPECT_EQ(hitCount, 3);
}

TEST_F(CarTriggerContacts, PathPointsCountFromTheStartAndTheTrailerPutsTheCarBackAtTheLastOne) {
  std::vector<engine::Ref<engine::GameObject>> points;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& p = engine::GameObject::Create("PathPoint" + std::to_string(i));
    p.SetTag(CarTrigger::kPathPointTag);
    // The points lie at z = 20, 50 and 80 and are turned by 90 degrees, unlike the car's spawn
    // heading of 0, so a recovery that forgot the rotation would show.
    p.transform().SetPosition(vec3(0.f, 15.f, 20.f + 30.f * i));
    p.transform().SetEulerAngles(vec3(0.f, 90.f, 0.f));
    p.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    points.emplace_back(&p);
  }
  // The course is handed over before the Trial starts, and the recovery below takes its target
  // from this list.
  CarTrigger::SetTrialCourse(points);
  auto* volume = points[0]->GetComponent<engine::BoxCollider>();
  trigger->OnTriggerEnter(*volume);  // before the run: not counted
  EXPECT_EQ(passedCount, -1);
  SmallGameEvents::OnSmallGameStart.Raise(SmallGameType::Trial, 1);
  // Starting the run reports 0 by itself, before a point is touched, which gives listeners a count
  // to begin with.
  EXPECT_EQ(passedCount, 0);
  trigger->OnTriggerEnter(*volume);
  trigger->OnTriggerEnter(*points[1]->GetComponent<engine::BoxCollider>());
  // The event carries the number of points passed, not an index: after points 0 and 1 it is 2.
  EXPECT_EQ(passedCount, 2);
  int recoveries = 0, flashes = 0;
  auto r = AchievementHooks::OnTrialUseTrailer.Subscribe(engine::ListenerKey::Function(&Nothing), [&] { ++recoveries; });
  auto f = CarTrigger::OnTrailerFlash.Subscribe(engine::ListenerKey::Function(&Nothing), [&] { ++flashes; });
  trigger->UseTrailer();
  EXPECT_EQ(recoveries, 1);
  EXPECT_EQ(flashes, 1);
  // With two points passed the car is expected at points[2], where z = 20 + 30 * 2 = 80. Its
  // height is 1.5, not the point's 15, while the yaw of 90 is taken over from the point.
  EXPECT_NEAR(engine::Vector3::Distance(car->transform().position(), vec3(0.f, 1.5f, 80.f)), 0.f, 1e-3f);
  EXPECT_NEAR(car->transform().eulerAngles().y, 90.f, 1e-3f);
}
}  // namespace
