/*
 * Each test builds a small scene, runs whole frames and then compares visibility callbacks,
 * isVisible() and the counters from Stats() with exact numbers. Cameras look along +z by default,
 * so a box at positive z is in view and one at negative z is behind. Stats() describes the latest
 * frame alone, while the probes add up callbacks over their lifetime, which is why a test can run
 * several frames and still expect a count of one. The last test plays the same camera flight
 * through two kinds of renderer and compares their callback logs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/StaticBatching.h"

using namespace engine;
using vtest::Colour;
using vtest::MakeBox;
using vtest::MakeCamera;

namespace {
// The totals are never reset, so a callback repeated in every frame shows up as a count above one.
class VisibilityProbe final : public Behaviour {
 public:
  int visible = 0, invisible = 0;
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
};

// Turns other renderers off from inside a visibility callback.
class Switcher final : public Behaviour {
 public:
  // Filled before the first frame. The list is not cleared after use, so the test relies on this
  // object becoming visible just once.
  std::vector<GameObject*> targets;
  void OnBecameVisible() override {
    // DestroyImmediate and not Destroy: the objects have to vanish while the callbacks are still
    // being sent, not at the end of the frame.
    for (auto* t : targets) DestroyImmediate(t);
  }
};
}  // namespace

class VisibilityTest : public vtest::NullRenderTest {};

TEST_F(VisibilityTest, CallbacksMayDestroyOtherRenderersWhileVisibilityIsSent) {
  MakeCamera();
  GameObject& first = MakeBox(vec3(0, 0, 5), Colour(vec4(1)));
  // The switcher sits on the box created first, and the boxes it destroys are created after it.
  auto& switcher = first.AddComponent<Switcher>();
  std::vector<VisibilityProbe*> probes;
  for (int i = 0; i < 5; ++i) {
    GameObject& other = MakeBox(vec3(i - 2.f, 1, 6), Colour(vec4(1)));
    probes.push_back(&other.AddComponent<VisibilityProbe>());
    switcher.targets.push_back(&other);
  }
  // Created after the boxes that get destroyed, so a sender that lost its place when they vanished
  // would skip this one or tell it twice.
  GameObject& last = MakeBox(vec3(0, -1, 5), Colour(vec4(1)));
  auto& lastProbe = last.AddComponent<VisibilityProbe>();
  RunFrames(2);
  EXPECT_EQ(lastProbe.visible, 1);
  // Seven boxes were made and five destroyed, which leaves the first and the last to draw.
  EXPECT_EQ(Stats().drawCalls, 2);
}

TEST_F(VisibilityTest, BoxInFrontBecomesVisibleOnceAndInvisibleWhenItLeavesTheView) {
  MakeCamera();
  GameObject& box = MakeBox(vec3(0, 0, 5), Colour(vec4(1, 0, 0, 1)));
  auto& probe = box.AddComponent<VisibilityProbe>();
  // Three frames with nothing changing: the callback marks the change to visible, so the count
  // must stay at one.
  RunFrames(3);
  EXPECT_EQ(probe.visible, 1);
  EXPECT_EQ(probe.invisible, 0);
  EXPECT_TRUE(box.GetComponent<MeshRenderer>()->isVisible());
  box.transform().SetPosition(vec3(0, 0, -5));  // behind the camera
  RunFrames(2);
  EXPECT_EQ(probe.visible, 1);
  EXPECT_EQ(probe.invisible, 1);
  EXPECT_FALSE(box.GetComponent<MeshRenderer>()->isVisible());
}

TEST_F(VisibilityTest, AnyCameraSeeingTheRendererKeepsItVisible) {
  MakeCamera();
  Camera& back = MakeCamera(vec3(0.f), "Untagged");
  // Half a turn about y makes this camera look along -z. The box at z = -5 is then in its view
  // alone, since the first camera looks the other way.
  back.transform().SetEulerAngles(vec3(0, 180, 0));
  GameObject& box = MakeBox(vec3(0, 0, -5), Colour(vec4(1)));
  auto& probe = box.AddComponent<VisibilityProbe>();
  RunFrames(1);
  EXPECT_EQ(probe.visible, 1);
  // With this camera off, only the one facing away is left, so the box must turn invisible
  // although it has not moved.
  back.SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(probe.invisible, 1);
}

TEST_F(VisibilityTest, PerLayerCullDistanceHidesOnlyFarObjectsOfThatLayer) {
  Camera& cam = MakeCamera();
  // Indexed by layer number. At a limit of 50, the layer 9 box at 30 stays and the one at 80 goes.
  // The third box is also at 80 but keeps its default layer, which shows that the limit is not
  // applied to the whole camera.
  cam.layerCullDistances[9] = 50.f;
  GameObject& nearBox = MakeBox(vec3(0, 0, 30), Colour(vec4(1)));
  GameObject& farBox = MakeBox(vec3(0, 0, 80), Colour(vec4(1)));
  GameObject& farOther = MakeBox(vec3(0, 0, 80), Colour(vec4(1)));
  nearBox.SetLayer(9);
  farBox.SetLayer(9);
  RunFrames(1);
  EXPECT_TRUE(nearBox.GetComponent<MeshRenderer>()->isVisible());
  EXPECT_FALSE(farBox.GetComponent<MeshRenderer>()->isVisible());
  EXPECT_TRUE(farOther.GetComponent<MeshRenderer>()->isVisible());
  EXPECT_EQ(Stats().drawCalls, 2);
  EXPECT_EQ(Stats().culledRenderers, 1);
}

TEST_F(VisibilityTest, CullingMaskAndFarPlaneDropObjects) {
  Camera& cam = MakeCamera();
  cam.farClipPlane = 100.f;
  // Every bit is set except bit 5, so this camera draws all layers but layer 5.
  cam.cullingMask = ~(1 << 5);
  GameObject& masked = MakeBox(vec3(0, 0, 10), Colour(vec4(1)));
  masked.SetLayer(5);
  // Each box has just one reason to be dropped: the masked one is well inside the far plane at 10,
  // and this one is on a drawn layer but at 150, past the far plane at 100.
  GameObject& beyond = MakeBox(vec3(0, 0, 150), Colour(vec4(1)));
  RunFrames(1);
  EXPECT_FALSE(masked.GetComponent<MeshRenderer>()->isVisible());
  EXPECT_FALSE(beyond.GetComponent<MeshRenderer>()->isVisible());
  EXPECT_EQ(Stats().drawCalls, 0);
}

TEST_F(VisibilityTest, DisablingAVisibleRendererSendsOnBecameInvisible) {
  MakeCamera();
  GameObject& box = MakeBox(vec3(0, 0, 5), Colour(vec4(1)));
  auto& probe = box.AddComponent<VisibilityProbe>();
  RunFrames(1);
  box.GetComponent<MeshRenderer>()->SetEnabled(false);
  // Checked before another frame runs: switching the renderer off sends the callback at once and
  // does not wait for the next culling.
  EXPECT_EQ(probe.invisible, 1);
  RunFrames(1);
  EXPECT_EQ(probe.visible, 1);
  EXPECT_EQ(Stats().drawCalls, 0);
}

TEST_F(VisibilityTest, NullBackendCountsDrawCallsPerSubmeshAndShadowCasters) {
  MakeCamera();
  MakeBox(vec3(-2, 0, 8), Colour(vec4(1), "Lit"));
  MakeBox(vec3(2, 0, 8), Colour(vec4(1), "Lit"));
  GameObject& two = GameObject::Create("TwoParts");
  two.transform().SetPosition(vec3(0, 0, 8));
  MeshBuilder b;
  // SetSubmesh(1) sends the geometry added after it to a second submesh, so this one mesh needs
  // two draws.
  b.AddBox(vec3(0.f), vec3(1.f)).SetSubmesh(1).AddBox(vec3(0, 1, 0), vec3(0.5f));
  two.AddComponent<MeshFilter>(b.Build());
  auto& r = two.AddComponent<MeshRenderer>(Colour(vec4(1), "Lit"));
  // Materials pair with submeshes by position: the constructor's material covers submesh 0 and
  // this one submesh 1.
  r.materials.push_back(Colour(vec4(0, 1, 0, 1), "Transparent"));
  RunFrames(1);
  EXPECT_FALSE(renderer_->hasGL());
  // One draw for each of the two single boxes and two for the two-part mesh. That is four boxes of
  // 12 triangles, hence 48.
  EXPECT_EQ(Stats().drawCalls, 4);
  EXPECT_EQ(Stats().triangles, 48);
  EXPECT_EQ(Stats().shadowDrawCalls, 0);

  GameObject& sun = GameObject::Create("Sun");
  sun.AddComponent<Light>();
  sun.transform().SetEulerAngles(vec3(60, 0, 0));
  RunFrames(1);
  // Three opaque submeshes cast shadows; the transparent one does not.
  EXPECT_EQ(Stats().shadowDrawCalls, 3);
  // drawCalls includes the shadow draws: the 4 from before plus 3 shadow casters.
  EXPECT_EQ(Stats().drawCalls, 7);
}

TEST_F(VisibilityTest, ObjectsBeyondTheirLayerDistanceCastNoShadow) {
  Camera& cam = MakeCamera();
  cam.layerCullDistances[9] = 20.f;
  GameObject& sun = GameObject::Create("Sun");
  sun.AddComponent<Light>();
  sun.transform().SetEulerAngles(vec3(60, 0, 0));
  GameObject& farProp = MakeBox(vec3(0, 0, 40), Colour(vec4(1), "Lit"));
  farProp.SetLayer(9);
  // Same place and material as farProp but on the default layer, so the layer distance of 20 is
  // the only thing that tells the two apart.
  MakeBox(vec3(0, 0, 40), Colour(vec4(1), "Lit"));
  RunFrames(1);
  EXPECT_EQ(Stats().shadowDrawCalls, 1);
  // One shadow draw and one colour draw, both for the second box. farProp adds to neither.
  EXPECT_EQ(Stats().drawCalls, 2);
}

TEST_F(VisibilityTest, ScriptsReadTheFrameStatisticsAndScreenshotsFailHeadless) {
  MakeCamera();
  MakeBox(vec3(0, 0, 5), Colour(vec4(1)));
  MakeBox(vec3(0, 0, -5), Colour(vec4(1)));
  ScriptRunner runner;
  // An assertion that stops the test, because the checks below read the text this script printed.
  ASSERT_TRUE(runner.RunText("frames 1\nprint render.drawCalls\nprint render.culledRenderers\nprint render.hasGL\n"))
      << runner.Error();
  EXPECT_NE(runner.PrintedText().find("render.drawCalls: 1"), std::string::npos) << runner.PrintedText();
  EXPECT_NE(runner.PrintedText().find("render.culledRenderers: 1"), std::string::npos);
  EXPECT_NE(runner.PrintedText().find("render.hasGL: false"), std::string::npos);
  EXPECT_FALSE(runner.RunText("screenshot out.png\n"));
  EXPECT_NE(runner.Error().find("needs a window"), std::string::npos);
  // The runner takes a new script after one has failed.
  EXPECT_TRUE(runner.RunText("overlay on\nframes 1\n"));
  EXPECT_TRUE(renderer_->overlayVisible());
  EXPECT_EQ(Stats().drawCalls, 2);  // the overlay counts as one
}

TEST_F(VisibilityTest, SkyboxCountsOneDrawCallPerCameraThatClearsToIt) {
  MakeCamera();
  RenderSettings::skybox = CreateSkyboxMaterial("City", "Night");
  RunFrames(1);
  // The scene holds no boxes, so the sky is the only thing that can be counted.
  EXPECT_EQ(Stats().drawCalls, 1);
  Camera::main()->clearFlags = CameraClearFlags::SolidColor;
  RunFrames(1);
  EXPECT_EQ(Stats().drawCalls, 0);
}

TEST_F(VisibilityTest, BrokenMeshIsSkippedWithALogLine) {
  MakeCamera();
  GameObject& box = MakeBox(vec3(0, 0, 5), Colour(vec4(1)));
  auto mesh = box.GetComponent<MeshFilter>()->sharedMesh();
  // A box has far fewer than 100 vertices, so index 99 points past the end of its vertex list. The
  // mesh is changed in place, and the filter keeps the same mesh object.
  mesh->SetTriangles({0, 1, 99});
  Debug::Capture capture;
  RunFrames(2);
  EXPECT_EQ(Stats().drawCalls, 0);
  EXPECT_TRUE(capture.Contains("index 99", LogLevel::Error));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);  // once per change, not every frame
}

// The renderer keeps its filter's mesh between frames; every change of the filter shows in
// the next frame's culling and draws.
TEST_F(VisibilityTest, ChangesOfTheMeshFilterShowInTheNextFrame) {
  MakeCamera();
  GameObject& box = MakeBox(vec3(0, 0, 5), Colour(vec4(1)));
  auto& probe = box.AddComponent<VisibilityProbe>();
  RunFrames(1);
  ASSERT_EQ(Stats().drawCalls, 1);

  MeshBuilder twoParts;
  twoParts.AddBox(vec3(0.f), vec3(1.f)).SetSubmesh(1).AddBox(vec3(0, 1, 0), vec3(0.5f));
  box.GetComponent<MeshFilter>()->SetSharedMesh(twoParts.Build());
  RunFrames(1);
  EXPECT_EQ(Stats().drawCalls, 2);  // one per submesh of the new mesh

  // A mesh whose box lies behind the camera hides the renderer.
  box.GetComponent<MeshFilter>()->SetSharedMesh(MeshBuilder().AddBox(vec3(0, 0, -15), vec3(1.f)).Build());
  // The object stays at z = 5, but its mesh is centred 15 behind the origin, which puts the bounds
  // around z = -10. Culling has to use the new mesh's bounds for this to hide it.
  RunFrames(1);
  EXPECT_EQ(probe.invisible, 1);
  EXPECT_EQ(Stats().drawCalls, 0);

  box.GetComponent<MeshFilter>()->SetSharedMesh(MeshBuilder().AddBox(vec3(0.f), vec3(1.f)).Build());
  RunFrames(1);
  // The first count dates from the start of the test. Swapping in the two-part mesh kept the box
  // in view and so added none.
  EXPECT_EQ(probe.visible, 2);
  EXPECT_EQ(Stats().drawCalls, 1);

  Destroy(box.GetComponent<MeshFilter>());  // gone at the end of the frame
  // Two frames are needed: the filter still exists during the first and is gone in the second,
  // which is the one Stats() describes.
  RunFrames(2);
  EXPECT_EQ(Stats().drawCalls, 0);  // nothing left to draw

  // The renderer component is the same one throughout, so it has to find a filter that was added
  // after it.
  box.AddComponent<MeshFilter>(MeshBuilder().AddBox(vec3(0.f), vec3(1.f)).Build());
  RunFrames(1);
  EXPECT_EQ(Stats().drawCalls, 1);
}

TEST_F(VisibilityTest, MovingAnObjectToAMaskedLayerHidesItInTheNextFrame) {
  Camera& cam = MakeCamera();
  cam.cullingMask = ~(1 << 5);
  GameObject& box = MakeBox(vec3(0, 0, 5), Colour(vec4(1)));
  auto& probe = box.AddComponent<VisibilityProbe>();
  RunFrames(1);
  EXPECT_EQ(probe.visible, 1);
  // The box stays in front of the camera. Only its layer changes, so the mask must be tested
  // against the current layer in each frame.
  box.SetLayer(5);
  RunFrames(1);
  EXPECT_EQ(probe.invisible, 1);
  EXPECT_EQ(Stats().drawCalls, 0);
  box.SetLayer(0);
  RunFrames(1);
  EXPECT_EQ(probe.visible, 2);
  EXPECT_EQ(Stats().drawCalls, 1);
}

class StaticBatchingTest : public vtest::NullRenderTest {};

TEST_F(StaticBatchingTest, UnmovingBoxesOfOneMaterialBecomeOneDrawCall) {
  MakeCamera(vec3(10, 5, -20));
  // One material object for all ten boxes, as merging goes by material. The green box below has
  // its own and cannot join them.
  auto shared = Colour(vec4(1, 0, 0, 1), "Lit");
  GameObject& city = GameObject::Create("City");
  std::vector<VisibilityProbe*> probes;
  for (int i = 0; i < 10; ++i) {
    GameObject& b = MakeBox(vec3(i * 2.f + 1.f, 0, 10), shared);
    b.transform().SetParent(&city.transform());
    probes.push_back(&b.AddComponent<VisibilityProbe>());
  }
  MakeBox(vec3(5, 3, 10), Colour(vec4(0, 1, 0, 1), "Lit")).transform().SetParent(&city.transform());
  RunFrames(1);
  EXPECT_EQ(Stats().drawCalls, 11);
  // Combine returns the number of batches it made: one of the ten red boxes and one for the single
  // green box.
  EXPECT_EQ(StaticBatching::Combine(city), 2);
  RunFrames(1);
  EXPECT_EQ(Stats().drawCalls, 2);
  // Merging saves draw calls but not geometry: all 11 boxes still send their 12 triangles.
  EXPECT_EQ(Stats().triangles, 11 * 12);
  EXPECT_EQ(Stats().batches, 2);
  for (auto* p : probes) EXPECT_EQ(p->visible, 1);  // merged renderers still report visibility
  // Combining again finds nothing new.
  EXPECT_EQ(StaticBatching::Combine(city), 0);
}

TEST_F(StaticBatchingTest, RenderersFlaggedStaticAreMergedAutomaticallyByCell) {
  MakeCamera(vec3(0, 50, -300));
  auto shared = Colour(vec4(1), "Lit");
  for (int i = 0; i < 6; ++i) {
    // The x positions are 10, 11, 12 and then 303, 304, 305. The two groups lie further apart than
    // a cell is wide, so they cannot share a batch even with the same material.
    GameObject& b = MakeBox(vec3(i < 3 ? 10.f + i : 300.f + i, 0, 100), shared);
    b.GetComponent<MeshRenderer>()->isStatic = true;
  }
  MakeBox(vec3(0, 0, 100), shared);  // not static: drawn on its own
  // Static but see-through: cannot merge, keeps drawing itself.
  MakeBox(vec3(5, 0, 100), Colour(vec4(1, 1, 1, 0.5f), "Transparent")).GetComponent<MeshRenderer>()->isStatic = true;
  RunFrames(1);
  // Two ground cells of 120 m hold the static boxes.
  EXPECT_EQ(Stats().drawCalls, 4);
  EXPECT_EQ(Stats().batches, 2);
  // Boxes flagged later are merged in a batch of their own.
  MakeBox(vec3(20, 0, 100), shared).GetComponent<MeshRenderer>()->isStatic = true;
  RunFrames(1);
  // The new box at x = 20 stands near the group at 10 to 12, yet it adds a batch and a draw call
  // and the finished batches stay as they are.
  EXPECT_EQ(Stats().drawCalls, 5);
  EXPECT_EQ(Stats().batches, 3);
}

TEST_F(VisibilityTest, OnlyBigStandingOpaqueMeshesGetADepthPrePassDraw) {
  MakeCamera(vec3(0, 2, 0));
  struct Case {
    const char* what;
    float size;
    bool flat, cutout, transparent;
    // How many draw calls the pre-pass adds for this case, not the total.
    int prepassDraws;
  };
  const Case cases[] = {
      {"a building", 30.f, false, false, false, 1},  {"a small prop", 2.f, false, false, false, 0},
      {"flat ground", 40.f, true, false, false, 0},   {"a cut-out fence", 30.f, false, true, false, 0},
      {"a glass wall", 30.f, false, false, true, 0},
  };
  for (const Case& c : cases) {
    auto material = Colour(vec4(1), c.transparent ? "Transparent" : "Lit");
    // The material stays "Lit"; setting _Cutoff is what makes it count as cut-out.
    if (c.cutout) material->SetFloat("_Cutoff", 0.5f);
    GameObject& go = GameObject::Create(c.what);
    go.transform().SetPosition(vec3(0, 0, 40));
    MeshBuilder b;
    if (c.flat) b.AddPlane(vec3(0.f), c.size, c.size);
    else b.AddBox(vec3(0.f), vec3(c.size));
    go.AddComponent<MeshFilter>(b.Build());
    go.AddComponent<MeshRenderer>(material);
    // The same object is drawn with the pre-pass off and then on, so the difference between the
    // two counts is the pre-pass alone.
    RenderSettings::occluderPrepass = false;
    RunFrames(1);
    const int without = Stats().drawCalls;
    RenderSettings::occluderPrepass = true;
    RunFrames(1);
    EXPECT_EQ(without, 1) << c.what;
    EXPECT_EQ(Stats().drawCalls - without, c.prepassDraws) << c.what;
    // Removed at once so that the next case starts with an empty scene; otherwise its count
    // without the pre-pass would not be 1.
    DestroyImmediate(&go);
  }
}

namespace {
// Logs every visibility callback of its object as "frame:name:+" or "frame:name:-".
class VisibilityLog final : public Behaviour {
 public:
  // Both pointers are null until the fly-through sets them, which must happen before the first
  // frame can send a callback.
  std::vector<std::string>* log = nullptr;
  // A pointer, so that each entry carries the frame number at the time of the callback and not the
  // one at set-up.
  int* frame = nullptr;
  void OnBecameVisible() override { Add('+'); }
  void OnBecameInvisible() override { Add('-'); }

 private:
  void Add(char sign) { log->push_back(std::to_string(*frame) + ":" + gameObject().name() + ":" + sign); }
};

// A camera turning and moving through boxes on several layers, some far, one masked, one
// switched off and on, one whose layer is culled near: the callbacks it causes, in order.
std::vector<std::string> VisibilityCallbacksOfAFlyThrough(std::shared_ptr<RenderSystem> renderer) {
  // The renderer passed in is the only thing that differs between two runs, so a difference in the
  // logs must come from it.
  App::AddSystem(renderer);
  std::vector<std::string> log;
  int frame = 0;
  Camera& cam = MakeCamera();
  cam.farClipPlane = 120.f;
  cam.cullingMask = ~(1 << 5);
  cam.layerCullDistances[9] = 40.f;
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 24; ++i) {
    float angle = static_cast<float>(i) * 0.7f;
    // The boxes form a spiral: each is 0.7 radians further round and 6 units further out, from 10
    // for box 0 to 148 for box 23. The outer ones therefore start beyond the far plane at 120.
    vec3 at(std::sin(angle) * (10.f + 6.f * i), static_cast<float>(i % 3), std::cos(angle) * (10.f + 6.f * i));
    GameObject& box = MakeBox(at, Colour(vec4(1)), 1.f + 0.2f * static_cast<float>(i % 4), "Box" + std::to_string(i));
    // Every fourth box gets layer 9 with its short cull distance. Boxes 7, 14 and 21 get the
    // masked layer 5, and the rest stay on layer 0.
    box.SetLayer(i % 4 == 0 ? 9 : (i % 7 == 0 ? 5 : 0));
    auto& probe = box.AddComponent<VisibilityLog>();
    probe.log = &log;
    probe.frame = &frame;
    boxes.push_back(&box);
  }
  // The loop counts with the outer variable because the probes read it through their pointer. Over
  // 90 frames the camera turns by 6 degrees a frame, almost one and a half turns, while moving
  // forward to z = 44.5.
  for (frame = 0; frame < 90; ++frame) {
    cam.transform().SetEulerAngles(vec3(0.f, static_cast<float>(frame) * 6.f, 0.f));
    cam.transform().SetPosition(vec3(0.f, 1.f, static_cast<float>(frame) * 0.5f));
    // Box 3 is on layer 0, 28 units from the origin, so neither the mask nor the layer distance
    // hides it.
    if (frame == 30) boxes[3]->GetComponent<MeshRenderer>()->SetEnabled(false);
    if (frame == 60) boxes[3]->GetComponent<MeshRenderer>()->SetEnabled(true);
    App::RunFrame(1.f / 60.f);
  }
  App::Shutdown();  // the probes write into log: they go before it does
  return log;
}

// Based on EngineTest and not on the null renderer fixture, because each run adds a renderer of
// its own.
class VisibilityOnlyTest : public vtest::EngineTest {};
}  // namespace

TEST_F(VisibilityOnlyTest, SendsTheSameCallbacksAsTheDrawingRendererAndDrawsNothing) {
  std::vector<std::string> drawn = VisibilityCallbacksOfAFlyThrough(RenderSystem::CreateNull());
  TearDown();  // a fresh world for the second run
  SetUp();
  // Held here so that lastFrame() can still be read after the fly-through has shut the app down.
  std::shared_ptr<RenderSystem> visibilityOnly = RenderSystem::CreateVisibilityOnly();
  std::vector<std::string> seenOnly = VisibilityCallbacksOfAFlyThrough(visibilityOnly);
  // Guards the comparison below, which two empty logs would also pass.
  EXPECT_GT(drawn.size(), 30u);  // the fly-through does show and hide boxes
  EXPECT_EQ(seenOnly, drawn);

  EXPECT_EQ(visibilityOnly->lastFrame().drawCalls, 0);
  // Shows that culling did run, so that zero draw calls do not merely mean an idle renderer.
  EXPECT_GT(visibilityOnly->lastFrame().visibleRenderers + visibilityOnly->lastFrame().culledRenderers, 0);
}
