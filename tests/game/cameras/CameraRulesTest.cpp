// The driving cameras' rules on small hand-made rigs.
#include <gtest/gtest.h>

#include <cmath>

#include "cameras/CamLayerCullDistance.h"
#include "cameras/CamSeeScene.h"
#include "cameras/CamThroughWall.h"
#include "cameras/CameraViewBlockers.h"
#include "cameras/CarCameraAround.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneBuilder.h"
#include "support/GameTest.h"

namespace {
using engine::GameObject;
using engine::vec3;

class CameraRulesTest : public vtest::GameTest {};

TEST_F(CameraRulesTest, TheOrbitWithTheThumbCentredLooksAlongWorldForwardFromThirtyDegreesUp) {
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition(vec3(10.f, 1.f, 5.f));
  target.transform().SetEulerAngles(vec3(0.f, 90.f, 0.f));  // the car's heading does not matter
  GameObject& orbit = GameObject::Create("Orbit");
  auto& around = orbit.AddComponent<CarCameraAround>();
  around.target = engine::Ref<GameObject>(&target);
  // A centred stick asks for no turn and no extra tilt, so the orbit settles in its resting pose.
  around.joyStick = [] { return engine::vec2(0.f); };
  RunSeconds(5.f);
  EXPECT_NEAR(around.currentRotationAngleX, 30.f, 0.1f);
  const vec3 offset = orbit.transform().position() - target.transform().position();
  // At a distance of 6 m and a tilt of 30 degrees the camera is 3 m up and 5.2 m back along world
  // z. If the target's yaw of 90 degrees counted, the 5.2 m would appear in x instead.
  EXPECT_NEAR(offset.x, 0.f, 0.05f);
  EXPECT_NEAR(offset.y, 6.f * std::sin(30.f * engine::Mathf::Deg2Rad), 0.05f);
  EXPECT_NEAR(offset.z, -6.f * std::cos(30.f * engine::Mathf::Deg2Rad), 0.05f);
}

TEST_F(CameraRulesTest, TheOrbitTiltStaysBetweenTenAndSixtyDegrees) {
  GameObject& target = GameObject::Create("Target");
  GameObject& orbit = GameObject::Create("Orbit");
  auto& around = orbit.AddComponent<CarCameraAround>();
  around.target = engine::Ref<GameObject>(&target);
  engine::vec2 stick(0.5f, -1.f);
  // Captured by reference, so the later change of the stick reaches the orbit without setting the
  // function again.
  around.joyStick = [&] { return stick; };
  RunSeconds(4.f);
  // Full deflection one way ends at 10 degrees, the other way at 60. Half deflection sideways
  // turns the orbit by 90 degrees.
  EXPECT_NEAR(around.currentRotationAngleX, 10.f, 0.1f);
  EXPECT_NEAR(around.currentRotationAngle, 90.f, 0.1f);
  stick = {0.f, 1.f};
  RunSeconds(4.f);
  EXPECT_NEAR(around.currentRotationAngleX, 60.f, 0.1f);
}

TEST_F(CameraRulesTest, AFlyThroughOfOnePointDoesNotMoveAndFinishesAtOnce) {
  GameObject& point = GameObject::Create("Point");
  point.transform().SetPosition(vec3(50.f, 50.f, 50.f));
  GameObject& rig = GameObject::Create("Rig");
  rig.transform().SetPosition(vec3(1.f, 2.f, 3.f));
  auto& see = rig.AddComponent<CamSeeScene>();
  // The component is disabled while its points are filled in, so the flight starts with a complete
  // list when it is enabled again.
  see.SetEnabled(false);
  see.list_aimPoints = {engine::Ref<GameObject>(&point)};
  see.SetEnabled(true);
  RunFrames(3);
  EXPECT_FALSE(see.enabled());
  // The rig keeps its exact position and does not even jump to the single point.
  EXPECT_EQ(rig.transform().position(), vec3(1.f, 2.f, 3.f));
}

TEST_F(CameraRulesTest, AFlyThroughGlidesAlongItsPointsAndEnds) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  b.transform().SetPosition(vec3(0.f, 0.f, 15.f));  // 15 m at 15 m/s: one second
  GameObject& rig = GameObject::Create("Rig");
  auto& see = rig.AddComponent<CamSeeScene>();
  see.SetEnabled(false);
  see.list_aimPoints = {engine::Ref<GameObject>(&a), engine::Ref<GameObject>(&b)};
  see.SetEnabled(true);
  RunSeconds(0.5f);
  // Half a second at 15 m/s is 7.5 m. The tolerance of 0.6 m allows for 0.04 seconds of frame
  // timing.
  EXPECT_NEAR(rig.transform().position().z, 7.5f, 0.6f);
  RunSeconds(0.7f);
  // 0.5 + 0.7 = 1.2 seconds is past the one second of flight, and the component has switched
  // itself off.
  EXPECT_FALSE(see.enabled());
}

TEST_F(CameraRulesTest, AWallCloserThanTwoMetresPutsTheCameraTwoOutAtTheWallsXAndZ) {
  SceneBuilder::EnsurePhysics();
  // Centred at z = -1 and 0.2 thick, the wall has its near face at z = -0.9, between the target
  // and the wanted camera position.
  SceneBuilder::Wall(vec3(0.f, 0.f, -1.f), vec3(20.f, 10.f, 0.2f), 0.f, "Wall");
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition(vec3(0.f, 2.f, 0.f));
  GameObject& rig = GameObject::Create("Rig");
  auto& wall = rig.AddComponent<CamThroughWall>();
  wall._target = engine::Ref<GameObject>(&target);
  // Sets each bit of the mask, so the wall is found whatever layer it is built on.
  wall.detectLayer = ~0;
  wall.heightTarget = 0.f;  // look point = target
  wall.nFrameCount = 1;
  RunFrames(2);
  const vec3 origin(0.f, 2.f, -10.f);
  vec3 at = wall.GetThroughWallPosition(origin);
  EXPECT_TRUE(wall.isWall);
  EXPECT_EQ(at, origin);  // the pull starts from the desired position
  // In this form the camera is pulled in over many frames, so a single call would not show where
  // it ends.
  for (int frame = 0; frame < 70; ++frame) {  // the follow camera asks once a frame
    RunFrames(1);
    at = wall.GetThroughWallPosition(origin);
  }
  EXPECT_NEAR(at.z, -0.9f, 0.05f);  // the wall's face, x and z of the hit
  EXPECT_NEAR(at.x, 0.f, 1e-3f);
  EXPECT_NEAR(at.y, 2.f, 1e-3f);
}

// The driving rig's stricter form: checked every frame, pulled in on the frame the wall or
// the lamp post is found, the probe's radius kept clear of the wall.
TEST_F(CameraRulesTest, TheRigPullsTheCameraInFrontOfAWallOrALampPostAtOnce) {
  SceneBuilder::EnsurePhysics();
  SceneBuilder::Wall(vec3(0.f, 0.f, -6.f), vec3(20.f, 10.f, 0.2f), 0.f, "Wall");
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition(vec3(0.f, 2.f, 0.f));
  GameObject& rig = GameObject::Create("Rig");
  auto& wall = rig.AddComponent<CamThroughWall>();
  wall._target = engine::Ref<GameObject>(&target);
  wall.detectLayer = ~0;
  wall.heightTarget = 0.f;
  // With this set, the first call already returns the pulled-in position, unlike in the test
  // above.
  wall.pullAtOnce = true;
  wall.probeRadius = 0.4f;
  RunFrames(2);
  const vec3 origin(0.f, 2.f, -10.f);
  vec3 at = wall.GetThroughWallPosition(origin);
  // The wall's face is at -6 + 0.1 = -5.9, and the probe radius keeps the camera 0.4 m in front of
  // it, at -5.5.
  EXPECT_NEAR(at.z, -5.9f + 0.4f, 0.02f);  // the probe touches the wall's face
  // A post 0.09 thick in radius, standing on the ground and 6.5 high, so it crosses the sight line
  // at height 2.
  CameraViewBlockers::Add({vec3(0.f, 0.f, -3.f), 0.09f, 6.5f});
  // The obstacles are looked up once a frame, so a frame has to pass before the new post counts.
  RunFrames(1);
  at = wall.GetThroughWallPosition(origin);
  // The nearest obstacle wins: -3 + 0.09 + 0.4 = -2.51, in front of the wall's -5.5.
  EXPECT_NEAR(at.z, -3.f + 0.09f + 0.4f, 0.02f);  // the lamp post is nearer
  CameraViewBlockers::Clear();
  RunFrames(1);
  EXPECT_NEAR(wall.GetThroughWallPosition(origin).z, -5.5f, 0.02f);  // the wall alone again
  // The wanted position lies 1.9 m before the wall's face, more than the probe radius, so it is
  // returned unchanged.
  EXPECT_EQ(wall.GetThroughWallPosition(vec3(0.f, 2.f, -4.f)), vec3(0.f, 2.f, -4.f));  // a clear view stays
}

TEST_F(CameraRulesTest, LayerDistancesShrinkOnWeakerDevices) {
  std::array<float, 32> d{};
  // With 100 in each layer the results read as percentages: levels 0 and 1 keep 70, level 2 keeps
  // 90, levels 3 and 4 keep the full distance.
  d.fill(100.f);
  const std::pair<int, float> cases[] = {{0, 70.f}, {1, 70.f}, {2, 90.f}, {3, 100.f}, {4, 100.f}};
  for (const auto& [level, expected] : cases) {
    // The input is the same for the 32 layers, so one layer is enough to read the factor.
    EXPECT_FLOAT_EQ(CamLayerCullDistance::ForQuality(d, level)[7], expected) << level;
  }
  CamLayerCullDistance cull;
  cull.Reset();
  for (float v : cull.distances) EXPECT_FLOAT_EQ(v, 500.f);
}
}  // namespace
