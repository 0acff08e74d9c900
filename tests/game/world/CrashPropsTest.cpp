// Crashable props on the test track, hit by a real car: standing as triggers, knocked over
// into bodies, the crash event, the restore rules, box stacks and tree shakes; and where the
// scene builders put them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "frame/NameTables.h"
#include "frame/QuailtyManage.h"
#include "prefabs/props/CrashProps.h"
#include "scenes/SceneGenerator.h"
#include "scenes/SceneLayouts.h"
#include "scenes/ScenePropLayout.h"
#include "scenes/SceneRoadNetwork.h"
#include "scenes/TestTrack.h"
#include "support/GameTest.h"
#include "world/BoxDetect.h"
#include "world/BoxGroup.h"
#include "world/CrashDetect.h"
#include "world/CrashEvents.h"
#include "world/CrashTree.h"

namespace {
using engine::vec3;

// Puts one car on the test track for each test and records the crash events it causes. A test
// places its props, moves the car with Roll or ParkAt, and then reads the props' state and the
// events list.
class CrashProp : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TestTrack::kSceneName));
    ScenePropLayout::SeparateTraffic();
    CrashProps::BuildEffects();
    car = TestTrack::SpawnCar(1, TestTrack::kSpawn, 0.f);
    ASSERT_NE(car, nullptr);
    body = car->GetComponent<engine::Rigidbody>();
    // This half second passes before the listener is added, so anything raised while the car is
    // dropped in does not count in events.
    RunSeconds(0.5f);
    // Ignore does nothing but lend its address to the listener key; the lambda does the recording.
    crashes = CrashEvents::OnCrash.Subscribe(engine::ListenerKey::Function(&Ignore), [this](CrashType t, vec3 p) {
      events.push_back({t, p});
    });
  }
  static void Ignore(CrashType, vec3) {}
  // The car rolls straight ahead at speed (m/s) for the given seconds.
  void Roll(float speed, float seconds) {
    // The velocity is set once and not held, so 10 m/s for 1.5 s covers at most about 15 m of
    // level road, and less after a hit.
    body->SetVelocity(car->transform().forward() * speed);
    RunSeconds(seconds);
  }
  // The car put down standing still at a point.
  void ParkAt(const vec3& p) {
    // Both velocities are cleared first, or the car would carry the motion of the last Roll away
    // from the new place.
    body->SetVelocity(vec3(0.f));
    body->SetAngularVelocity(vec3(0.f));
    body->SetPosition(p + vec3(0.f, 0.4f, 0.f));
    // The transform gets the same point as the body, so code reading either one sees the car in
    // its new place. The 0.4 m lift starts the car above the given point.
    car->transform().SetPosition(p + vec3(0.f, 0.4f, 0.f));
    RunFrames(2);
  }
  struct Event {
    CrashType type;
    vec3 position;
  };
  engine::GameObject* car = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Subscription crashes;
  std::vector<Event> events;
};

TEST_F(CrashProp, AHydrantStandsWithoutABodyFallsOnceAndRaisesOneEvent) {
  const vec3 at(0.f, 0.f, 12.f);
  auto* hydrant = CrashProps::Place(PropKind::FireHydrant, at, 0.f, nullptr).GetComponent<CrashDetect>();
  RunFrames(5);
  EXPECT_EQ(hydrant->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_TRUE(hydrant->isOriginal);
  Roll(10.f, 1.5f);
  EXPECT_FALSE(hydrant->isOriginal);
  EXPECT_NE(hydrant->GetComponent<engine::Rigidbody>(), nullptr);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, CrashType::FireHydrant);
  // The event carries the exact point where the prop was placed, compared without a tolerance.
  EXPECT_EQ(events[0].position, at);
  // Driving into it again while it lies there raises nothing.
  ParkAt(hydrant->transform().position() - vec3(0.f, 0.f, 6.f));
  // The car starts 6 m short of where the hydrant now lies, and 8 m/s for 1 s is enough to reach
  // it.
  Roll(8.f, 1.f);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(CrashProp, AKnockedOverPropStaysDownWhileTheCarIsNearAndStandsOnceItLeaves) {
  const vec3 at(0.f, 0.f, 12.f);
  auto* cone = CrashProps::Place(PropKind::Cone, at, 0.f, nullptr).GetComponent<CrashDetect>();
  Roll(10.f, 1.5f);
  ASSERT_FALSE(cone->isOriginal);
  EXPECT_TRUE(events.empty());  // a common prop raises no crash event
  // The distance is measured from where the cone lies after the hit, not from where it stood. At
  // 30 m the car still counts as near and holds the restore back.
  ParkAt(cone->transform().position() + vec3(30.f, 0.f, 0.f));
  RunSeconds(24.f);  // 25 s after the hit
  EXPECT_FALSE(cone->isOriginal);
  EXPECT_NE(cone->GetComponent<engine::Rigidbody>(), nullptr);
  // At 60 m the car no longer holds the cone down. The 10 s leave room for a later restore
  // attempt, without fixing its exact moment.
  ParkAt(cone->transform().position() + vec3(60.f, 0.f, 0.f));
  RunSeconds(10.f);
  EXPECT_TRUE(cone->isOriginal);
  EXPECT_EQ(cone->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(cone->transform().position(), at);
}

TEST_F(CrashProp, APropWhoseCarIsGoneStandsAtItsFirstRestoreTime) {
  auto* bin = CrashProps::Place(PropKind::Bin, vec3(0.f, 0.f, 12.f), 0.f, nullptr).GetComponent<CrashDetect>();
  Roll(10.f, 1.5f);
  ASSERT_FALSE(bin->isOriginal);
  // With no car left, nothing can delay the restore. Roll and ParkAt must not be called after
  // this, as both work on the car.
  engine::Destroy(car);
  RunSeconds(17.f);  // some 17 s after the hit
  EXPECT_FALSE(bin->isOriginal);
  RunSeconds(4.f);  // past 20 s
  EXPECT_TRUE(bin->isOriginal);
}

TEST_F(CrashProp, ATouchedBoxBringsTheWholeStackDown) {
  // The stack stands 1 m to the side of the car's line. All three boxes must still fall, whichever
  // of them the car touches.
  auto& stack = CrashProps::Place(PropKind::BoxStack, vec3(1.f, 0.f, 12.f), 0.f, nullptr);
  auto* group = stack.GetComponent<BoxGroup>();
  ASSERT_EQ(group->group_Boxs.size(), 3u);
  Roll(10.f, 1.f);
  for (auto& box : group->group_Boxs) {
    EXPECT_FALSE(box->isOriginal);
    EXPECT_NE(box->m_rigidbody.get(), nullptr);
    EXPECT_FLOAT_EQ(box->m_rigidbody->mass(), 200.f);  // "Box1X1"
  }
  struct Case {
    const char* name;
    float mass;
  };
  for (const Case k : {Case{"Box1X1", 200.f}, Case{"Box1X2", 400.f}, Case{"Box2X2", 1600.f}, Case{"YT02", 300.f},
                       Case{"Crate", 40.f}}) {
    // The second argument is the mass for a name without one of its own: "Crate" gets the 40
    // passed in, while the other four names override it.
    EXPECT_FLOAT_EQ(BoxDetect::MassFor(k.name, 40.f), k.mass) << k.name;
  }
}

TEST_F(CrashProp, ATreeStopsTheCarAndShakes) {
  auto* tree = CrashProps::Place(PropKind::Tree, vec3(0.f, 0.f, 12.f), 0.f, nullptr).GetComponent<CrashTree>();
  RunFrames(1);
  Roll(10.f, 1.5f);
  EXPECT_TRUE(tree->isStartEffect);
  // The standing leaves are switched off while the tree shakes.
  EXPECT_FALSE(tree->treeLeaf->activeSelf());
  EXPECT_LT(car->transform().position().z, 12.f);  // solid: the car did not drive through
  EXPECT_EQ(tree->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(CrashProp, AThirdTreeEndsTheOldestShakeAndLowQualityNeverShakes) {
  std::vector<CrashTree*> trees;
  for (int i = 0; i < 3; ++i) {
    // The trees stand at x = 20, 25 and 30, and Shake is called directly, so the car plays no part
    // here.
    trees.push_back(CrashProps::Place(PropKind::Tree, vec3(20.f + 5.f * i, 0.f, 40.f), 0.f, nullptr).GetComponent<CrashTree>());
  }
  RunFrames(1);
  trees[0]->Shake();
  trees[1]->Shake();
  EXPECT_TRUE(trees[0]->isStartEffect);
  EXPECT_FALSE(trees[0]->treeTrunk->activeSelf());  // the real tree hides while its copy sways
  // Two trees may shake at once. The third call ends the shake that began first, tree 0, and shows
  // its real trunk again, while tree 1 goes on.
  trees[2]->Shake();
  EXPECT_FALSE(trees[0]->isStartEffect);
  EXPECT_TRUE(trees[0]->treeTrunk->activeSelf());
  EXPECT_TRUE(trees[1]->isStartEffect);
  EXPECT_TRUE(trees[2]->isStartEffect);
  // A shake is over within 10.5 s, and the real leaves are back by then.
  RunSeconds(10.5f);
  EXPECT_FALSE(trees[2]->isStartEffect);
  EXPECT_TRUE(trees[2]->treeLeaf->activeSelf());
  trees[0]->quality = Quality::Low;
  trees[0]->Shake();
  EXPECT_FALSE(trees[0]->isStartEffect);
}

TEST_F(CrashProp, TrafficCarsAndTheirSensorsDoNotMeetProps) {
  for (int layer : {LayerManage::SmallObject(), LayerManage::Box()}) {
    // Both halves matter: traffic has to pass through props, while the player's car must still hit
    // them.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(LayerManage::AICar(), layer));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(LayerManage::PlayerCar(), layer));
  }
}

// Props stand beside the roads, never on a lane, in every scene; the City has plenty.
TEST(ScenePropLayout, PropsStandOffTheRoadsInEveryScene) {
  for (const char* name : {"City", "Seaport", "Mountain"}) {
    BuiltScene scene;
    scene.layout = SceneLayouts::ByName(name);
    scene.graph = SceneLayouts::BuildGraph(scene.layout);
    const std::vector<PropPlacement> plan = ScenePropLayout::Plan(scene);
    // The minimum count also keeps the loop below from passing on an empty plan.
    EXPECT_GE(plan.size(), std::string(name) == "City" ? 150u : 30u) << name;
    for (const PropPlacement& p : plan) {
      for (const RoadEdge& e : scene.graph.edges()) {
        // Heights are dropped: the check runs in the ground plane, so the y of these vectors is
        // the world's z.
        const engine::vec2 a(scene.graph.node(e.from).position.x, scene.graph.node(e.from).position.z);
        const engine::vec2 b(scene.graph.node(e.to).position.x, scene.graph.node(e.to).position.z);
        const engine::vec2 q(p.position.x, p.position.z);
        // The nearest point on the edge is found by projecting the prop onto it and clamping to
        // the ends. For an edge from (0,0) to (10,0) and a prop at (12,3), t is 1.2, clamped to 1,
        // and the distance is about 3.6. The two ends must differ, as the squared length is the
        // divisor.
        const float t = std::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
        ASSERT_GT(glm::length(q - (a + (b - a) * t)), e.halfWidth()) << name << " prop at " << q.x << ", " << q.y;
      }
    }
  }
}
}  // namespace
