/*
 * Runs small physics scenes and checks which trigger and collision callbacks reach which objects,
 * in what order and with what contact data. A Recorder on an object appends enters and exits to
 * one shared list and counts stays separately; tests step the simulation and then compare the
 * list, count entries in it or read the Recorder's fields. Bodies mostly move at a set velocity or
 * fall freely, so the moment of contact can be worked out from the distances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

using namespace engine;

namespace {

// One list for all recorders, so that the order between objects shows too. It outlives a test, and
// SetUp therefore empties it.
std::vector<std::string> g_events;

// Records every physics callback as "<object>.<hook>:<other>".
class Recorder : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override { Log("TriggerEnter", other.name()); }
  // Stays are counted, not logged: their number depends on the step count and would spoil the
  // exact list comparisons.
  void OnTriggerStay(Collider& other) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Log("TriggerExit", other.name()); }
  void OnCollisionEnter(const Collision& c) override {
    Log("CollisionEnter", c.collider->name());
    // Keeps a copy, so that the test can examine the impact after the callback has returned.
    enter = c;
    ++enters;
  }
  void OnCollisionStay(const Collision& c) override { ++collisionStays; }
  void OnCollisionExit(const Collision& c) override {
    Log("CollisionExit", c.collider->name());
    exitContacts = c.contactCount();
  }
  // exitContacts starts at -1, so a 0 shows that the exit hook ran and saw no contacts.
  int stays = 0, collisionStays = 0, enters = 0, exitContacts = -1;
  Collision enter;

 private:
  // A ball entering the zone gives "Ball.TriggerEnter:Zone" from the ball's recorder.
  void Log(const char* hook, const std::string& other) { g_events.push_back(name() + "." + hook + ":" + other); }
};

class PhysicsEventsTest : public ptest::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    g_events.clear();
  }
  Recorder& Record(GameObject& go) { return go.AddComponent<Recorder>(); }
  size_t Count(const std::string& event) { return std::count(g_events.begin(), g_events.end(), event); }
  // "Zone": a 2 m trigger box at the origin, with gravity off so that bodies fly straight.
  GameObject& MakeZone() {
    GameObject& zone = GameObject::Create("Zone");
    auto& box = zone.AddComponent<BoxCollider>();
    // The size is the full edge length, so the zone spans -1 to 1 on each axis.
    box.SetSize(vec3(2.f));
    box.SetIsTrigger(true);
    Physics::SetGravity(vec3(0.f));
    return zone;
  }
};

TEST_F(PhysicsEventsTest, TriggerReportsEnterThenStaysThenExitToBothSides) {
  Recorder& zoneLog = Record(MakeZone());
  Rigidbody& ball = MakeBall("Ball", vec3(-3.f, 0.f, 0.f), 0.25f);
  Recorder& ballLog = Record(ball.gameObject());
  // With radius 0.25 the ball touches the zone at x = -1.25, after 0.35 s, and leaves it at x =
  // 1.25, after 0.85 s.
  ball.SetVelocity(vec3(5.f, 0.f, 0.f));
  RunSeconds(0.5f);  // inside: x from -3 to -0.5
  // The comparison also fixes the order: the zone's object hears of the ball before the ball hears
  // of the zone.
  ASSERT_EQ(g_events, (std::vector<std::string>{"Zone.TriggerEnter:Ball", "Ball.TriggerEnter:Zone"}));
  EXPECT_GT(zoneLog.stays, 3);
  EXPECT_EQ(zoneLog.stays, ballLog.stays);
  RunSeconds(1.f);  // out at x = 4.5
  EXPECT_EQ(g_events, (std::vector<std::string>{"Zone.TriggerEnter:Ball", "Ball.TriggerEnter:Zone",
                                                "Zone.TriggerExit:Ball", "Ball.TriggerExit:Zone"}));
  int stays = zoneLog.stays;
  RunSeconds(0.5f);
  EXPECT_EQ(zoneLog.stays, stays) << "no stays after the exit";
}

TEST_F(PhysicsEventsTest, ColliderDisabledBetweenStepsStartsItsContactsAfresh) {
  Recorder& zoneLog = Record(MakeZone());
  Rigidbody& ball = MakeBall("Ball", vec3(0.f), 0.25f);
  Record(ball.gameObject());
  RunSeconds(0.2f);
  ASSERT_EQ(g_events.size(), 2u);
  ASSERT_EQ(Count("Zone.TriggerEnter:Ball"), 1u);
  Collider& ballCollider = *ball.gameObject().GetComponent<Collider>();
  // Switching the collider off forgets the pair without an exit, and no step runs before it is on
  // again. The next step therefore sees a new pair.
  ballCollider.SetEnabled(false);
  ballCollider.SetEnabled(true);
  int stays = zoneLog.stays;
  StepOnce();
  EXPECT_EQ(Count("Zone.TriggerEnter:Ball"), 2u) << "the dropped pair enters again";
  EXPECT_EQ(Count("Ball.TriggerEnter:Zone"), 2u);
  EXPECT_EQ(g_events.size(), 4u) << "with no exit";
  // The step that reports an enter doesn't report a stay for the same pair.
  EXPECT_EQ(zoneLog.stays, stays);
  RunSeconds(0.2f);
  EXPECT_GT(zoneLog.stays, stays) << "and then stays";
  EXPECT_EQ(g_events.size(), 4u);
}

TEST_F(PhysicsEventsTest, TriggerDisabledByItsOwnExitDropsItsOtherPairs) {
  // Two balls leave the zone in the same step; the first exit switches the zone off.
  struct ClosingZone : Recorder {
    void OnTriggerExit(Collider& other) override {
      Recorder::OnTriggerExit(other);
      // This runs while the exits of the step are still being delivered, so the pairs not yet
      // reported must be dropped at that point.
      gameObject().GetComponent<Collider>()->SetEnabled(false);
    }
  };
  GameObject& zone = MakeZone();
  zone.AddComponent<ClosingZone>();
  // Mirrored positions and opposite speeds make both balls cross the zone's edge in the same step,
  // 0.75 m / 5 m/s = 0.15 s after they start.
  Rigidbody& a = MakeBall("A", vec3(0.5f, 0.f, 0.f), 0.25f);
  Rigidbody& b = MakeBall("B", vec3(-0.5f, 0.f, 0.f), 0.25f);
  Record(a.gameObject());
  Record(b.gameObject());
  RunSeconds(0.1f);
  ASSERT_EQ(Count("Zone.TriggerEnter:A") + Count("Zone.TriggerEnter:B"), 2u);
  // Clears the enters, so that the count below covers exits alone.
  g_events.clear();
  a.SetVelocity(vec3(5.f, 0.f, 0.f));
  b.SetVelocity(vec3(-5.f, 0.f, 0.f));
  RunSeconds(1.f);
  ASSERT_EQ(g_events.size(), 1u) << "one exit, then the zone is gone: no exit to the ball, none for the other pair";
  // The order of the two pairs within a step is left open, so either ball may be the one reported.
  EXPECT_TRUE(g_events[0] == "Zone.TriggerExit:A" || g_events[0] == "Zone.TriggerExit:B") << g_events[0];
}

TEST_F(PhysicsEventsTest, StaticTriggerIgnoresStaticColliders) {
  MakeGround();
  // The zone sits at the origin, across the ground's surface. The two overlap, but neither has a
  // body, so no event is due.
  GameObject& zone = GameObject::Create("Zone");
  auto& box = zone.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  Record(zone);
  RunSeconds(0.2f);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(PhysicsEventsTest, ChildColliderEventsAlsoReachTheBodyObject) {
  MakeZone();
  Rigidbody& car = MakeBox("Car", vec3(-4.f, 0.f, 0.f), vec3(0.5f));
  Record(car.gameObject());
  GameObject& nose = GameObject::Create("Nose", &car.transform());
  nose.transform().SetLocalPosition(vec3(1.f, 0.f, 0.f));
  nose.AddComponent<SphereCollider>().SetRadius(0.2f);
  Record(nose);
  // The front of the nose starts at x = -2.8 and meets the zone's face at -1 after 0.9 s. The
  // car's own box is still short of it after 1 s, so the car's enter can come from the nose alone.
  car.SetVelocity(vec3(2.f, 0.f, 0.f));
  RunSeconds(1.f);  // the nose reaches x = -1 first
  EXPECT_EQ(Count("Nose.TriggerEnter:Zone"), 1u);
  EXPECT_EQ(Count("Car.TriggerEnter:Zone"), 1u) << "the body's object hears its child's trigger";
}

TEST_F(PhysicsEventsTest, TriggerUnderABodyTouchesStaticGround) {
  MakeGround();
  Rigidbody& car = MakeBox("Car", vec3(0.f, 2.f, 0.f));
  GameObject& belly = GameObject::Create("Belly", &car.transform());
  belly.transform().SetLocalPosition(vec3(0.f, -0.6f, 0.f));
  auto& sensor = belly.AddComponent<BoxCollider>();
  // The sensor reaches 0.6 + 0.15 = 0.75 m below the car's centre. It starts 1.25 m above the
  // ground, and a fall of 0.2 s covers just 0.2 m.
  sensor.SetSize(vec3(0.8f, 0.3f, 0.8f));
  sensor.SetIsTrigger(true);
  // The recorder is on the car and not on the sensor's object, so the trigger event has to be
  // passed up to the body.
  Record(car.gameObject());
  RunSeconds(0.2f);
  EXPECT_TRUE(g_events.empty()) << "still in the air";
  RunSeconds(1.5f);
  EXPECT_EQ(Count("Car.TriggerEnter:Ground"), 1u);
  EXPECT_EQ(Count("Car.CollisionEnter:Ground"), 1u) << "the body's own box lands too";
  EXPECT_EQ(Count("Car.TriggerEnter:Car"), 0u) << "a body's trigger never sees the body itself";
}

// Static colliders are placed again only when their transform reports a change; each way of
// moving one (or of changing what watches its transform) must still bring it to the ball.
TEST_F(PhysicsEventsTest, MovedStaticTriggerFindsTheBallAtItsNewPlace) {
  // The last two ways change which colliders depend on the zone's transform before it moves, once
  // by destroying one and once by disabling both.
  enum class Move { Itself, ByParent, AfterASiblingColliderWent, AfterBeingReEnabled };
  for (Move move : {Move::Itself, Move::ByParent, Move::AfterASiblingColliderWent, Move::AfterBeingReEnabled}) {
    SCOPED_TRACE(static_cast<int>(move));
    g_events.clear();
    Physics::SetGravity(vec3(0.f));
    Rigidbody& ball = MakeBall("Ball", vec3(10.f, 0.f, 0.f), 0.25f);
    GameObject& holder = GameObject::Create("Holder");
    GameObject& zone = GameObject::Create("Zone", &holder.transform());
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetSize(vec3(2.f));
    box.SetIsTrigger(true);
    // A second trigger on the same object. Each one reports its own enter, so the count at the end
    // tells how many of them followed the move.
    auto& sibling = zone.AddComponent<SphereCollider>();
    sibling.SetIsTrigger(true);
    Record(zone);
    RunSeconds(0.1f);
    ASSERT_TRUE(g_events.empty());
    // The box that remains must still hear of transform changes after its sibling is gone.
    if (move == Move::AfterASiblingColliderWent) Destroy(&sibling);
    if (move == Move::AfterBeingReEnabled) {
      box.SetEnabled(false);
      sibling.SetEnabled(false);
      RunSeconds(0.1f);
      // The sibling stays off, which leaves one trigger to report.
      box.SetEnabled(true);
    }
    // Lets the change settle first, so that the move alone has to bring the collider to its new
    // place.
    RunSeconds(0.1f);
    Transform& moved = move == Move::ByParent ? holder.transform() : zone.transform();
    moved.SetPosition(vec3(10.f, 0.f, 0.f));
    RunSeconds(0.1f);
    bool bothTriggers = move == Move::Itself || move == Move::ByParent;
    EXPECT_EQ(Count("Zone.TriggerEnter:Ball"), bothTriggers ? 2u : 1u);  // one per live trigger
    // Removed at once, so that nothing from this round can add events to the next.
    DestroyImmediate(&holder);
    DestroyImmediate(&ball.gameObject());
  }
}

TEST_F(PhysicsEventsTest, CollisionReportsContactsNormalAndImpactVelocity) {
  GameObject& ground = MakeGround();
  Recorder& groundLog = Record(ground);
  Rigidbody& ball = MakeBall("Ball", vec3(0.f, 2.f, 0.f), 0.5f, 2.f);
  Recorder& ballLog = Record(ball.gameObject());
  RunSeconds(1.f);
  ASSERT_EQ(ballLog.enters, 1);
  ASSERT_EQ(groundLog.enters, 1);
  const Collision& hit = ballLog.enter;
  EXPECT_EQ(hit.gameObject, &ground);
  // The ground has a collider but no body, so this is null; the ground's own record names the
  // ball's body instead.
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.f, 1e-3f) << "points from the ground into the ball";
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.f, 0.05f);
  EXPECT_EQ(hit.GetContact(0).thisCollider->name(), "Ball");
  EXPECT_EQ(hit.GetContact(0).otherCollider->name(), "Ground");
  // Fell 1.5 m: about 5.4 m/s closing speed; the ground moves up relative to the ball.
  EXPECT_NEAR(hit.relativeVelocity.y, 5.4f, 0.3f);
  // Both sides describe the same impact, so the relative velocity and the normal change sign
  // between them.
  EXPECT_NEAR(groundLog.enter.relativeVelocity.y, -5.4f, 0.3f);
  EXPECT_EQ(groundLog.enter.rigidbody, &ball);
  EXPECT_NEAR(groundLog.enter.GetContact(0).normal.y, -1.f, 1e-3f);
  EXPECT_GT(ballLog.collisionStays, 10) << "resting contact stays";
  // Lifting the ball clear ends the contact without a bounce.
  ball.SetPosition(vec3(0.f, 5.f, 0.f));
  RunFrames(3);
  EXPECT_EQ(Count("Ball.CollisionExit:Ground"), 1u);
  EXPECT_EQ(ballLog.exitContacts, 0);
}

TEST_F(PhysicsEventsTest, LayerMatrixLetsIgnoredLayersPassThrough) {
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8)) << "the matrix is symmetric";
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
  GameObject& ground = MakeGround();
  // Only the pair of layers 8 and 9 is ignored. The second ball keeps its default layer and shows
  // that the ground still holds others up.
  ground.SetLayer(9);
  Rigidbody& ghost = MakeBall("Ghost", vec3(0.f, 1.f, 0.f));
  ghost.gameObject().SetLayer(8);
  Rigidbody& solid = MakeBall("Solid", vec3(3.f, 1.f, 0.f));
  Record(ghost.gameObject());
  RunSeconds(1.f);
  // One second of free fall from y = 1 covers about 4.9 m, far below the surface.
  EXPECT_LT(ghost.position().y, -1.f);
  EXPECT_NEAR(solid.position().y, 0.5f, 0.05f);
  EXPECT_TRUE(g_events.empty());
  Physics::IgnoreLayerCollision(8, 9, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  Physics::IgnoreLayerCollision(40, 1);  // logged and ignored
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(40, 1));
}

TEST_F(PhysicsEventsTest, DestroyingAnObjectInACallbackIsSafe) {
  struct Bomb : Behaviour {
    // Destroys whatever the ball hits from inside the callback that reports the hit. The ground
    // has a recorder too, so the object going away is itself a party to the collision.
    void OnCollisionEnter(const Collision& c) override { Destroy(&c.gameObject->transform().gameObject()); }
  };
  GameObject& ground = MakeGround();
  Rigidbody& a = MakeBall("A", vec3(0.f, 1.f, 0.f));
  a.gameObject().AddComponent<Bomb>();
  Record(ground);
  RunSeconds(1.f);
  EXPECT_EQ(GameObject::Find("Ground"), nullptr);
  EXPECT_LT(a.position().y, 0.f) << "the ground is gone, the ball falls";
}

TEST_F(PhysicsEventsTest, MaterialsCombineByTheStrongerRule) {
  PhysicMaterial ice{0.05f, 0.05f, 0.f, PhysicMaterialCombine::Minimum};
  PhysicMaterial rubber{0.9f, 0.9f, 0.8f};
  // The two materials ask for different rules, and one must win: Minimum beats the default here
  // and gives min(0.05, 0.9). Further down, Maximum beats Minimum and gives max(0.2, 0.6).
  EXPECT_FLOAT_EQ(PhysicMaterial::Combine(ice.dynamicFriction, ice.frictionCombine, rubber.dynamicFriction,
                                          rubber.frictionCombine), 0.05f);
  EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Average, 0.6f, PhysicMaterialCombine::Average),
                  0.4f);
  EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, PhysicMaterialCombine::Maximum, 0.6f, PhysicMaterialCombine::Minimum),
                  0.6f);
  // On a dead floor, a ball whose bounce combines by Maximum bounces; a plain one does not.
  MakeGround();
  PhysicMaterial bouncy{0.6f, 0.6f, 0.9f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Maximum};
  Rigidbody& ball = MakeBall("Ball", vec3(0.f, 3.f, 0.f));
  Rigidbody& dull = MakeBall("Dull", vec3(5.f, 3.f, 0.f));
  ball.GetComponent<SphereCollider>()->SetMaterial(bouncy);
  dull.GetComponent<SphereCollider>()->SetMaterial(PhysicMaterial{0.6f, 0.6f, 0.9f});
  float highest = 0.f, dullHighest = 0.f;
  for (int i = 0; i < 90; ++i) {
    RunFrames(1);
    // The balls start at 3 m, higher than any rebound, so the early frames must not count. The
    // fall of 2.5 m takes about 0.71 s, or 43 frames, and the higher rebound peaks near frame 81,
    // inside the 90.
    if (i > 50) highest = std::max(highest, ball.position().y);
    if (i > 50) dullHighest = std::max(dullHighest, dull.position().y);
  }
  // Dropped 2.5 m: restitution 0.9 (Maximum) climbs back to about 0.5 + 0.81 * 2.5, the
  // averaged 0.45 to about 0.5 + 0.2 * 2.5.
  EXPECT_NEAR(highest, 2.5f, 0.3f);
  EXPECT_NEAR(dullHighest, 1.0f, 0.25f);
}

}  // namespace

namespace {

// This fixture doesn't empty the shared event list, so its test reads the Recorder's own fields
// and not the list.
class CarCrashTest : public ptest::PhysicsTest {};

TEST_F(CarCrashTest, CarHittingAWallReportsTheImpactAndStaysSound) {
  MakeGround();
  GameObject& wall = GameObject::Create("Wall");
  wall.transform().SetPosition(vec3(0.f, 1.f, 30.f));
  wall.AddComponent<BoxCollider>().SetSize(vec3(10.f, 2.f, 1.f));
  Car car = MakeCar(0.f);
  Recorder& log = car.body->gameObject().AddComponent<Recorder>();
  // Gives the car time to settle on the ground before it is sent off.
  RunSeconds(0.5f);
  car.body->SetVelocity(vec3(0.f, 0.f, 25.f));
  RunSeconds(3.f);
  // The one enter belongs to the wall: standing on the ground raised none, and neither did the
  // aftermath of the crash.
  ASSERT_EQ(log.enters, 1);
  EXPECT_EQ(log.enter.gameObject, &wall);
  EXPECT_NEAR(log.enter.relativeVelocity.z, -25.f, 3.f) << "the wall comes at the car";
  EXPECT_LT(log.enter.GetContact(0).normal.z, -0.9f) << "pushes the car back";
  EXPECT_TRUE(ptest::Finite(car.body->position()));
  // The wall's near face is at z = 30 - 0.5 = 29.5, so the car's centre must have stayed in front
  // of it.
  EXPECT_LT(car.body->position().z, 28.f);
  // An up component above 0.9 means a tilt of less than about 26 degrees.
  EXPECT_GT(car.body->transform().up().y, 0.9f);
}

}  // namespace
