// The loading scene and the effects drawn by the GL renderer in a hidden window under Xvfb:
// the bar fills where the layout puts it, its percentage is drawn, and the overlays show
// over the page. Without a display the tests skip. With VANTOR_SCREENSHOTS set to a folder
// the frames are also written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIGallery.h"
#include "engine/ui/UISystem.h"
#include "frame/NameTables.h"
#include "scenes/LoadingScene.h"
#include "support/GameTest.h"
#include "support/SharedGlWindow.h"
#include "ui/UILoading.h"
#include "ui/effects/UIEffect.h"

using namespace engine;

namespace {
constexpr int kW = 1280, kH = 720;

struct Rgb {
  int r, g, b;
};

// One GL window serves the whole suite: it is opened before the first test and closed after the
// last, while each test adds its render system to the App anew. Tests run frames, call Grab to
// copy the picture, then measure it with At and BrightIn.
class ScreensWindowTest : public vtest::GameTest {
 protected:
  static void SetUpTestSuite() { gl_.Open(kW, kH); }
  static void TearDownTestSuite() { gl_.Close(); }
  void SetUp() override {
    GameTest::SetUp();
    // Skipping here returns from SetUp and the test body does not run, but TearDown still does,
    // which is why GameTest::SetUp comes first.
    if (!gl_.ready()) GTEST_SKIP() << "no display or no GL 3.3: window tests skipped";
    DeviceInfo::SetScreenSize(kW, kH);
    App::AddSystem(gl_.system());
    SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
    UISystem::Ensure();
  }
  void TearDown() override {
    // Clears keys that a test left down when it ended early, so that they do not reach the next
    // one.
    Input::Reset();
    GameTest::TearDown();
  }
  // Refreshes the copy that At and BrightIn read, so it has to follow the frames under test;
  // without it they would measure an older picture.
  void Grab(const char* name) {
    ASSERT_TRUE(gl_.renderer().ReadPixels(pixels_, w_, h_));
    if (const char* dir = std::getenv("VANTOR_SCREENSHOTS"))
      WritePng(std::string(dir) + "/" + name + ".png", pixels_, w_, h_);
  }
  Rgb At(const vec2& px) const {
    // Screen y counts down from the top but the pixel rows are stored from the bottom up: with 720
    // rows, y = 0 reads row 719. Each pixel takes four bytes, of which the first three are used.
    const int x = static_cast<int>(px.x), y = h_ - 1 - static_cast<int>(px.y);
    const unsigned char* p = &pixels_[(static_cast<size_t>(y) * w_ + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Counts pixels whose three channels add up to more than 500 of 765, which picks light text out
  // of a darker page. The rect must lie inside the frame, as the index is not clamped.
  int BrightIn(const Rect& r) const {
    int bright = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
      for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
        const unsigned char* p = &pixels_[(static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4];
        bright += p[0] + p[1] + p[2] > 500;
      }
    }
    return bright;
  }
  static inline vtest::SharedGlWindow gl_;
  std::vector<unsigned char> pixels_;
  int w_ = 0, h_ = 0;
};
}  // namespace

TEST_F(ScreensWindowTest, LoadingBarFillsFromTheLeftAndShowsItsPercentage) {
  LoadingScene::BuildInterface();
  UILoading* loading = UILoading::Instance();
  ASSERT_NE(loading, nullptr);
  // Must come before the values are set: with the component running, its own updates could replace
  // the 60 %.
  loading->SetEnabled(false);  // the bar held at 60 %, as the loader would draw it
  loading->loadingSprite->SetFillAmount(0.6f);
  loading->loadingInfo->SetText("60%");
  loading->loadingText->gameObject().SetActive(false);
  RunFrames(3);
  Grab("loading");
  const Rect bar = loading->loadingSprite->screenRect();
  // The two samples lie on either side of the 60 % edge, at 30 % and 85 % of the bar's width.
  const Rgb filled = At(vec2(bar.xMin() + bar.width * 0.3f, bar.center().y));
  const Rgb empty = At(vec2(bar.xMin() + bar.width * 0.85f, bar.center().y));
  EXPECT_GT(filled.r, 180);
  EXPECT_GT(filled.r - filled.b, 90) << "the orange fill";
  EXPECT_LT(empty.r, 120) << "the dark track past 60 %";
  EXPECT_GT(BrightIn(loading->loadingInfo->screenRect()), 40) << "the percentage is drawn";
  const Rect title = GameObject::Find("UIRoot/Title")->GetComponent<Label>()->screenRect();
  EXPECT_GT(BrightIn(title), 300) << "the game's name";
}

TEST_F(ScreensWindowTest, GalleryKeysPlayTheOverlaysOverThePage) {
  UIGallery::Build();
  RunFrames(3);
  ASSERT_NE(UIEffect::Instance(), nullptr);
  Grab("gallery-effects");
  // The middle of the page before any overlay, kept as the measure for both the flash and its
  // disappearance.
  const Rgb before = At(vec2(kW / 2.f, kH / 2.f));
  Input::SetKey(KeyCode::T, true);  // the white flash
  // The key is down for one frame and up for the next, a single tap, and the picture is taken
  // while the flash is still strong.
  RunFrames(1);
  Input::SetKey(KeyCode::T, false);
  RunFrames(1);
  Grab("gallery-flash");
  const Rgb flash = At(vec2(kW / 2.f, kH / 2.f));
  EXPECT_GT(flash.r + flash.g + flash.b, before.r + before.g + before.b + 300) << "the page goes white";
  // About 0.67 s, in which the flash dies away before the tip is called up.
  RunFrames(40);
  Input::SetKey(KeyCode::E, true);  // the tip banner
  RunFrames(1);
  Input::SetKey(KeyCode::E, false);
  // A third of a second for the banner to come in before its text is measured.
  RunFrames(20);
  Grab("gallery-tip");
  const auto* tip = GameObject::Find("UIGallery/UIEffect/TipPin/UIEffectTip/Plate/lab_Info");
  ASSERT_NE(tip, nullptr);
  EXPECT_GT(BrightIn(tip->GetComponent<Label>()->screenRect()), 100) << "the tip's text";
  const Rgb after = At(vec2(kW / 2.f, kH / 2.f));
  // The sum of the three channels has to be back within 30 of the first sample, with the tip still
  // on the page.
  EXPECT_NEAR(after.r + after.g + after.b, before.r + before.g + before.b, 30) << "the flash has gone";
}

TEST_F(ScreensWindowTest, SwitchLoadingShowsOnlyTheCyclingText) {
  // Both are static and set before the interface is built, so the loading screen comes up as the
  // switch kind.
  UILoading::loadingType = LoadingType::Switch;
  UILoading::sceneName = "NoSuchSceneForTheWindowTest";  // logged; the bar would load Main
  LoadingScene::BuildInterface();
  UILoading* loading = UILoading::Instance();
  ASSERT_NE(loading, nullptr);
  // An empty scene under the name the bar would fall back to, so that such a load would have
  // something to find.
  engine::SceneManager::RegisterScene(SceneLoadingManage::Main, [] {});
  RunFrames(20);  // 0.33 s: "Loading . . ."
  Grab("loading-switch");
  EXPECT_EQ(loading->loadingText->text(), "Loading . . .");
  EXPECT_FALSE(loading->loadingSprite->gameObject().activeInHierarchy());
  EXPECT_GT(BrightIn(loading->loadingText->screenRect()), 100) << "the text is drawn";
  // The hidden sprite still gives its rect, so the pixel can be taken where the bar would be. A
  // filled bar has red above 180 there; below 60 means only the background is drawn.
  const Rect bar = loading->loadingSprite->screenRect();
  const Rgb where = At(vec2(bar.xMin() + bar.width * 0.2f, bar.center().y));
  EXPECT_LT(where.r, 60) << "no bar";
}
