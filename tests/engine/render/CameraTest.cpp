/*
 * Tests how a camera converts between world, viewport, screen and ray, which camera counts as the
 * main one, and how layers and distance limit what is drawn. The conversions treat +z as forward
 * and the viewport as 0 to 1 with y upwards. Pixel results depend on the screen size, so tests
 * that use pixels set it before they make a camera.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/app/DeviceInfo.h"

using namespace engine;
using vtest::MakeCamera;

class CameraTest : public vtest::EngineTest {};

TEST_F(CameraTest, IdentityCameraSeesPlusZInTheMiddleWithPlusXRightAndPlusYUp) {
  Camera& cam = MakeCamera();
  vec3 centre = cam.WorldToViewportPoint(vec3(0, 0, 5));
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.z, 5.f, 1e-5f);
  EXPECT_GT(cam.WorldToViewportPoint(vec3(1, 0, 5)).x, 0.5f);
  EXPECT_GT(cam.WorldToViewportPoint(vec3(0, 1, 5)).y, 0.5f);
  EXPECT_TRUE(cam.frustum().Contains(vec3(0, 0, 5)));
  EXPECT_FALSE(cam.frustum().Contains(vec3(0, 0, -5)));
  // The 60 degree vertical view: a point at 30 degrees up lands on the top edge.
  EXPECT_NEAR(cam.WorldToViewportPoint(vec3(0, std::tan(30.f * Mathf::Deg2Rad) * 10.f, 10.f)).y, 1.f, 1e-4f);
}

TEST_F(CameraTest, TurnedCameraLooksAlongItsForwardAxis) {
  Camera& cam = MakeCamera(vec3(10, 2, 0));
  cam.transform().SetEulerAngles(vec3(0, 90, 0));  // facing +x
  vec3 p = cam.WorldToViewportPoint(vec3(20, 2, 0));
  EXPECT_NEAR(p.x, 0.5f, 1e-4f);
  EXPECT_NEAR(p.z, 10.f, 1e-4f);
  // Facing +x, the camera's right is -z.
  EXPECT_GT(cam.WorldToViewportPoint(vec3(20, 2, -1)).x, 0.5f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  DeviceInfo::SetScreenSize(800, 480);
  struct Case { bool ortho; Rect rect; vec3 position, euler; };
  const Case cases[] = {
      {false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
      {false, {0.5f, 0.25f, 0.5f, 0.5f}, {3, 4, -5}, {20, 135, 0}},
      {true, {0, 0, 1, 1}, {1, 50, 2}, {90, 0, 0}},
      {true, {0.1f, 0.1f, 0.3f, 0.8f}, {0, 0, 0}, {0, -40, 10}},
  };
  // Offsets in the camera's own space. z is positive throughout, so the points stay in front of
  // the camera however it is turned.
  const vec3 points[] = {{0.3f, -0.2f, 7.f}, {-2.f, 1.5f, 20.f}, {0.f, 0.f, 1.f}};
  for (const Case& c : cases) {
    Camera& cam = MakeCamera(c.position);
    cam.orthographic = c.ortho;
    cam.rect = c.rect;
    cam.transform().SetEulerAngles(c.euler);
    for (vec3 local : points) {
      vec3 world = cam.transform().TransformPoint(local);
      vec3 screen = cam.WorldToScreenPoint(world);
      vec3 back = cam.ScreenToWorldPoint(screen);
      EXPECT_NEAR(glm::distance(back, world), 0.f, 1e-3f) << "ortho " << c.ortho;
      vec3 vp = cam.WorldToViewportPoint(world);
      EXPECT_NEAR(glm::distance(cam.ViewportToWorldPoint(vp), world), 0.f, 1e-3f);
      // Measured in pixels rather than world units, hence the wider tolerance.
      EXPECT_NEAR(glm::distance(cam.ViewportToScreenPoint(vp), screen), 0.f, 1e-2f);
      // The ray through the point's screen position passes through the point.
      Ray ray = cam.ScreenPointToRay(screen);
      // The point of the ray nearest to world. The dot product is a distance along the ray only
      // because the direction has unit length.
      vec3 onRay = ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction);
      EXPECT_NEAR(glm::distance(onRay, world), 0.f, 1e-2f);
    }
  }
}

TEST_F(CameraTest, ScreenCentreRayStartsOnTheNearPlaneAndPointsForward) {
  DeviceInfo::SetScreenSize(1280, 720);
  Camera& cam = MakeCamera(vec3(0, 1, 0));
  // (640, 360) is half of 1280 x 720, so the ray follows the view axis.
  Ray ray = cam.ScreenPointToRay(vec2(640, 360));
  EXPECT_NEAR(glm::distance(ray.origin, vec3(0, 1, cam.nearClipPlane)), 0.f, 1e-4f);
  EXPECT_NEAR(glm::distance(ray.direction, vec3(0, 0, 1)), 0.f, 1e-4f);
  EXPECT_EQ(cam.pixelWidth(), 1280);
  EXPECT_NEAR(cam.aspect(), 1280.f / 720.f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Camera& other = MakeCamera(vec3(0.f), "Untagged");
  Camera& first = MakeCamera();
  Camera& second = MakeCamera();
  // other was made before first, but its tag rules it out.
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  other.depth = 5.f;
  first.SetEnabled(true);
  first.depth = -1.f;
  // second is still inactive, which leaves two cameras. They come sorted by rising depth, -1
  // before 5, although other was created first.
  auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &first);
  EXPECT_EQ(all[1], &other);
}

TEST_F(CameraTest, LayerCullDistanceLimitsWhatTheCameraWouldDraw) {
  Camera& cam = MakeCamera();
  float distances[32] = {};
  // Only layer 9 gets a limit: the box at 30 is within 50, the one at 80 is not.
  distances[9] = 50.f;
  cam.SetLayerCullDistances(distances);
  Bounds near(vec3(0, 0, 30), vec3(1)), far(vec3(0, 0, 80), vec3(1));
  EXPECT_TRUE(cam.WouldDraw(near, 9));
  EXPECT_FALSE(cam.WouldDraw(far, 9));
  EXPECT_TRUE(cam.WouldDraw(far, 0));  // 0 means the far plane
  // Clears bit 4 alone, so layer 4 is refused although the box is near and its layer has no limit.
  cam.cullingMask = ~(1 << 4);
  EXPECT_FALSE(cam.WouldDraw(near, 4));
}
