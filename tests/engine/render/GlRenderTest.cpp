// Frames drawn by the GL backend in a real (hidden) window: needs a display, which
// scripts/test provides through xvfb-run with Mesa's software renderer. Without one the
// tests skip with a message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "support/SharedGlWindow.h"
#include "RenderTestScene.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

using namespace engine;
using vtest::Colour;
using vtest::MakeBox;
using vtest::MakeCamera;

namespace {
// With a 60 degree vertical view this 4:3 frame shows 0.577 x depth up and down and 0.77 x depth
// to each side. The worked positions in the tests below follow from that.
constexpr int kW = 320, kH = 240;

struct Rgb {
  int r, g, b;
};

// The window is static and opened once for the suite, while settings and systems are set up again
// for each test. A test builds its scene, calls Draw to run one frame and read it back, then
// checks single pixels through At. The overlay starts hidden because its text would cover pixels
// and add a draw call.
class GlRenderTest : public vtest::EngineTest {
 protected:
  static void SetUpTestSuite() { gl_.Open(kW, kH); }
  static void TearDownTestSuite() { gl_.Close(); }
  void SetUp() override {
    EngineTest::SetUp();
    // GTEST_SKIP returns from SetUp, so nothing below touches a window that did not open. The test
    // body is not run then, but TearDown still is.
    if (!gl_.ready()) GTEST_SKIP() << "no display or no GL 3.3: window tests skipped";
    DeviceInfo::SetScreenSize(kW, kH);
    DeviceInfo::SetEdgeSmoothing(false);  // the edge tests turn it on
    RenderSettings::Reset();
    RenderSettings::renderScale = 1.f;  // the software renderer may pick a lower one
    App::AddSystem(gl_.system());
    gl_.renderer().SetOverlayVisible(false);
  }
  void TearDown() override {
    EngineTest::TearDown();
    RenderSettings::Reset();
  }
  RenderSystem& R() { return gl_.renderer(); }
  // Renders a frame and reads it back.
  void Draw() {
    RunFrames(1);
    // Fills pixels_ with four bytes per pixel, top row first, and w_ and h_ with the size of the
    // frame.
    ASSERT_TRUE(R().ReadPixels(pixels_, w_, h_));
  }
  // x from the left, y from the top.
  Rgb At(int x, int y) const {
    // Needs a Draw before it and a position inside the frame. The fourth byte, alpha, is left out.
    const unsigned char* p = &pixels_[(static_cast<size_t>(y) * w_ + x) * 4];
    return {p[0], p[1], p[2]};
  }
  static void ExpectNear(Rgb got, Rgb want, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
  }
  // Ranges from 0 to 765, which is why the tests write expected values as 3 x a grey level.
  static int Brightness(Rgb c) { return c.r + c.g + c.b; }

  // Static so that the suite's set-up can open it before a fixture object exists. GlEdgeTest
  // inherits it, and googletest runs the open and close pair for that suite as well.
  static inline vtest::SharedGlWindow gl_;
  std::vector<unsigned char> pixels_;
  int w_ = 0, h_ = 0;
};

TEST_F(GlRenderTest, ColouredBoxInFrontShowsItsColourInTheMiddleAndTheClearColourAtTheTop) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(0.f, 0.f, 1.f, 1.f);
  MakeBox(vec3(0, 0, 5), Colour(vec4(1, 0, 0, 1)));
  Draw();
  EXPECT_EQ(w_, kW);
  EXPECT_EQ(h_, kH);
  ExpectNear(At(kW / 2, kH / 2), {255, 0, 0}, 2, "box");
  ExpectNear(At(kW / 2, 3), {0, 0, 255}, 2, "clear colour");
  // +x is on the right: a green box at +x shows in the right half.
  MakeBox(vec3(1.6f, 0, 5), Colour(vec4(0, 1, 0, 1)), 0.5f);
  Draw();
  // The box is 0.5 wide, so its front face is at z = 4.75, where the view reaches 3.66 to each
  // side. Its x from 1.35 to 1.85 covers columns 219 to 241, and the sample at column 240 is just
  // inside.
  ExpectNear(At(kW / 2 + kW / 4, kH / 2), {0, 255, 0}, 2, "box on the right");
  ExpectNear(At(kW / 4, kH / 2), {0, 0, 255}, 2, "nothing on the left");
}

TEST_F(GlRenderTest, SunLightsTheFacesTurnedToItAndTheShadowOfABoxDarkensTheGround) {
  Camera& cam = MakeCamera(vec3(0, 6, -6));
  cam.transform().LookAt(vec3(0, 0, 2));
  cam.clearFlags = CameraClearFlags::SolidColor;
  GameObject& sun = GameObject::Create("Sun");
  auto& light = sun.AddComponent<Light>();
  light.color = vec4(1.f);
  light.shadowStrength = 1.f;
  sun.transform().SetEulerAngles(vec3(90, 0, 0));  // straight down
  RenderSettings::ambientLight = vec4(0.2f, 0.2f, 0.2f, 1.f);
  auto ground = vtest::Colour(vec4(0.8f, 0.8f, 0.8f, 1.f), "Lit");
  GameObject& floor = GameObject::Create("Floor");
  floor.AddComponent<MeshFilter>(MeshBuilder().AddPlane(vec3(0.f), 40.f, 40.f).Build());
  floor.AddComponent<MeshRenderer>(ground);
  MakeBox(vec3(0, 3, 2), Colour(vec4(0.8f, 0.8f, 0.8f, 1), "Lit"), 1.5f);  // floating: its shadow is in view
  Draw();
  // With the sun overhead, the box of side 1.5 shades x from -0.75 to 0.75 and z from 1.25 to
  // 2.75. This point is inside that square and the next one outside. The camera's line of sight to
  // it passes under the floating box.
  vec3 shadowSpot = cam.WorldToScreenPoint(vec3(0.3f, 0, 2));  // on the ground right under the box
  vec3 litSpot = cam.WorldToScreenPoint(vec3(3, 0, 3.2f));
  // WorldToScreenPoint counts y from the bottom and At counts from the top, hence kH - 1 - y. The
  // same flip is needed wherever a projected point is sampled.
  Rgb shaded = At(static_cast<int>(shadowSpot.x), kH - 1 - static_cast<int>(shadowSpot.y));
  Rgb lit = At(static_cast<int>(litSpot.x), kH - 1 - static_cast<int>(litSpot.y));
  // Light adds up in linear space: lit ground shows 0.8 x (1 + 0.2^2)^(1/2) = 0.816, in
  // shadow only the ambient: 0.8 x 0.2 = 0.16.
  EXPECT_NEAR(Brightness(lit), 3 * 208, 3 * 4);
  // Ambient light alone gives 0.16 x 255 = 41 per channel, so 50 is an upper bound and not the
  // expected value.
  EXPECT_LT(Brightness(shaded), 3 * 50);
  light.shadows = LightShadows::None;
  Draw();

  // The same pixel with shadows off has to reach the lit value, which shows that the darkness came
  // from the shadow and not from the shading of the ground.
  shaded = At(static_cast<int>(shadowSpot.x), kH - 1 - static_cast<int>(shadowSpot.y));
  EXPECT_NEAR(Brightness(shaded), 3 * 208, 3 * 4);
}

TEST_F(GlRenderTest, FogTurnsAFarObjectIntoTheFogColour) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(0.f, 0.f, 0.f, 1.f);
  // With side 200 and its centre at 300 the front face is at z = 200, twice the fog's end
  // distance, so the fog has to replace the red completely.
  MakeBox(vec3(0, 0, 300), Colour(vec4(1, 0, 0, 1), "Lit"), 200.f);
  RenderSettings::fog = true;
  RenderSettings::fogColor = vec4(0.f, 1.f, 0.f, 1.f);
  RenderSettings::fogStartDistance = 10.f;
  RenderSettings::fogEndDistance = 100.f;
  Draw();
  ExpectNear(At(kW / 2, kH / 2), {0, 255, 0}, 3, "fogged box");
  RenderSettings::fog = false;
  Draw();
  EXPECT_GT(At(kW / 2, kH / 2).r, 60);
  EXPECT_LT(At(kW / 2, kH / 2).g, 10);
}

// The clear coat reflects little head-on and the cube map at grazing angles.
TEST_F(GlRenderTest, CarPaintShowsItsColourHeadOnAndTheCubeMapAtAGrazingAngle) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  RenderSettings::ambientLight = vec4(1.f);
  auto paint = Material::Create("CarPaint", "Paint");
  paint->SetColor("_ChangeColor", vec4(0.f, 0.8f, 0.f, 1.f));
  paint->SetFloat("_Glossiness", 0.5f);
  paint->SetFloat("_Reflection_intensity", 1.f);
  paint->SetFloat("_Fresnel", 1.f);
  paint->SetFloat("_Fresnel_intensity", 2.f);
  paint->SetCubemap("_CubemapD", "Night");
  GameObject& body = MakeBox(vec3(0, 0, 4), paint, 2.f);
  Draw();
  // Head-on the coat reflects nothing: the paint's own colour.
  ExpectNear(At(kW / 2, kH / 2), {0, 204, 0}, 3, "paint head-on");
  // Turned 60 degrees away, the face is seen 74 degrees off its normal: the coat's weight is
  // 1 x 2 x 0.72, all reflection.
  body.transform().SetEulerAngles(vec3(0.f, -60.f, 0.f));
  Draw();
  const vec3 n = body.transform().rotation() * vec3(0.f, 0.f, -1.f);  // the face the camera sees
  // The box has side 2, so the centre of a face lies one unit from the box's centre along the
  // normal.
  const vec3 faceCentre = vec3(0, 0, 4) + n;
  // Here n is (0.87, 0, -0.5) and the face centre (0.87, 0, 3.5). The cosine between n and toEye
  // is 1 / 3.61 = 0.28, which gives the 74 degrees and the factor 1 - 0.28 = 0.72 above.
  const vec3 toEye = glm::normalize(vec3(0.f) - faceCentre);
  const vec3 onScreen = cam.WorldToScreenPoint(faceCentre);
  // reflect takes the incoming direction, from the eye to the surface, so toEye is negated. The
  // expected colour is sampled from the same cube map on the CPU, which ties the shader's lookup
  // direction to the engine's own.
  vec4 expected = Cubemap::Find("Night")->Sample(glm::reflect(-toEye, n)) * 255.f;
  ExpectNear(At(static_cast<int>(onScreen.x), kH - 1 - static_cast<int>(onScreen.y)),
             {int(expected.x), int(expected.y), int(expected.z)}, 12, "reflection");
}

TEST_F(GlRenderTest, SkyboxFillsTheBackgroundAndItsBlendTurnsDayToNight) {
  MakeCamera();
  auto sky = CreateSkyboxMaterial("City", "Night");
  RenderSettings::skybox = sky;
  Draw();
  Rgb day = At(kW / 2, 2);
  EXPECT_GT(day.b, day.r);
  EXPECT_GT(day.b, 150);
  sky->SetFloat("_Blend", 1.f);
  Draw();
  Rgb night = At(kW / 2, 2);
  EXPECT_LT(Brightness(night), Brightness(day) / 3);
  // Half a blend must land on the mean of the two displayed brightnesses. A mix done in linear
  // light would come out brighter than that.
  sky->SetFloat("_Blend", 0.5f);
  Draw();
  EXPECT_NEAR(Brightness(At(kW / 2, 2)), (Brightness(day) + Brightness(night)) / 2, 6);
}

TEST_F(GlRenderTest, ScreenshotWritesAValidPngOfTheWindowSize) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(1.f, 1.f, 0.f, 1.f);
  MakeBox(vec3(0, 0, 5), Colour(vec4(1, 0, 0, 1)));
  RunFrames(1);
  auto path = saveFolder_ / "shot.png";
  ASSERT_TRUE(R().Screenshot(path.string()));
  int w = 0, h = 0, n = 0;
  // The last argument makes stb_image return four channels whatever the file holds, so the offsets
  // below can count four bytes per pixel. n receives the file's own channel count.
  unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr) << "not a PNG";
  EXPECT_EQ(w, kW);
  EXPECT_EQ(h, kH);
  const unsigned char* centre = data + (static_cast<size_t>(kH / 2) * kW + kW / 2) * 4;
  const unsigned char* top = data + (static_cast<size_t>(2) * kW + kW / 2) * 4;
  EXPECT_GT(centre[0], 250);
  EXPECT_LT(centre[1], 5);
  EXPECT_GT(top[1], 250);  // yellow at the top: the image is not upside down
  stbi_image_free(data);
  // The null renderer has no frame to save: it must report failure and leave no file behind.
  EXPECT_FALSE(RenderSystem::CreateNull()->Screenshot((saveFolder_ / "none.png").string()));
  EXPECT_FALSE(std::filesystem::exists(saveFolder_ / "none.png"));
}

// A white box tilted on black: pixels between the two colours along its edges. A frame
// without any anti-aliasing has none but for rounding; the edge smoothing pass and MSAA
// blend the steps, and both keep the flat colours where there is no edge.
class GlEdgeTest : public GlRenderTest {
 protected:
  // Draws a white box turned 20 degrees about the view axis, so that its edges cross pixel rows
  // and columns at a slant, and counts the pixels that are neither nearly black nor nearly white.
  // It renders the frame itself, so anti-aliasing has to be chosen before the call.
  int PartialPixels() {
    Camera& cam = MakeCamera();
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = vec4(0.f, 0.f, 0.f, 1.f);
    GameObject& box = MakeBox(vec3(0, 0, 5), Colour(vec4(1, 1, 1, 1)));
    box.transform().SetEulerAngles(vec3(0, 0, 20));
    Draw();
    EXPECT_EQ(At(kW / 2, kH / 2).r, 255) << "inside the box";
    EXPECT_EQ(At(4, 4).r, 0) << "background";
    int partial = 0;
    for (int x = 0; x < kW; ++x) {
      for (int y = 0; y < kH; ++y) {
        const int v = At(x, y).r;
        if (v > 20 && v < 235) ++partial;
      }
    }
    return partial;
  }
};

TEST_F(GlEdgeTest, WithoutAntiAliasingTheEdgesAreHardSteps) {
  EXPECT_LT(PartialPixels(), 8);
}

TEST_F(GlEdgeTest, TheEdgeSmoothingPassBlendsTheSteps) {
  // The box's edges are about 4 x 110 pixels long; most of their pixels get blended.
  DeviceInfo::SetEdgeSmoothing(true);
  // About 440 pixels lie along the edges, but a blended one counts only if it falls between 20 and
  // 235, so 100 is a loose lower bound.
  EXPECT_GT(PartialPixels(), 100);
}

TEST_F(GlEdgeTest, MultisamplingBlendsTheStepsWithoutThePass) {
  // SetUp left the smoothing pass off, so partly covered pixels can only come from the samples.
  DeviceInfo::SetAntiAliasing(4);
  EXPECT_GT(PartialPixels(), 100);
}

TEST_F(GlRenderTest, MoreSamplesThanTheDriverOffersAreRefusedWithALogLine) {
  Debug::Capture log;
  DeviceInfo::OverrideAntiAliasing(64);
  MakeCamera();
  Draw();
  EXPECT_TRUE(log.Contains("64x multisampling asked for, the driver offers", LogLevel::Warning));
  Draw();
  // Drops the lines logged so far. The next frame still asks for 64 samples, so an empty log shows
  // that the refusal is remembered between frames.
  log.Clear();
  Draw();
  EXPECT_FALSE(log.Contains("multisampling")) << "said once, not every frame";
  // The setting is static and would carry over into later tests.
  DeviceInfo::OverrideAntiAliasing(-1);
}

// A flat floor under a low sun with full-strength shadows and nothing above it: every pixel
// of it is lit alike. Acne (the floor shadowing itself) shows as speckles and stripes.
TEST_F(GlRenderTest, ALitFloorShowsNoShadowAcneAtAnySunHeight) {
  for (float elevation : {70.f, 35.f, 15.f, 6.f}) {
    App::Shutdown();
    // Shutdown clears away the scene of the previous sun height, and the shared renderer is then
    // registered again as in SetUp.
    App::AddSystem(gl_.system());
    Camera& cam = MakeCamera(vec3(0, 4, -6));
    cam.transform().LookAt(vec3(0, 0, 6));
    cam.clearFlags = CameraClearFlags::SolidColor;
    GameObject& sun = GameObject::Create("Sun");
    auto& light = sun.AddComponent<Light>();
    light.color = vec4(1.f);
    light.shadowStrength = 1.f;
    sun.transform().SetEulerAngles(vec3(elevation, 30.f, 0));
    RenderSettings::ambientLight = vec4(0.3f, 0.3f, 0.3f, 1.f);
    GameObject& floor = GameObject::Create("Floor");
    floor.AddComponent<MeshFilter>(MeshBuilder().AddPlane(vec3(0.f), 200.f, 200.f).Build());
    floor.AddComponent<MeshRenderer>(Colour(vec4(0.7f, 0.7f, 0.7f, 1.f), "Lit"));
    Draw();
    double sum = 0.0, sumSq = 0.0;
    int n = 0;
    for (int y = kH / 2; y < kH; y += 2) {  // the floor fills the lower half
      for (int x = 0; x < kW; x += 2, ++n) {
        const double v = At(x, y).g;
        sum += v;
        sumSq += v * v;
      }
    }
    // Mean of the squares minus square of the mean, over 160 x 60 = 9600 samples. Speckles raise
    // it fast: if 1 percent of the pixels were 50 levels too dark, it would be 0.01 x 0.99 x 2500
    // = 25, far over the limit of 2.
    const double mean = sum / n, variance = sumSq / n - mean * mean;
    EXPECT_LT(variance, 2.0) << "sun " << elevation << " degrees high, mean " << mean;
    // Unshadowed: 0.7 x (0.3^2 + sin(elevation))^(1/2) of full white.
    const double lit = 255.0 * 0.7 * std::sqrt(0.09 + std::sin(glm::radians(elevation)));
    // A floor that lies wholly in shadow is just as even, so the variance alone proves too little.
    // sin(elevation) is the cosine between the sun and the floor's normal. At 6 degrees the lit
    // value is 178.5 x (0.09 + 0.105)^(1/2) = 79, against 178.5 x 0.3 = 54 with ambient light
    // only.
    EXPECT_NEAR(mean, lit, 3.0) << "lit, not in shadow, at " << elevation << " degrees";
  }
}

TEST_F(GlRenderTest, CameraRectsSplitTheWindowAndTransparentsBlend) {
  Camera& left = MakeCamera();
  left.clearFlags = CameraClearFlags::SolidColor;
  left.backgroundColor = vec4(1.f, 0.f, 0.f, 1.f);
  left.rect = Rect{0.f, 0.f, 0.5f, 1.f};
  Camera& right = MakeCamera(vec3(0.f), "Untagged");
  right.clearFlags = CameraClearFlags::SolidColor;
  right.backgroundColor = vec4(0.f, 0.f, 0.f, 1.f);
  // x, y, width and height as fractions of the window: the right half.
  right.rect = Rect{0.5f, 0.f, 0.5f, 1.f};
  right.depth = 1.f;
  MakeBox(vec3(0, 0, 5), Colour(vec4(1, 1, 1, 0.5f), "Transparent"));
  Draw();
  ExpectNear(At(5, 5), {255, 0, 0}, 2, "left camera background");
  ExpectNear(At(kW - 5, 5), {0, 0, 0}, 2, "right camera background");
  // Half-white over black, seen by the right camera in the middle of its half.
  ExpectNear(At(kW * 3 / 4, kH / 2), {128, 128, 128}, 4, "blended box");
  // One box drawn once by each of the two cameras. Clearing the backgrounds does not count as a
  // draw call.
  EXPECT_EQ(R().lastFrame().drawCalls, 2);
}

TEST_F(GlRenderTest, LowerRenderScaleStillFillsEachCameraRectOfTheFullFrame) {
  RenderSettings::renderScale = 0.5f;
  Camera& left = MakeCamera();
  left.clearFlags = CameraClearFlags::SolidColor;
  left.backgroundColor = vec4(1.f, 0.f, 0.f, 1.f);
  left.rect = Rect{0.f, 0.f, 0.5f, 1.f};
  Camera& right = MakeCamera(vec3(0.f), "Untagged");
  right.clearFlags = CameraClearFlags::SolidColor;
  right.backgroundColor = vec4(0.f, 0.f, 1.f, 1.f);
  right.rect = Rect{0.5f, 0.f, 0.5f, 1.f};
  right.depth = 1.f;
  MakeBox(vec3(0, 0, 5), Colour(vec4(0, 1, 0, 1)), 0.5f);
  Draw();
  // The scale changes the size the scene is drawn at, not the size of the frame that is read back.
  EXPECT_EQ(w_, kW);
  EXPECT_EQ(h_, kH);
  // The samples sit a few pixels inside the corners of each camera's rect. A half-size picture
  // that was copied without being stretched would cover only part of a rect and miss some of them.
  ExpectNear(At(2, 2), {255, 0, 0}, 2, "left camera, top left corner");
  ExpectNear(At(kW / 2 - 4, kH - 3), {255, 0, 0}, 2, "left camera, up to the middle");
  ExpectNear(At(kW / 2 + 4, kH - 3), {0, 0, 255}, 2, "right camera from the middle");
  ExpectNear(At(kW - 3, 2), {0, 0, 255}, 2, "right camera, top right corner");
  ExpectNear(At(kW / 4, kH / 2), {0, 255, 0}, 2, "the box in the middle of the left half");
  ExpectNear(At(kW * 3 / 4, kH / 2), {0, 255, 0}, 2, "and of the right half");
  // A change of scale between two frames has to take effect in the very next one.
  RenderSettings::renderScale = 1.f;
  Draw();
  ExpectNear(At(kW / 4, kH / 2), {0, 255, 0}, 2, "back to full size");
}

TEST_F(GlRenderTest, OverlayTextAndParticlesAreDrawn) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(0.f, 0.f, 0.f, 1.f);
  ParticleSettings s;
  // No automatic start, no speed, no spread and one fixed size: the single particle emitted below
  // stays exactly at the system's position, in the middle of the frame.
  s.playOnAwake = false;
  s.startSpeed = {0.f, 0.f};
  s.shapeRadius = 0.f;
  s.startSize = {2.f, 2.f};
  s.startColor = vec4(1.f);
  s.endColor = vec4(1.f);
  auto& smoke = GameObject::Create("Smoke").AddComponent<ParticleSystem>(s);
  smoke.transform().SetPosition(vec3(0, 0, 5));
  smoke.Emit(1);
  Draw();
  EXPECT_GT(At(kW / 2, kH / 2).r, 200);  // the centre of the soft puff
  EXPECT_EQ(R().lastFrame().drawCalls, 1);
  R().SetOverlayVisible(true);
  Draw();
  int bright = 0;
  for (int x = 0; x < 120; ++x) {
    // The comparison adds 0 or 1, so this counts the bright pixels in the top left 120 x 20 area.
    for (int y = 0; y < 20; ++y) bright += At(x, y).r > 128;
  }
  EXPECT_GT(bright, 30) << "text at the top left";
  // One call for the particle and one for the whole overlay.
  EXPECT_EQ(R().lastFrame().drawCalls, 2);
  EXPECT_NE(R().OverlayText().find("draw calls"), std::string::npos);
}

TEST_F(GlRenderTest, OccluderPrePassKeepsThePictureAndHidesWhatIsBehindTheWall) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(0.f, 0.f, 1.f, 1.f);
  GameObject& sun = GameObject::Create("Sun");
  sun.AddComponent<Light>().color = vec4(1.f);
  sun.transform().SetEulerAngles(vec3(30, 20, 0));
  // The front face is at z = 15 and reaches 15 to each side, while the view reaches only 11.5
  // there, so the wall fills the frame.
  MakeBox(vec3(0, 0, 30), Colour(vec4(0.8f, 0.6f, 0.4f, 1), "Lit"), 30.f);  // the wall: an occluder
  MakeBox(vec3(0, 0, 60), Colour(vec4(1, 0, 0, 1)), 4.f);                  // hidden behind it
  MakeBox(vec3(1.5f, 0, 5), Colour(vec4(0, 1, 0, 1), "Lit"), 1.f);         // in front, no pre-pass
  RenderSettings::occluderPrepass = false;
  Draw();
  // Colours of the frame without the pre-pass, kept as the reference for the frame with it.
  const Rgb wall = At(kW / 4, kH / 2), front = At(kW / 2 + kW / 4, kH / 2);
  const int drawsWithout = R().lastFrame().drawCalls;
  RenderSettings::occluderPrepass = true;
  Draw();
  // The wall alone is drawn a second time; neither the hidden red box nor the small one in front
  // adds a call.
  EXPECT_EQ(R().lastFrame().drawCalls, drawsWithout + 1);
  // The wall's own pixels pass the less-or-equal test against the depth it laid down.
  ExpectNear(At(kW / 4, kH / 2), wall, 1, "wall");
  ExpectNear(At(kW / 2 + kW / 4, kH / 2), front, 1, "box in front of the wall");
  // Comparing the two frames would also succeed if the wall were absent from both. The clear
  // colour is pure blue, so more red than blue shows that the wall is really there.
  EXPECT_GT(wall.r, wall.b + 40) << "the wall is lit in its colour, not the clear colour";
  ExpectNear(At(kW / 2, kH / 2), At(kW / 4, kH / 2), 6, "the red box behind stays hidden");
}

TEST_F(GlRenderTest, PointLightLightsOnlyWhatIsWithinItsRange) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(0.f, 0.f, 1.f, 1.f);
  // Without ambient light or a sun, whatever brightness the wall shows comes from the lamp.
  RenderSettings::ambientLight = vec4(0.f, 0.f, 0.f, 1.f);
  MakeBox(vec3(0, 0, 10), Colour(vec4(1.f), "Lit"), 8.f);  // a wall whose front is at z = 6
  GameObject& lamp = GameObject::Create("Lamp");
  lamp.transform().SetPosition(vec3(-2.f, 0.f, 5.f));
  auto& light = lamp.AddComponent<Light>();
  light.type = LightType::Point;
  light.range = 3.f;
  light.color = vec4(1.f, 0.5f, 0.f, 1.f);
  light.intensity = 2.f;
  Draw();
  // The first point is 1 unit from the lamp. The second is (4.5^2 + 1)^(1/2) = 4.6 units away,
  // beyond the range of 3.
  vec3 near = cam.WorldToScreenPoint(vec3(-2.f, 0.f, 6.f)), far = cam.WorldToScreenPoint(vec3(2.5f, 0.f, 6.f));
  Rgb lit = At(int(near.x), kH - 1 - int(near.y)), dark = At(int(far.x), kH - 1 - int(far.y));
  EXPECT_GT(lit.r, 150);
  EXPECT_GT(lit.r, lit.g);  // the lamp's orange
  EXPECT_LT(Brightness(dark), 6);
  lamp.SetActive(false);
  Draw();
  EXPECT_LT(Brightness(At(int(near.x), kH - 1 - int(near.y))), 6);
}

TEST_F(GlRenderTest, CutOutPixelsLetWhatIsBehindShowThrough) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(0.f, 0.f, 0.f, 1.f);
  MakeBox(vec3(0, 0, 8), Colour(vec4(0, 0, 1, 1)), 4.f);  // blue wall behind
  auto leaves = Material::Create("Lit", "Leaves");
  auto tex = Texture2D::Create(2, 1);
  // Keeps the two texels apart. Linear filtering would let alpha rise gradually across the quad,
  // and the cut would no longer depend on one texel alone.
  tex->filterMode = FilterMode::Point;
  tex->SetPixel(0, 0, vec4(0, 1, 0, 0));  // left half see-through
  tex->SetPixel(1, 0, vec4(0, 1, 0, 1));
  tex->Apply();
  leaves->SetMainTexture(tex);
  leaves->SetFloat("_Cutoff", 0.5f);
  leaves->SetFloat("_Emission", 0.f);
  // Full ambient light shows the leaf in its own colour without a light in the scene.
  RenderSettings::ambientLight = vec4(1.f);
  GameObject& quad = GameObject::Create("Leaves");
  quad.transform().SetPosition(vec3(0, 0, 3));
  quad.AddComponent<MeshFilter>(
      MeshBuilder().AddQuad(vec3(-1, -1, 0), vec3(-1, 1, 0), vec3(1, 1, 0), vec3(1, -1, 0)).Build("Leaves"));
  quad.AddComponent<MeshRenderer>(leaves);
  Draw();
  // The quad runs from x = -1 to 1, so these are the middles of its two halves, one texel each.
  vec3 left = cam.WorldToScreenPoint(vec3(-0.5f, 0, 3)), right = cam.WorldToScreenPoint(vec3(0.5f, 0, 3));
  Rgb seeThrough = At(int(left.x), kH - 1 - int(left.y)), leaf = At(int(right.x), kH - 1 - int(right.y));
  EXPECT_GT(seeThrough.b, 200);
  EXPECT_LT(seeThrough.g, 10);
  EXPECT_GT(leaf.g, 200);
}

TEST_F(GlRenderTest, MiniMapCircleShowsItsPictureOnlyInsideTheWindow) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(0.f, 0.f, 0.f, 1.f);
  auto map = Material::Create("MiniMapCircle", "MiniMap");
  map->SetColor(vec4(1.f));
  map->SetFloat("_Radius", 0.3f);
  map->SetFloat("_CenterX", 0.5f);
  map->SetFloat("_CenterY", 0.5f);
  GameObject& quad = GameObject::Create("MiniMap");
  quad.transform().SetPosition(vec3(0, 0, 2));
  // A square of side 2 facing the camera (wound clockwise as the camera sees it).
  quad.AddComponent<MeshFilter>(
      MeshBuilder().AddQuad(vec3(-1, -1, 0), vec3(-1, 1, 0), vec3(1, 1, 0), vec3(1, -1, 0)).Build("MiniMap"));
  quad.AddComponent<MeshRenderer>(map);
  Draw();
  // The corner sample has the texture coordinates (0.925, 0.925), 0.6 from the centre and so
  // outside the radius of 0.3. It is still on the quad and inside the view, which reaches 1.15 up
  // and down at depth 2, so its black comes from the circle's limit.
  vec3 centre = cam.WorldToScreenPoint(vec3(0, 0, 2)), corner = cam.WorldToScreenPoint(vec3(0.85f, 0.85f, 2));
  EXPECT_GT(At(int(centre.x), kH - 1 - int(centre.y)).r, 250);
  EXPECT_LT(At(int(corner.x), kH - 1 - int(corner.y)).r, 5);
}

}  // namespace

TEST_F(GlRenderTest, ACameraDrawsIntoATextureThatAnotherCameraShowsInTheSameFrame) {
  auto target = RenderTexture::Create(64, 64, "Preview");
  // A hundred units to the side, so that neither camera has the other one's box in view.
  Camera& preview = MakeCamera(vec3(100, 0, 0), "Untagged");
  preview.targetTexture = target;
  preview.clearFlags = CameraClearFlags::SolidColor;
  preview.backgroundColor = vec4(0.f, 1.f, 0.f, 1.f);
  preview.depth = 5.f;  // a texture camera draws before the window's whatever its depth
  MakeBox(vec3(100, 0, 3), Colour(vec4(1, 0, 0, 1)), 0.6f);  // red in the middle of the preview
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(0.f, 0.f, 1.f, 1.f);
  // White, so that the texture's colours come through unchanged.
  auto screen = Colour(vec4(1.f));
  screen->SetMainTexture(target);
  MakeBox(vec3(0, 0, 3), screen, 1.5f);
  Draw();
  ExpectNear(At(kW / 2, kH / 2), {255, 0, 0}, 3, "the preview's box on the screen box");
  // The front face of the screen box reaches 69 pixels from the middle. The red box takes up only
  // the inner 19 percent of the preview, about 13 pixels here, so 48 pixels out shows the
  // preview's background.
  Rgb rim = At(kW / 2 + kH / 5, kH / 2);
  ExpectNear(rim, {0, 255, 0}, 3, "the preview's background");
  ExpectNear(At(4, 4), {0, 0, 255}, 2, "the window camera's background");
  // A camera with a target texture takes its size in pixels from the texture, not from the 320
  // wide window.
  EXPECT_EQ(preview.pixelWidth(), 64);
}

TEST_F(GlRenderTest, ChangingRowsOfASingleChannelTextureSendsThemAgain) {
  Camera& cam = MakeCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = vec4(0.f, 0.f, 1.f, 1.f);
  auto coverage = Texture2D::Create(4, 4, "Coverage", TextureFormat::R8);
  // Point filtering without mipmaps keeps the edge between old and new rows sharp, so each sample
  // below reads a single row.
  coverage->filterMode = FilterMode::Point;
  coverage->mipmaps = false;
  auto m = Colour(vec4(1.f));
  m->SetMainTexture(coverage);
  MakeBox(vec3(0, 0, 2), m, 1.f);
  Draw();
  ExpectNear(At(kW / 2, kH / 2), {0, 0, 0}, 2, "empty coverage reads black");
  auto& px = coverage->EditRows(2, 3);
  // The buffer holds the whole texture at one byte per pixel, so offset 8 is the start of row 2 in
  // a texture 4 wide. Rows 2 and 3 are exactly the ones announced to EditRows.
  std::fill(px.begin() + 8, px.end(), std::uint8_t{255});
  Draw();
  // Rows count from the bottom, so rows 2 and 3 are the upper half. Each row is about 35 pixels
  // high on screen, so 30 above the middle is in row 2 and 30 below it in row 1. A single-channel
  // texture has no green or blue, hence red instead of white.
  ExpectNear(At(kW / 2, kH / 2 - kH / 8), {255, 0, 0}, 2, "upper rows: full coverage reads red");
  ExpectNear(At(kW / 2, kH / 2 + kH / 8), {0, 0, 0}, 2, "lower rows unchanged");
}
