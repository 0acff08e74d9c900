// What the interface hands the renderer: batches per panel, clipping, and vertices that
// are rebuilt only for widgets that changed.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIGallery.h"

using namespace engine;

namespace {
class DrawTest : public vtest::UITest {};

// The window-pixel bounds of everything a batch draws.
Rect BoundsOf(const CanvasBatch& b) {
  // Starts inside out so that the first vertex replaces both corners. A batch without indices
  // would give a negative size.
  vec2 lo(1e30f), hi(-1e30f);
  // A batch is a slice of its mesh's index list, so vertices of the same mesh that belong to other
  // batches are left out.
  for (std::uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
    const CanvasVertex& v = b.mesh->vertices[b.mesh->indices[i]];
    lo = glm::min(lo, vec2(v.x, v.y));
    hi = glm::max(hi, vec2(v.x, v.y));
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

TEST_F(DrawTest, SpritesAndTextOfAPanelShareOneDrawAndATextureOrAnotherClipStartsOne) {
  GameObject& root = Root();
  for (int i = 0; i < 20; ++i) {
    Sprite& s = UIFactory::Image(root.transform(), "Sprite", "Ui_Circle", vec2(i * 10.f - 100.f, 0.f), vec2(20.f), vec4(1.f), i);
    // Each label has the same depth as its sprite, so pictures and text alternate through the draw
    // order. They still have to fit in a single batch.
    UIFactory::Text(s.transform(), "Label", "Text " + std::to_string(i), vec2(0.f), 14.f, FontFace::Body, vec4(1.f), i);
  }
  RunFrames(1);
  EXPECT_EQ(ui_->lastStats().batches, 1);
  EXPECT_EQ(renderer_->lastFrame().uiDrawCalls, 1);
  // Depth 100 puts the picture after all the sprites, whose depths end at 19, so it does not split
  // their batch in two.
  UIFactory::Picture(root.transform(), "Preview", RenderTexture::Create(32, 32), vec2(0.f), vec2(50.f), 100);
  GameObject& clipped = UIFactory::Group(root.transform(), "Clipped");
  Panel& panel = clipped.AddComponent<Panel>();
  panel.clipping = Panel::Clipping::SoftClip;
  UIFactory::Image(clipped.transform(), "Inside", "Ui_White", vec2(0.f), vec2(20.f));
  RunFrames(1);
  // The sprites with their text, the picture with its own texture, and the panel with its own clip
  // make three.
  EXPECT_EQ(ui_->lastStats().batches, 3);
  EXPECT_EQ(renderer_->lastFrame().uiDrawCalls, 3);
}

TEST_F(DrawTest, UnchangedWidgetsKeepTheirVerticesAndOneChangedLabelRebuildsOnlyItsPanel) {
  GameObject& root = Root();
  Label* speed = nullptr;
  for (int i = 0; i < 50; ++i) {
    Label& l = UIFactory::Text(root.transform(), "Label", "Row " + std::to_string(i), vec2(0.f, i * 8.f - 200.f), 12.f);
    if (i == 7) speed = &l;
  }
  GameObject& other = UIFactory::Group(root.transform(), "Other");
  other.AddComponent<Panel>();
  for (int i = 0; i < 10; ++i) UIFactory::Image(other.transform(), "Icon", "Ui_Circle", vec2(i * 30.f, 100.f), vec2(20.f));
  // The first frame builds everything. The second has nothing left to do, and it is the one the
  // zeros below describe.
  RunFrames(2);
  EXPECT_EQ(ui_->lastStats().refreshedWidgets, 0);
  EXPECT_EQ(ui_->lastStats().rebuiltMeshes, 0);
  EXPECT_EQ(ui_->lastStats().widgets, 60);
  speed->SetText("123 km/h");
  RunFrames(1);
  EXPECT_EQ(ui_->lastStats().refreshedWidgets, 1);
  // One mesh for one panel: the label's panel is rebuilt whole, and the mesh of the other panel is
  // kept.
  EXPECT_EQ(ui_->lastStats().rebuiltMeshes, 1);
  // Moving a parent moves (not refills) what is under it.
  other.transform().SetLocalPosition(vec3(5.f, 0.f, 0.f));
  RunFrames(1);
  // Moved widgets count as refreshed too: the ten icons under the moved group and none of the 50
  // labels.
  EXPECT_EQ(ui_->lastStats().refreshedWidgets, 10);
  EXPECT_EQ(ui_->lastStats().rebuiltMeshes, 1);
}

TEST_F(DrawTest, ClippingHidesWhatLiesOutsideThePanelFromTheEyeAndFromTouches) {
  GameObject& root = Root();
  GameObject& list = UIFactory::Group(root.transform(), "List");
  Panel& panel = list.AddComponent<Panel>();
  panel.clipping = Panel::Clipping::SoftClip;
  // The region is a centre and a full size, so it spans -100 to 100 across and -50 to 50 up and
  // down. The button at y = -200 lies wholly below it, and the one at x = 100 spans 60 to 140 and
  // is cut in the middle.
  panel.SetClipRegion(vec4(0.f, 0.f, 200.f, 100.f));
  Button& inside = UIFactory::TextButton(list.transform(), "Inside", "IN", vec2(0.f), vec2(80.f, 40.f));
  Button& outside = UIFactory::TextButton(list.transform(), "Outside", "OUT", vec2(0.f, -200.f), vec2(80.f, 40.f));
  Button& edge = UIFactory::TextButton(list.transform(), "Edge", "EDGE", vec2(100.f, 0.f), vec2(80.f, 40.f));
  RunFrames(1);
  ASSERT_EQ(ui_->batches().size(), 1u);
  const CanvasBatch& b = ui_->batches()[0];
  const Rect clip = panel.screenClipRect();
  EXPECT_TRUE(b.clipped);
  EXPECT_EQ(b.clip.width, clip.width);
  // The button far below is not drawn at all; the one on the edge is drawn and cut by the shader.
  const Rect drawn = BoundsOf(b);
  // One pixel of slack for rounding at the lower edge.
  EXPECT_GE(drawn.yMin(), clip.yMin() - 1.f);
  EXPECT_GT(drawn.xMax(), clip.xMax());
  EXPECT_EQ(ui_->PressTargetAt(inside.target()->screenCenter()), &inside.gameObject());
  EXPECT_EQ(ui_->PressTargetAt(outside.target()->screenCenter()), nullptr);
  const vec2 beyond = edge.target()->screenCenter() + vec2(30.f, 0.f);  // on the button, outside the window
  // Shows that the point really is on the button, so the missing press target below is due to the
  // clipping alone.
  EXPECT_TRUE(edge.target()->ContainsScreenPoint(beyond));
  EXPECT_EQ(ui_->PressTargetAt(beyond), nullptr);
  EXPECT_EQ(ui_->WhyNotTouchable(*outside.target()), "is outside its panel's clip region");
}

TEST_F(DrawTest, AlphaFadesEverythingUnderAPanelOrAWidget) {
  GameObject& root = Root();
  GameObject& screen = UIFactory::Group(root.transform(), "Screen");
  Panel& panel = screen.AddComponent<Panel>();
  Button& b = UIFactory::TextButton(screen.transform(), "btn", "OK", vec2(0.f), vec2(80.f, 40.f));
  Label* label = b.GetComponentInChildren<Label>();
  panel.SetAlpha(0.5f);
  b.target()->SetAlpha(0.5f);
  RunFrames(1);
  // Alpha multiplies down the tree: 0.5 of the panel times 0.5 of the button gives 0.25. The label
  // has no fade of its own and ends up with the same value.
  EXPECT_FLOAT_EQ(b.target()->finalAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(label->finalAlpha(), 0.25f);
  const CanvasBatch& batch = ui_->batches().back();
  const std::uint8_t a = batch.mesh->vertices[batch.mesh->indices[batch.firstIndex]].color[3];
  // The faded alpha reaches the vertex colour as a byte: 0.25 * 255 = 63.75, so 64, give or take
  // one for rounding.
  EXPECT_NEAR(a, 64, 1);
}

TEST_F(DrawTest, TheGalleryPageCostsAtMostTenDrawCalls) {
  UIGallery::Build();
  RunFrames(3);
  EXPECT_LE(renderer_->lastFrame().uiDrawCalls, 10);
  // Makes sure the page was really built, since an empty one would also stay under ten draw calls.
  EXPECT_GT(ui_->lastStats().widgets, 100);
}

TEST_F(DrawTest, AnInvisibleFullScreenButtonTakesTouchesButDrawsNothing) {
  GameObject& root = Root();
  UIFactory::Image(root.transform(), "Icon", "Ui_Circle", vec2(0.f), vec2(40.f));
  RunFrames(1);
  // The index count with the icon alone, kept to show later that the button adds no geometry.
  const std::uint32_t drawn = ui_->batches().at(0).indexCount;
  // An alpha of zero makes it invisible, and depth 10 puts it above the icon so that it gets the
  // touch.
  Sprite& screen = UIFactory::Image(root.transform(), "btnScreen", "Ui_White", vec2(0.f), vec2(2000.f), vec4(0.f), 10);
  screen.gameObject().AddComponent<Button>();
  RunFrames(1);
  EXPECT_EQ(ui_->batches().at(0).indexCount, drawn);
  EXPECT_EQ(ui_->PressTargetAt(vec2(640.f, 360.f)), &screen.gameObject());
}

TEST_F(DrawTest, ANestedPanelClipsToBothWindowsAndFadesWithBoth) {
  GameObject& root = Root();
  GameObject& outer = UIFactory::Group(root.transform(), "Outer");
  Panel& a = outer.AddComponent<Panel>();
  a.clipping = Panel::Clipping::SoftClip;
  a.SetClipRegion(vec4(0.f, 0.f, 200.f, 200.f));
  a.SetAlpha(0.5f);
  // Moved 100 to the right, the inner window spans 50 to 150, while the outer one spans -100 to
  // 100. What they share is 50 to 100, so the left edge comes from the inner window and the right
  // edge from the outer.
  GameObject& inner = UIFactory::Group(outer.transform(), "Inner", vec2(100.f, 0.f));
  Panel& b = inner.AddComponent<Panel>();
  b.clipping = Panel::Clipping::SoftClip;
  b.SetClipRegion(vec4(0.f, 0.f, 100.f, 50.f));
  b.SetAlpha(0.5f);
  // At 300 wide the sprite sticks out on both sides of the shared window, so the clip decides what
  // shows and not the sprite's own size.
  Sprite& s = UIFactory::Image(inner.transform(), "Wide", "Ui_White", vec2(0.f), vec2(300.f, 30.f));
  RunFrames(1);
  ASSERT_EQ(ui_->batches().size(), 1u);  // the outer panel has nothing of its own to draw
  const CanvasBatch& batch = ui_->batches()[0];
  const Rect outerClip = a.screenClipRect(), innerClip = b.screenClipRect();
  EXPECT_FLOAT_EQ(batch.clip.xMin(), innerClip.xMin());
  EXPECT_FLOAT_EQ(batch.clip.xMax(), outerClip.xMax());  // the inner window reaches past the outer's edge
  EXPECT_FLOAT_EQ(s.finalAlpha(), 0.25f);
}
