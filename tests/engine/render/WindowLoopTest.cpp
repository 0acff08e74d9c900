/*
 * Runs the real window loop in a hidden window, once up to its frame limit and once until a quit
 * event, and checks what remains afterwards. The set-up callback builds the scene or queues the
 * event while the loop's renderer exists.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/render/WindowLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

using namespace engine;

class WindowLoopTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Skipping in SetUp also keeps the test body from running.
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display: window loop tests skipped";
  }
};

TEST_F(WindowLoopTest, RunsTheFramesAndWritesTheScreenshotOfTheWindowSize) {
  const char* argv[] = {"vantor-drive", "--width", "400", "--height", "300", "--frames", "4", "--screenshot",
                        "x.png", "--no-vsync"};
  // The list names the options that take a value; --no-vsync is absent because it stands alone.
  CommandLine args(10, argv, {"width", "height", "frames", "screenshot"});
  WindowLoopOptions o = WindowLoopOptions::FromCommandLine(args);
  EXPECT_EQ(o.frames, 4);
  EXPECT_FALSE(o.vsync);
  o.hidden = true;
  // Replaces x.png so that the picture lands in the test's own folder.
  o.screenshotPath = (saveFolder_ / "shot.png").string();
  int setups = 0;
  int code = WindowLoop::Run(o, [&] {
    ++setups;
    EXPECT_NE(WindowLoop::renderer(), nullptr);
    EXPECT_EQ(DeviceInfo::screenWidth(), 400);
    auto& cam = GameObject::Create("Camera").AddComponent<Camera>();
    cam.clearFlags = CameraClearFlags::SolidColor;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_EQ(WindowLoop::summary().frames, 4);
  EXPECT_EQ(WindowLoop::renderer(), nullptr);
  EXPECT_EQ(App::GetSystem<RenderSystem>(), nullptr);  // the loop took its renderer away
  ASSERT_TRUE(std::filesystem::exists(saveFolder_ / "shot.png"));
  EXPECT_GT(std::filesystem::file_size(saveFolder_ / "shot.png"), 100u);
}

TEST_F(WindowLoopTest, ClosingTheWindowEndsTheLoop) {
  WindowLoopOptions o;
  o.width = 200;
  o.height = 150;
  o.hidden = true;
  o.vsync = false;
  // A limit that ends the test even if the quit event were ignored; the frame count below would
  // then fail.
  o.frames = 1000;
  int code = WindowLoop::Run(o, [] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(App::QuitRequested());
  EXPECT_LT(Time::frameCount(), 5);
}
