/*
 * Checks the transform hierarchy: world poses derived from parents, reparenting, conversion
 * between spaces, lookup by name or path, and the list that collects changed transforms. Results
 * are read straight after a change with no frame run in between, so a change to a parent has to be
 * visible in its descendants at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
using TransformTest = vtest::EngineTest;
void ExpectNear(const vec3& a, const vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST_F(TransformTest, ChildWorldPoseFollowsTheParent) {
  GameObject& parent = GameObject::Create("P");
  GameObject& child = GameObject::Create("C", &parent.transform());
  child.transform().SetLocalPosition(vec3(0, 0, 2));
  parent.transform().SetPosition(vec3(10, 0, 0));
  parent.transform().SetEulerAngles(vec3(0, 90, 0));
  // The 90 degree yaw turns the child's local offset of 2 along z into +x, so 10 + 2 = 12.
  ExpectNear(child.transform().position(), vec3(12, 0, 0));
  ExpectNear(child.transform().forward(), Vector3::right);
  parent.transform().SetLocalScale(vec3(2));
  // The parent's scale stretches the offset as well: 10 + 2 * 2 = 14.
  ExpectNear(child.transform().position(), vec3(14, 0, 0));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  a.transform().SetPosition(vec3(5, 0, 0));
  b.transform().SetPosition(vec3(1, 2, 3));
  b.transform().SetParent(&a.transform());
  ExpectNear(b.transform().position(), vec3(1, 2, 3));
  // The world position is kept, so the local one becomes the difference to the parent: 1 - 5 = -4
  // in x.
  ExpectNear(b.transform().localPosition(), vec3(-4, 2, 3));
  GameObject& c = GameObject::Create("C");
  c.transform().SetPosition(vec3(1, 0, 0));
  c.transform().SetParent(&a.transform(), false);
  // With false the local position stays (1, 0, 0) and the world position moves to 5 + 1 = 6.
  ExpectNear(c.transform().position(), vec3(6, 0, 0));
}

TEST_F(TransformTest, ParentingACycleIsRefused) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B", &a.transform());
  // This would put a below its own child; the call must leave both links as they were.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
  GameObject& o = GameObject::Create("O");
  o.transform().SetPositionAndRotation(vec3(1, 2, 3), Quaternion::Euler(10, 70, 20));
  // Uneven scale together with a rotation about three axes makes the order of the inverse steps
  // matter, so a wrong order would not give p back.
  o.transform().SetLocalScale(vec3(2, 1, 3));
  vec3 p(0.3f, -4.f, 7.f);
  ExpectNear(o.transform().InverseTransformPoint(o.transform().TransformPoint(p)), p, 1e-3f);
  ExpectNear(o.transform().InverseTransformDirection(o.transform().TransformDirection(p)), p, 1e-3f);
}

TEST_F(TransformTest, FindWalksNamesAndPaths) {
  GameObject& root = GameObject::Create("Car");
  GameObject& wheels = GameObject::Create("Wheels", &root.transform());
  GameObject::Create("FL", &wheels.transform());
  EXPECT_NE(root.transform().Find("Wheels/FL"), nullptr);
  // A plain name matches direct children only, and FL is a grandchild of the root.
  EXPECT_EQ(root.transform().Find("FL"), nullptr);
  EXPECT_EQ(GameObject::Find("Car/Wheels/FL")->name(), "FL");
  // FL itself stays active; it drops out of the search because its parent is inactive.
  wheels.SetActive(false);
  EXPECT_EQ(GameObject::Find("Car/Wheels/FL"), nullptr);  // Find sees only active objects
}

TEST_F(TransformTest, ChangeListHoldsEachChangedTransformOnceUntilCleared) {
  GameObject& parent = GameObject::Create("P");
  GameObject& child = GameObject::Create("C", &parent.transform());
  GameObject& other = GameObject::Create("O");
  std::vector<Transform*> changed;
  child.transform().SetChangeList(&changed);
  other.transform().SetChangeList(&changed);
  parent.transform().SetPosition(vec3(1, 0, 0));  // moves the child too
  parent.transform().SetPosition(vec3(2, 0, 0));
  child.transform().SetLocalRotation(Quaternion::Euler(0, 30, 0));
  // Three changes reached the child, two of them through its parent, yet it is listed once. The
  // parent moved too but was given no list.
  EXPECT_EQ(changed, std::vector<Transform*>{&child.transform()});
  Transform::ClearChangeList(changed);
  other.transform().SetPosition(vec3(0, 1, 0));
  parent.transform().SetLocalScale(vec3(2));
  // The order is that of the changes: other first, then the child through its parent's scale.
  EXPECT_EQ(changed, (std::vector<Transform*>{&other.transform(), &child.transform()}));
  // A transform that goes, or leaves the list, is no longer on it.
  DestroyImmediate(&other);
  EXPECT_EQ(changed, std::vector<Transform*>{&child.transform()});
  child.transform().SetChangeList(nullptr);
  EXPECT_TRUE(changed.empty());
  parent.transform().SetPosition(vec3(3, 0, 0));
  EXPECT_TRUE(changed.empty());
}
