// The gallery drawn by the GL renderer in a real (hidden) window under Xvfb: text, icons
// and textures show where the layout puts them. Without a display the tests skip.
#include <gtest/gtest.h>

#include "support/SharedGlWindow.h"
#include "UITestSupport.h"
#include "engine/render/Window.h"
#include "engine/ui/UIGallery.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {
constexpr int kW = 1280, kH = 720;

struct Rgb {
  int r, g, b;
};

class GalleryWindowTest : public vtest::EngineTest {
 protected:
  static void SetUpTestSuite() { gl_.Open(kW, kH); }
  static void TearDownTestSuite() { gl_.Close(); }
  void SetUp() override {
    EngineTest::SetUp();
    if (!gl_.ready()) GTEST_SKIP() << "no display or no GL 3.3: window tests skipped";
    DeviceInfo::SetScreenSize(kW, kH);
    App::AddSystem(gl_.system());
    SpriteAtlas::Shared().SetCacheFolder(saveFolder_ / "cache");
    UISystem::Ensure();
    UIGallery::Build();
    RunFrames(3);
    ASSERT_TRUE(gl_.renderer().ReadPixels(pixels_, w_, h_));
  }
  // The colour at the centre of a widget of the page (by path below UIGallery/Page/).
  Rgb At(const std::string& path, const vec2& offset = vec2(0.f)) {
    GameObject* go = GameObject::Find("UIGallery/Page/" + path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {0, 0, 0};
    const vec2 c = go->GetComponent<Widget>()->screenCenter() + offset;
    const int x = static_cast<int>(c.x), y = h_ - 1 - static_cast<int>(c.y);
    const unsigned char* p = &pixels_[(static_cast<size_t>(y) * w_ + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Pixels inside a widget's rectangle that are much brighter than the card behind.
  int BrightPixels(const std::string& path) {
    const Rect r = GameObject::Find("UIGallery/Page/" + path)->GetComponent<Widget>()->screenRect();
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

TEST_F(GalleryWindowTest, ButtonsAndIconsShowTheirColoursWhereTheLayoutPutsThem) {
  EXPECT_EQ(w_, kW);
  const Rgb start = At("Controls/btnStart", vec2(0.f, -14.f));  // below the caption
  EXPECT_GT(start.r, 200);
  EXPECT_LT(start.b, 90);
  EXPECT_GT(start.r - start.b, 120) << "orange";
  const Rgb locked = At("Controls/btnLocked", vec2(0.f, -14.f));
  EXPECT_LT(std::abs(locked.r - locked.b), 30) << "disabled: grey";
  const Rgb missing = At("Sprites/Missing");
  EXPECT_GT(missing.r, 240);
  EXPECT_LT(missing.g, 20);
  EXPECT_GT(missing.b, 240) << "a missing sprite is magenta";
  const Rgb circle = At("Sprites/Circle");
  EXPECT_GT(circle.b, 200);
  EXPECT_LT(circle.r, 100) << "the blue disc";
  const Rgb card = At("Sprites/Circle", vec2(0.f, 30.f * 1.5f));  // above the disc: the card
  EXPECT_LT(card.r + card.g + card.b, 250);
}

TEST_F(GalleryWindowTest, TextIsDrawnInItsLabelsAndTheRenderTextureShowsTheCamerasPicture) {
  EXPECT_GT(BrightPixels("Text/Title"), 300) << "BEBAS NEUE";
  EXPECT_GT(BrightPixels("Text/Body"), 200) << "the wrapped paragraph";
  const Rgb preview = At("Textures/Preview", vec2(-50.f, 50.f));  // a corner: the camera's background
  EXPECT_NEAR(preview.r, 61, 12);
  EXPECT_NEAR(preview.g, 107, 12);
  EXPECT_NEAR(preview.b, 178, 12);
  const Rgb box = At("Textures/Preview");
  EXPECT_GT(box.r, box.b) << "the orange box in the middle";
  const Rgb outside = At("Textures/MiniMap", vec2(-57.f, 57.f));  // outside the circle window
  EXPECT_LT(outside.b, 110);
  const Rgb inside = At("Textures/MiniMap", vec2(0.f, 46.f));  // inside the window, above the box
  EXPECT_NEAR(inside.b, 178, 12);
}
