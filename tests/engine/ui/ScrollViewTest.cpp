// Scroll views: dragging, momentum, springing back into the window, and the bar.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {
class ScrollViewTest : public vtest::UITest {
 protected:
  // A horizontal list of ten 80-unit cards in a 200-unit window, with a bar.
  void SetUp() override {
    UITest::SetUp();
    GameObject& root = Root();
    view_ = &UIFactory::Scroller(root.transform(), "Cars", vec2(0.f), vec2(200.f, 100.f), true, 1);
    view_->padding = vec2(0.f);
    content_ = &UIFactory::Group(view_->transform(), "Content", vec2(-60.f, 0.f));
    Grid& grid = content_->AddComponent<Grid>();
    grid.cellWidth = 80.f;
    for (int i = 0; i < 10; ++i) {
      Sprite& card = UIFactory::Sliced(content_->transform(), "Car" + std::to_string(i), "Ui_RoundRect", vec2(0.f), vec2(80.f, 90.f));
      card.gameObject().AddComponent<Button>().onClick.Register(ListenerKey(this, i), [this](Button&) { ++clicks_; });
    }
    grid.Reposition();
    bar_ = &UIFactory::BarFor(*view_, root.transform(), "Bar", vec2(0.f, -60.f), vec2(200.f, 8.f));
    RunFrames(2);
  }
  vec2 At(float x) const { return view_->GetComponent<Panel>()->screenClipRect().center() + vec2(x, 0.f); }
  float ContentLeft() const { return view_->contentBounds().xMin() - view_->GetComponent<Panel>()->clipRect().xMin(); }
  ScrollView* view_ = nullptr;
  GameObject* content_ = nullptr;
  ScrollBar* bar_ = nullptr;
  int clicks_ = 0;
};
}  // namespace

TEST_F(ScrollViewTest, ADragPastTheStartSpringsBackAndTheBarFollows) {
  EXPECT_NEAR(ContentLeft(), 0.f, 0.01f);
  EXPECT_NEAR(bar_->barSize(), 0.25f, 0.01f);  // 200 of 800 units in view
  EXPECT_NEAR(bar_->value(), 0.f, 0.01f);
  Down(At(0.f));
  for (int i = 1; i <= 10; ++i) MoveTo(At(i * 15.f));  // 150 px to the right: past the start
  EXPECT_GT(ContentLeft(), 20.f);
  Up(At(150.f));
  EXPECT_EQ(clicks_, 0);  // the drag took the press from the card
  RunSeconds(1.5f);
  EXPECT_NEAR(ContentLeft(), 0.f, 0.05f);
  EXPECT_NEAR(bar_->value(), 0.f, 0.01f);
}

TEST_F(ScrollViewTest, AFlingGlidesOnThenStopsAtTheEndWithTheBarAtOne) {
  Down(At(140.f));
  for (int i = 1; i <= 3; ++i) MoveTo(At(140.f - i * 100.f));  // fast to the left
  Up(At(-160.f));
  const float released = view_->transform().localPosition().x;
  RunFrames(3);
  EXPECT_LT(view_->transform().localPosition().x, released);  // still moving on its own
  RunSeconds(3.f);
  const Rect c = view_->GetComponent<Panel>()->clipRect(), b = view_->contentBounds();
  EXPECT_NEAR(b.xMax(), c.xMax(), 0.05f);  // the far end rests against the window's edge
  EXPECT_NEAR(bar_->value(), 1.f, 0.01f);
  EXPECT_NEAR(view_->dragAmount().x, 1.f, 0.01f);
}

TEST_F(ScrollViewTest, ATapOnACardStaysATapAndTheBarMovesTheList) {
  Tap(At(-60.f));
  EXPECT_EQ(clicks_, 1);
  bar_->SetValue(0.5f);
  RunFrames(1);
  EXPECT_NEAR(view_->dragAmount().x, 0.5f, 0.01f);
  EXPECT_NEAR(view_->velocity().x, 0.f, 1e-3f);
}

TEST_F(ScrollViewTest, AShortVerticalListRestsAtTheTopAndSpringsBackThere) {
  GameObject& root = *GameObject::Find("UIRoot");
  ScrollView& list = UIFactory::Scroller(root.transform(), "List", vec2(0.f, 100.f), vec2(200.f, 120.f), false, 2);
  list.padding = vec2(0.f);
  for (int i = 0; i < 2; ++i) UIFactory::Image(list.transform(), "Row", "Ui_White", vec2(0.f, -i * 30.f), vec2(200.f, 28.f));
  RunSeconds(1.f);
  // The panel's space holds the content still and the window moves over it.
  auto window = [&] { return list.GetComponent<Panel>()->clipRect(); };
  EXPECT_NEAR(list.contentBounds().yMax(), window().yMax(), 0.05f);  // two rows at the top of the window
  const vec2 centre = list.GetComponent<Panel>()->screenClipRect().center() + vec2(0.f, 40.f);
  Down(centre);
  for (int i = 1; i <= 5; ++i) MoveTo(centre - vec2(0.f, i * 20.f));  // pulled down
  Up(centre - vec2(0.f, 100.f));
  EXPECT_GT(window().yMax(), list.contentBounds().yMax() + 10.f);
  RunSeconds(1.5f);
  EXPECT_NEAR(list.contentBounds().yMax(), window().yMax(), 0.05f);
}
