/*
 * Checks how bodies move, sleep, join and leave the physics world. Tests that compare exact
 * numbers switch gravity off and advance by one 0.02 s step, so the expected value is a short sum;
 * tests of falling and settling run for seconds and compare the resting pose. Gravity is a global
 * setting, which the shared fixture resets around each test. The later groups look at the world as
 * a whole through system_, and at colliders whose body arrives late or whose shape is a mesh.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;

namespace {

class RigidbodyTest : public ptest::PhysicsTest {};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheGround) {
  MakeGround();
  Rigidbody& box = MakeBox("Box", vec3(0.f, 3.f, 0.f));
  StepOnce();
  // The first step already applies a full step of gravity, about -0.196 m/s.
  EXPECT_NEAR(box.velocity().y, -9.81f * 0.02f, 1e-3f);
  RunSeconds(3.f);
  // A 1 m box resting on ground at y 0 has its centre at 0.5.
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(box.velocity()), 0.05f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStep) {
  Physics::SetGravity(vec3(0.f));
  Rigidbody& body = MakeBox("Box", vec3(0.f, 10.f, 0.f), vec3(1.f), 4.f);
  // Force and Impulse are divided by the 4 kg mass, and Force and Acceleration are multiplied by
  // the step. The expected speeds are therefore 0.04, 0.16, 2 and 8 m/s.
  struct Case {
    ForceMode mode;
    float expected;  // m/s after one 0.02 s step of (8, 0, 0)
  } cases[] = {{ForceMode::Force, 8.f / 4.f * 0.02f},
               {ForceMode::Acceleration, 8.f * 0.02f},
               {ForceMode::Impulse, 8.f / 4.f},
               {ForceMode::VelocityChange, 8.f}};
  for (const Case& c : cases) {
    // Clears the speed left by the previous row. Applied forces must also end with their step: a
    // leftover Force would turn the 0.16 of the next row into 0.20.
    body.SetVelocity(vec3(0.f));
    body.AddForce(vec3(8.f, 0.f, 0.f), c.mode);
    StepOnce();
    EXPECT_NEAR(body.velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST_F(RigidbodyTest, CentreOfMassShiftMovesTheBalancePointButNotTheObject) {
  Physics::SetGravity(vec3(0.f));
  Rigidbody& body = MakeBox("Plank", vec3(0.f, 5.f, 0.f), vec3(1.f, 0.2f, 4.f), 10.f);
  // Moves the centre of mass 1 m along the plank's local z while the pivot stays at z 0.
  body.SetCenterOfMass(vec3(0.f, 0.f, 1.f));
  EXPECT_NEAR(glm::distance(body.worldCenterOfMass(), vec3(0.f, 5.f, 1.f)), 0.f, 1e-4f);
  // A push through the shifted centre moves the plank without turning it...
  body.AddForceAtPosition(vec3(0.f, 100.f, 0.f), body.worldCenterOfMass(), ForceMode::Impulse);
  // The impulse of 100 on 10 kg gives 10 m/s, and with no lever arm it gives no spin.
  StepOnce();
  EXPECT_LT(glm::length(body.angularVelocity()), 1e-4f);
  EXPECT_NEAR(body.velocity().y, 10.f, 1e-3f);
  // ...and the object's own origin stays where it was put (no jump from the shift).
  EXPECT_NEAR(body.transform().position().z, 0.f, 1e-4f);
  EXPECT_NEAR(body.transform().position().y, 5.f + 10.f * 0.02f, 1e-3f);
  // A push through the pivot now turns it.
  body.SetVelocity(vec3(0.f));
  // The pivot lies 1 m behind the centre of mass in z, so the same upward impulse now has a lever
  // arm and turns the plank about x.
  body.AddForceAtPosition(vec3(0.f, 100.f, 0.f), body.transform().position(), ForceMode::Impulse);
  StepOnce();
  EXPECT_GT(std::fabs(body.angularVelocity().x), 0.1f);
}

TEST_F(RigidbodyTest, CentreOfMassDefaultsToTheCentreOfTheColliders) {
  GameObject& go = GameObject::Create("Body");
  auto& body = go.AddComponent<Rigidbody>();
  GameObject& part = GameObject::Create("Part", &go.transform());
  part.transform().SetLocalPosition(vec3(2.f, 0.f, 0.f));
  part.AddComponent<BoxCollider>();
  // The only collider sits at local x 2, so the derived centre does too. It is read without a
  // step, so the getter must already account for a collider added after the body.
  EXPECT_NEAR(body.centerOfMass().x, 2.f, 1e-4f);
  body.SetCenterOfMass(vec3(0.f, -1.f, 0.f));
  EXPECT_NEAR(body.centerOfMass().y, -1.f, 1e-4f);
  // Drops the explicit centre and goes back to the one derived from the colliders.
  body.ResetCenterOfMass();
  EXPECT_NEAR(body.centerOfMass().x, 2.f, 1e-4f);
}

TEST_F(RigidbodyTest, BodyAtRestFallsAsleepAndWakesOnDemand) {
  MakeGround();
  Rigidbody& box = MakeBox("Box", vec3(0.f, 0.5f, 0.f));
  RunSeconds(3.f);
  EXPECT_TRUE(box.IsSleeping());
  box.WakeUp();
  EXPECT_FALSE(box.IsSleeping());
  // Puts the body back to sleep so that the next check sees only the effect of AddForce.
  box.Sleep();
  EXPECT_TRUE(box.IsSleeping());
  // 1000 N on 1 kg adds 20 m/s in one step, far more than gravity takes away. The wake must happen
  // in the call itself, since it is checked before the step.
  box.AddForce(vec3(0.f, 1000.f, 0.f));
  EXPECT_FALSE(box.IsSleeping()) << "a force wakes the body";
  StepOnce();
  EXPECT_GT(box.velocity().y, 0.f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
  Physics::SetGravity(vec3(0.f));
  Rigidbody& box = MakeBox("Box", vec3(0.f));
  box.SetVelocity(vec3(1.f, 0.f, 0.f));
  StepOnce();
  // The transform is written after the body has already moved 0.02. The expected 50.02 is the new
  // place plus one step of the kept 1 m/s, so the body's earlier position must not leak in.
  box.transform().SetPosition(vec3(50.f, 0.f, 0.f));
  StepOnce();
  EXPECT_NEAR(box.position().x, 50.f + 0.02f, 1e-4f);
  EXPECT_NEAR(box.velocity().x, 1.f, 1e-5f) << "velocity kept across a teleport";
}

TEST_F(RigidbodyTest, KinematicBodyFollowsMovePositionAndPushesOthers) {
  MakeGround();
  Rigidbody& pusher = MakeBox("Pusher", vec3(-2.f, 0.5f, 0.f));
  pusher.SetIsKinematic(true);
  Rigidbody& box = MakeBox("Box", vec3(0.f, 0.5f, 0.f));
  // Fifty moves of 0.04 carry the pusher from x -2 to 0. It touches the box when its centre
  // reaches -1, and its final front face at 0.5 should leave the box's centre near 1; the 0.8
  // below allows some overlap.
  for (int i = 0; i < 50; ++i) {
    pusher.MovePosition(pusher.position() + vec3(0.04f, 0.f, 0.f));
    StepOnce();
  }
  EXPECT_NEAR(pusher.position().x, 0.f, 1e-3f);
  EXPECT_NEAR(pusher.transform().position().x, 0.f, 1e-3f);
  EXPECT_GT(box.position().x, 0.8f);
}

TEST_F(RigidbodyTest, FrozenRotationKeepsTheBodyUpright) {
  Physics::SetGravity(vec3(0.f));
  Rigidbody& body = MakeBox("Box", vec3(0.f));
  body.SetConstraints(kFreezeRotationX | kFreezeRotationZ);
  // The impulse is equal about all three axes. Exact zeros on x and z show that the constraint
  // removes that spin rather than damping it, while y stays free.
  body.AddTorque(vec3(10.f, 10.f, 10.f), ForceMode::Impulse);
  StepOnce();
  EXPECT_EQ(body.angularVelocity().x, 0.f);
  EXPECT_EQ(body.angularVelocity().z, 0.f);
  EXPECT_GT(body.angularVelocity().y, 0.f);
}

TEST_F(RigidbodyTest, PointVelocityAddsTheSpin) {
  Physics::SetGravity(vec3(0.f));
  Rigidbody& body = MakeBox("Box", vec3(0.f));
  body.SetAngularVelocity(vec3(0.f, 2.f, 0.f));
  // This call takes a world point and the relative one below takes a local point. The body is
  // unrotated at the origin, so both must agree.
  vec3 v = body.GetPointVelocity(vec3(1.f, 0.f, 0.f));  // omega x r = (0, 0, -2)
  EXPECT_NEAR(v.z, -2.f, 1e-5f);
  EXPECT_NEAR(body.GetRelativePointVelocity(vec3(1.f, 0.f, 0.f)).z, -2.f, 1e-5f);
}

TEST_F(RigidbodyTest, DisablingTheBodyLeavesItsCollidersStatic) {
  MakeGround();
  Rigidbody& box = MakeBox("Box", vec3(0.f, 3.f, 0.f));
  // With its body disabled the box must hang in place yet stay solid to queries; its top face is
  // at 3.5.
  box.SetEnabled(false);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(box.transform().position().y, 3.f);
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(vec3(0.f, 10.f, 0.f), Vector3::down, hit));
  EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
  box.SetEnabled(true);
  // Half a second of free fall covers about 1.2 m, which takes the box to about y 1.8.
  RunSeconds(0.5f);
  EXPECT_LT(box.transform().position().y, 2.5f);
}

}  // namespace

namespace {

// Looks at the world as a whole: what it contains, its spin limit and whether a run can be
// repeated.
class PhysicsWorldTest : public ptest::PhysicsTest {};

TEST_F(PhysicsWorldTest, DestroyedAndDisabledObjectsLeaveTheWorld) {
  MakeGround();
  Rigidbody& box = MakeBox("Box", vec3(0.f, 2.f, 0.f));
  GameObject& child = GameObject::Create("Child", &box.transform());
  child.AddComponent<SphereCollider>();
  EXPECT_EQ(system_->bodyCount(), 1);
  // The ground, the box and the child's sphere make three colliders, but the child shares its
  // parent's body, so there is one body.
  EXPECT_EQ(system_->colliderCount(), 3);
  // Deactivating must show in the count at once, whereas the destroyed object below is only
  // checked after a frame.
  child.SetActive(false);
  EXPECT_EQ(system_->colliderCount(), 2);
  Destroy(&box.gameObject());
  RunFrames(1);
  EXPECT_EQ(system_->bodyCount(), 0);
  EXPECT_EQ(system_->colliderCount(), 1);
  EXPECT_FALSE(Physics::Raycast(vec3(0.f, 10.f, 0.f), Vector3::down, 7.f));
}

TEST_F(PhysicsWorldTest, ObjectsMadeBeforeTheSystemJoinIt) {
  // Shutting down and dropping the fixture's own reference leaves no physics system while the next
  // objects are made.
  App::Shutdown();
  system_.reset();
  MakeGround();
  Rigidbody& box = MakeBox("Box", vec3(0.f, 2.f, 0.f));
  system_ = std::make_shared<PhysicsSystem>();
  App::AddSystem(system_);
  // Existing components must be picked up when the system is added, before any frame runs.
  EXPECT_EQ(system_->bodyCount(), 1);
  RunSeconds(2.f);
  EXPECT_NEAR(box.position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsWorldTest, SpinIsCappedAtTheMaximumAngularVelocity) {
  Physics::SetGravity(vec3(0.f));
  Rigidbody& box = MakeBox("Box", vec3(0.f));
  // Asks for 1000 rad/s, which the default limit cuts to 7. VelocityChange leaves inertia out of
  // the sum.
  box.AddTorque(vec3(0.f, 1000.f, 0.f), ForceMode::VelocityChange);
  StepOnce();
  EXPECT_NEAR(glm::length(box.angularVelocity()), 7.f, 0.02f);  // less a little angular drag
  box.SetMaxAngularVelocity(50.f);
  // With the limit raised to 50, the remaining 7 plus 20 gives 27 uncapped.
  box.AddTorque(vec3(0.f, 20.f, 0.f), ForceMode::VelocityChange);
  StepOnce();
  EXPECT_NEAR(box.angularVelocity().y, 27.f, 0.06f);
}

TEST_F(PhysicsWorldTest, SameInputsGiveTheSameRun) {
  // Each run builds a new world so that nothing carries over. The leaning stack of boxes and the
  // steered, driven car bring in many contacts and the wheel code, where a change in solving order
  // would show in the result.
  auto run = [this]() {
    App::Shutdown();
    system_ = std::make_shared<PhysicsSystem>();
    App::AddSystem(system_);
    MakeGround();
    for (int i = 0; i < 5; ++i) MakeBox("Box" + std::to_string(i), vec3(0.3f * i, 1.f + 1.1f * i, 0.1f * i));
    Car car = MakeCar(0.f, Quaternion::identity, vec3(5.f, 0.f, 0.f));
    car.Motor(400.f);
    car.wheels[0]->SetSteerAngle(10.f);
    car.wheels[1]->SetSteerAngle(10.f);
    RunSeconds(3.f);
    std::vector<float> state;
    for (const char* name : {"Box0", "Box2", "Box4", "Car"}) {
      vec3 p = GameObject::Find(name)->transform().position();
      state.insert(state.end(), {p.x, p.y, p.z});
    }
    return state;
  };
  // The floats are compared exactly, so even a rounding difference between the runs fails.
  EXPECT_EQ(run(), run());
}

}  // namespace

namespace {

class MeshBodyTest : public ptest::PhysicsTest {};

TEST_F(MeshBodyTest, MeshOnABodyCollidesAsItsHull) {
  MakeGround();
  GameObject& prop = GameObject::Create("Cone");
  prop.transform().SetPosition(vec3(0.f, 2.f, 0.f));
  prop.AddComponent<Rigidbody>().SetMass(5.f);
  // An open pyramid (no base triangles): as a hull it still stands on its base.
  prop.AddComponent<MeshCollider>().SetMesh({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}},
                                            {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0});
  RunSeconds(2.f);
  // The origin lies in the plane of the base, so standing on the base puts the object at y 0 after
  // its 2 m fall.
  EXPECT_NEAR(prop.transform().position().y, 0.f, 0.03f);
  // An up component above 0.99 means a tilt of less than about 8 degrees.
  EXPECT_GT(prop.transform().up().y, 0.99f);
}

}  // namespace

namespace {

class LateBodyTest : public ptest::PhysicsTest {};

TEST_F(LateBodyTest, StaticPropBecomesDynamicWhenItGetsABody) {
  MakeGround();
  GameObject& prop = GameObject::Create("Bin");
  prop.transform().SetPosition(vec3(0.f, 3.f, 0.f));
  prop.AddComponent<BoxCollider>();
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(prop.transform().position().y, 3.f) << "static until it has a body";
  // The collider was registered as static before this, so adding the body must attach it at once,
  // without waiting for a step.
  auto& body = prop.AddComponent<Rigidbody>();
  EXPECT_EQ(prop.GetComponent<BoxCollider>()->attachedRigidbody(), &body);
  RunSeconds(1.5f);
  EXPECT_NEAR(prop.transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(system_->bodyCount(), 1);
  // Ground and bin make two; the bin's collider must move to the body and not be registered twice.
  EXPECT_EQ(system_->colliderCount(), 2);
}

}  // namespace
