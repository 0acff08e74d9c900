/*
 * Checks rays, sphere casts and overlap queries against a small fixed scene whose answers can be
 * worked out by hand. The set-up stacks a trigger slab, a crate and the ground on the y axis, so a
 * ray dropped from y 10 meets them in that order, and the layer mask and trigger option decide
 * which one it reports. Tests that need other shapes place them far along x, clear of that stack.
 * Most queries run without stepping the world, so colliders must be visible to them as soon as
 * they are created.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;

namespace {

class PhysicsQueryTest : public ptest::PhysicsTest {
 protected:
  // Ground at y = 0 (layer 0), a box on layer 8 standing at y 1..2, a trigger slab at y = 3.
  void SetUp() override {
    // The base set-up runs first because it resets the physics settings and registers the fresh
    // PhysicsSystem that the objects below join.
    PhysicsTest::SetUp();
    MakeGround();
    GameObject& box = GameObject::Create("Crate");
    box.SetLayer(8);
    box.transform().SetPosition(vec3(0.f, 1.5f, 0.f));
    // The default box is a unit cube, so it spans x -0.5..0.5 and y 1..2. With no Rigidbody it is
    // a static collider.
    box.AddComponent<BoxCollider>();
    GameObject& zone = GameObject::Create("Zone");
    zone.transform().SetPosition(vec3(0.f, 3.f, 0.f));
    auto& trigger = zone.AddComponent<BoxCollider>();
    // The slab spans y 2.9..3.1 and covers the crate from above, so a ray that accepts triggers
    // meets it at distance 6.9, before the crate at 8.
    trigger.SetSize(vec3(4.f, 0.2f, 4.f));
    trigger.SetIsTrigger(true);
  }
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestColliderWithPointNormalAndDistance) {
  RaycastHit hit;
  // Triggers are ignored here, otherwise the zone would be the nearest hit instead of the crate.
  ASSERT_TRUE(Physics::Raycast(vec3(0.f, 10.f, 0.f), Vector3::down, hit, 100.f, Physics::kDefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "Crate");
  EXPECT_NEAR(hit.point.y, 2.f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
  EXPECT_NEAR(hit.distance, 8.f, 1e-4f);
  // The crate has no body, so the hit falls back to the collider's own transform. On a compound
  // body it is the body's transform instead.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.transform, &hit.collider->transform());
  // A 5 m ray ends at y 5, above everything in the scene whatever the trigger setting.
  EXPECT_FALSE(Physics::Raycast(vec3(0.f, 10.f, 0.f), Vector3::down, 5.f)) << "too short";
  // A zero direction cannot be normalised, so the query must report a miss.
  EXPECT_FALSE(Physics::Raycast(vec3(0.f, 10.f, 0.f), vec3(0.f), 50.f)) << "no direction";
}

TEST_F(PhysicsQueryTest, LayerMaskAndTriggerOptionChooseWhatRaysSee) {
  RaycastHit hit;
  // The global flag matters only in the UseGlobal rows; the others must override it. Clearing bit
  // 8 removes the crate and exposes the ground, while a mask of bit 8 alone skips the zone even
  // though triggers are accepted, because the zone is not on that layer.
  struct Case {
    int mask;
    QueryTriggerInteraction triggers;
    bool globalTriggers;
    const char* expected;
  } cases[] = {
      {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, true, "Zone"},
      {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "Zone"},
      {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "Crate"},
      {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "Crate"},
      {~(1 << 8), QueryTriggerInteraction::Ignore, true, "Ground"},
      {1 << 8, QueryTriggerInteraction::Collide, true, "Crate"},
  };
  for (const Case& c : cases) {
    Physics::SetQueriesHitTriggers(c.globalTriggers);
    ASSERT_TRUE(Physics::Raycast(vec3(0.f, 10.f, 0.f), Vector3::down, hit, 100.f, c.mask, c.triggers)) << c.expected;
    EXPECT_EQ(hit.collider->name(), c.expected);
  }
}

TEST_F(PhysicsQueryTest, IgnoreRaycastLayerIsSkippedByDefault) {
  // The new layer must count for the very next query, with no frame run in between.
  GameObject::Find("Crate")->SetLayer(2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(vec3(0.f, 10.f, 0.f), Vector3::down, hit, 100.f, Physics::kDefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "Ground");
}

TEST_F(PhysicsQueryTest, RaycastAllReturnsEveryHitNearestFirst) {
  // The expected distances are 6.9, 8 and 10, one hit for each object on the axis.
  auto hits = Physics::RaycastAll(vec3(0.f, 10.f, 0.f), Vector3::down, 100.f, Physics::kAllLayers,
                                  QueryTriggerInteraction::Collide);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->name(), "Zone");
  EXPECT_EQ(hits[1].collider->name(), "Crate");
  EXPECT_EQ(hits[2].collider->name(), "Ground");
  EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; }));
}

TEST_F(PhysicsQueryTest, SphereCastHitsWhatARayWouldMissAndReportsTheCentreDistance) {
  RaycastHit hit;
  vec3 origin(0.8f, 10.f, 0.f);  // the crate spans x -0.5..0.5: a ray here misses it
  ASSERT_TRUE(Physics::Raycast(origin, Vector3::down, hit, 100.f, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "Ground");
  // The centre passes 0.3 beside the crate's edge, so contact comes at a height of sqrt(0.5^2 -
  // 0.3^2) = 0.4 above it. The centre stops at y 2.4 after travelling 7.6.
  ASSERT_TRUE(Physics::SphereCast(origin, 0.5f, Vector3::down, hit, 100.f, Physics::kAllLayers,
                                  QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "Crate");
  // It touches the crate's top edge (x 0.5, y 2) with its centre 0.4 above it.
  EXPECT_NEAR(hit.distance, 7.6f, 0.03f);
  // Nothing is on layer 9, so the same cast finds nothing.
  EXPECT_FALSE(Physics::SphereCast(origin, 0.5f, Vector3::down, hit, 100.f, 1 << 9, QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsQueryTest, OverlapSphereListsTouchingColliders) {
  // Names are sorted because the order of overlap results is not part of what is tested.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // This sphere lies wholly inside the crate without reaching a face, so boxes must count as
  // solid.
  EXPECT_EQ(names(Physics::OverlapSphere(vec3(0.f, 1.5f, 0.f), 0.2f)), (std::vector<std::string>{"Crate"}));
  // The sphere spans y -0.1..1.7 and so reaches both the ground's top at 0 and the crate's
  // underside at 1.
  EXPECT_EQ(names(Physics::OverlapSphere(vec3(0.f, 0.8f, 0.f), 0.9f)), (std::vector<std::string>{"Crate", "Ground"}));
  EXPECT_EQ(names(Physics::OverlapSphere(vec3(0.f, 3.f, 0.f), 0.5f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{}));
  // The sphere's lowest point is y 2.5, above the crate, so only the zone can match, and the
  // default arguments include triggers.
  EXPECT_EQ(names(Physics::OverlapSphere(vec3(0.f, 3.f, 0.f), 0.5f)), (std::vector<std::string>{"Zone"}));
  EXPECT_TRUE(Physics::OverlapSphere(vec3(0.f, 0.8f, 0.f), 0.9f, 1 << 8).size() == 1u);
}

TEST_F(PhysicsQueryTest, RayOnACompoundBodyNamesTheChildColliderAndTheBody) {
  GameObject& car = GameObject::Create("Body");
  car.transform().SetPosition(vec3(10.f, 5.f, 0.f));
  auto& body = car.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  car.AddComponent<BoxCollider>();
  // The child has no body of its own, so its sphere belongs to the parent's Rigidbody. Its top is
  // at y 6.4, above the box's top at 5.5.
  GameObject& roof = GameObject::Create("Roof", &car.transform());
  roof.transform().SetLocalPosition(vec3(0.f, 1.f, 0.f));
  roof.AddComponent<SphereCollider>().SetRadius(0.4f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(vec3(10.f, 20.f, 0.f), Vector3::down, hit));
  EXPECT_EQ(hit.collider->name(), "Roof");
  EXPECT_EQ(hit.rigidbody, &body);
  EXPECT_EQ(hit.transform, &car.transform());
  // At y 5 this ray passes over the crate and under the roof sphere, whose lowest point is y 5.6,
  // and meets the box at x 9.5.
  ASSERT_TRUE(Physics::Raycast(vec3(0.f, 5.f, 0.f), Vector3::right, hit));
  EXPECT_EQ(hit.collider->name(), "Body");
}

TEST_F(PhysicsQueryTest, MoreShapesAnswerRays) {
  GameObject& mesh = GameObject::Create("Ramp");
  mesh.transform().SetPosition(vec3(20.f, 0.f, 0.f));
  // The quad climbs from y 0 at z -1 to y 2 at z 1, so the ray at z 0 should land at y 1. The
  // triangles are wound so that their normals point up.
  mesh.AddComponent<MeshCollider>().SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 2, 1}, {-1, 2, 1}}, {0, 2, 1, 0, 3, 2});
  GameObject& hills = GameObject::Create("Hills");
  hills.transform().SetPosition(vec3(40.f, 0.f, 0.f));
  // Nine samples 2 m apart start at the object's origin. The middle one, 4 high, is at local (2,
  // 2), which is world x 42, z 2.
  hills.AddComponent<HeightFieldCollider>().SetHeights(3, 3, 2.f, {0, 0, 0, 0, 4, 0, 0, 0, 0});
  GameObject& pole = GameObject::Create("Pole");
  pole.transform().SetPosition(vec3(60.f, 0.f, 0.f));
  auto& capsule = pole.AddComponent<CapsuleCollider>();
  // The height includes the round caps, so a pole centred at y 0 has its top at 3.
  capsule.SetHeight(6.f);
  capsule.SetRadius(0.5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(vec3(20.f, 10.f, 0.f), Vector3::down, hit));
  EXPECT_EQ(hit.collider->name(), "Ramp");
  EXPECT_NEAR(hit.point.y, 1.f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast(vec3(42.f, 10.f, 2.f), Vector3::down, hit));
  EXPECT_EQ(hit.collider->name(), "Hills");
  EXPECT_NEAR(hit.point.y, 4.f, 1e-3f);
  // Halfway between the 0 at x 0 and the 4 at x 2, interpolation gives 2.
  EXPECT_NEAR(hills.GetComponent<HeightFieldCollider>()->SampleHeight(1.f, 2.f), 2.f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast(vec3(60.f, 10.f, 0.f), Vector3::down, hit));
  EXPECT_EQ(hit.collider->name(), "Pole");
  EXPECT_NEAR(hit.point.y, 3.f, 1e-3f);
}

TEST_F(PhysicsQueryTest, MovedStaticCollidersAreSeenAtTheirNewPlace) {
  GameObject::Find("Crate")->transform().SetPosition(vec3(30.f, 1.5f, 0.f));
  // One frame runs so that the changed transform of a body-less collider reaches the physics world
  // before the query.
  RunFrames(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(vec3(30.f, 10.f, 0.f), Vector3::down, hit));
  EXPECT_EQ(hit.collider->name(), "Crate");
}

TEST_F(PhysicsQueryTest, BadHeightGridIsRefusedAndLogged) {
  GameObject& hills = GameObject::Create("Bad");
  auto& field = hills.AddComponent<HeightFieldCollider>();
  // A 3 by 3 grid needs nine heights and gets two.
  EXPECT_FALSE(field.SetHeights(3, 3, 1.f, {0, 1}));
  // The count matches here, but a single column encloses no cell.
  EXPECT_FALSE(field.SetHeights(1, 3, 1.f, {0, 1, 2}));
  // A refused grid must leave the collider empty rather than half filled.
  EXPECT_EQ(field.columns(), 0);
}

}  // namespace
