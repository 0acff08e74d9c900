// Layout of the interface on windows of different shapes: the reference height, anchors to
// the screen's edges and corners, hit testing where the layout puts things, aspect adapters.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/WindowShapeAdapter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {
class LayoutTest : public vtest::UITest {};

// One window and the width expected with the height fixed at 480 units: uiWidth = 480 * width /
// height, so 1024 x 768 gives 640 and 2520 x 1080 gives 1120.
struct Shape {
  const char* name;
  int width, height;  // window pixels
  float uiWidth;      // interface units across
};
const Shape kShapes[] = {{"4:3", 1024, 768, 640.f}, {"5:3", 1200, 720, 800.f}, {"16:9", 1280, 720, 853.333f},
                         {"21:9", 2520, 1080, 1120.f}};
}  // namespace

TEST_F(LayoutTest, CornerButtonsAndAStretchedBarFollowEveryWindowShapeAndAreHitWhereTheyShow) {
  GameObject& root = Root();
  // The point is a fraction of the window with y going up, (0, 0) being the lower left. The offset
  // is in interface units and leads inwards from that corner.
  struct Corner {
    const char* name;
    vec2 point, offset;
  };
  const Corner corners[] = {{"LowerLeft", {0, 0}, {40, 30}}, {"LowerRight", {1, 0}, {-40, 30}},
                            {"UpperLeft", {0, 1}, {40, -30}}, {"UpperRight", {1, 1}, {-40, -30}}};
  std::vector<Button*> buttons;
  for (const Corner& c : corners) {
    // Created at the middle; the anchor alone decides where the button ends up.
    Button& b = UIFactory::TextButton(root.transform(), c.name, c.name, vec2(0.f), vec2(60.f, 40.f));
    b.target()->AnchorPoint(c.point, c.offset);
    buttons.push_back(&b);
  }
  Sprite& bar = UIFactory::Image(root.transform(), "TopBar", "Ui_White", vec2(0.f), vec2(10.f), vec4(1.f), -1);
  // From 20 units below the top edge up to the edge, over the whole width. The upper buttons reach
  // from 10 to 50 units below the top and so overlap the bar, yet the hit test must still return
  // them.
  bar.AnchorStretch(vec2(0.f, 1.f), vec2(1.f, 1.f), vec2(0.f, -20.f), vec2(0.f, 0.f));

  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    DeviceInfo::SetScreenSize(s.width, s.height);
    RunFrames(1);
    const UIRoot& ui = *root.GetComponent<UIRoot>();
    // Pixels per interface unit: 768 / 480 = 1.6 and 1080 / 480 = 2.25.
    const float ppu = static_cast<float>(s.height) / 480.f;
    EXPECT_NEAR(ui.size().x, s.uiWidth, 0.01f);
    EXPECT_NEAR(ui.size().y, 480.f, 1e-3f);
    EXPECT_NEAR(bar.width(), s.uiWidth, 0.01f);
    EXPECT_NEAR(bar.screenRect().yMax(), static_cast<float>(s.height), 0.5f);
    for (size_t i = 0; i < buttons.size(); ++i) {
      const Corner& c = corners[i];
      // The fraction counts in window pixels and the offset in units, so just the offset is
      // scaled. LowerRight at 2520 x 1080: x = 2520 - 40 * 2.25 = 2430, y = 30 * 2.25 = 67.5.
      const vec2 want(c.point.x * s.width + c.offset.x * ppu, c.point.y * s.height + c.offset.y * ppu);
      const vec2 got = buttons[i]->target()->screenCenter();
      EXPECT_NEAR(got.x, want.x, 0.5f) << c.name;
      EXPECT_NEAR(got.y, want.y, 0.5f) << c.name;
      EXPECT_EQ(ui_->PressTargetAt(want), &buttons[i]->gameObject()) << c.name;
      // Just outside its edge (half its width and a little) nothing takes the touch.
      EXPECT_EQ(ui_->PressTargetAt(want + vec2(32.f * ppu * (c.point.x > 0 ? -1.f : 1.f), 0.f)), nullptr) << c.name;
    }
  }
}

TEST_F(LayoutTest, FitInsideScalingKeepsTheWholeReferenceScreenVisible) {
  GameObject& root = Root();
  UIRoot& ui = *root.GetComponent<UIRoot>();
  ui.scaling = UIRoot::Scaling::FitInside;
  DeviceInfo::SetScreenSize(1024, 768);  // 4:3: the extra room goes to the height
  RunFrames(1);
  EXPECT_NEAR(ui.size().x, 800.f, 0.01f);
  EXPECT_NEAR(ui.size().y, 600.f, 0.01f);
  // The smaller of the two ratios wins: 1024 / 800 = 1.28 against 768 / 480 = 1.6. The height is
  // then 768 / 1.28 = 600 units, more than the 480 of the reference.
  EXPECT_NEAR(ui.pixelsPerUnit(), 1.28f, 1e-4f);
  // The middle of the window is the origin of interface coordinates.
  EXPECT_EQ(ui.ScreenToUi(vec2(512.f, 384.f)), vec2(0.f));
}

// The expected scales compare the window with the 800 x 480 reference. 960 x 480 is 1.2 times as
// wide, so Fit gives 1 / 1.2 = 0.8333, and 640 x 480 gives 640 / 800 = 0.8. ShrinkToWidth does not
// go above 1, and the two stretching modes leave z at 1.
TEST_F(LayoutTest, ShapeAdaptersScaleOnceForTheScreensShape) {
  const struct {
    int width, height;
    WindowShapeAdapter::Mode mode;
    vec3 scale;
  } cases[] = {{960, 480, WindowShapeAdapter::Mode::Fit, vec3(0.8333333f)},
               {960, 480, WindowShapeAdapter::Mode::StretchWidth, vec3(1.2f, 1.f, 1.f)},
               {960, 480, WindowShapeAdapter::Mode::StretchWidthFitHeight, vec3(1.2f, 0.8333333f, 1.f)},
               {640, 480, WindowShapeAdapter::Mode::Fit, vec3(0.8f)},
               {640, 480, WindowShapeAdapter::Mode::ShrinkToWidth, vec3(0.8f)},
               {960, 480, WindowShapeAdapter::Mode::ShrinkToWidth, vec3(1.f)},
               {800, 480, WindowShapeAdapter::Mode::Fit, vec3(1.f)}};
  GameObject& root = Root();
  for (const auto& c : cases) {
    // The window is set before the group exists, so the new adapter meets this case's shape from
    // its first frame.
    DeviceInfo::SetScreenSize(c.width, c.height);
    GameObject& group = UIFactory::Group(root.transform(), "Group");
    group.AddComponent<WindowShapeAdapter>(c.mode);
    RunFrames(2);
    const vec3 s = group.transform().localScale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-4f) << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode);
    EXPECT_NEAR(s.y, c.scale.y, 1e-4f);
    EXPECT_NEAR(s.z, c.scale.z, 1e-4f);
  }
}

TEST_F(LayoutTest, AnchorsOfHiddenScreensAreLaidOutSoEffectsFindThemInPlace) {
  GameObject& root = Root();
  GameObject& screen = UIFactory::Group(root.transform(), "UIMain");
  Sprite& back = UIFactory::Image(screen.transform(), "Back", "Ui_White", vec2(0.f), vec2(10.f));
  back.AnchorPoint(vec2(1.f, 0.5f), vec2(-100.f, 0.f));
  // Switched off before the first frame, so the position checked below can come only from a layout
  // that includes inactive objects.
  screen.SetActive(false);
  RunFrames(1);
  EXPECT_NEAR(back.transform().localPosition().x, 853.333f / 2.f - 100.f, 0.01f);
  // Once placed, an effect may move it; anchors place it again only when the window changes.
  back.transform().SetLocalPosition(vec3(0.f));
  // Showing the screen is no change of the window, so the moved sprite must stay at 0.
  screen.SetActive(true);
  RunFrames(1);
  EXPECT_FLOAT_EQ(back.transform().localPosition().x, 0.f);
  DeviceInfo::SetScreenSize(1200, 720);
  RunFrames(1);
  // 1200 x 720 is 800 units wide: 800 / 2 - 100 = 300.
  EXPECT_NEAR(back.transform().localPosition().x, 300.f, 0.01f);
}
