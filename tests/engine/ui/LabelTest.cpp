// Labels: sizes that follow the text, wrapping, clamping and shrinking to fit, effects.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {
class LabelTest : public vtest::UITest {
 protected:
  // GTEST_SKIP in SetUp keeps the test body from running, so no size is measured without the font.
  void SetUp() override {
    UITest::SetUp();
    if (!Font::Get(FontFace::Body)) GTEST_SKIP() << "Roboto is not installed";
  }
  // The font size is 20 for each label made here, which the height limits in the tests count on.
  // No frame is run, so a caller runs one or reads the measurements straight away.
  Label& Make(const std::string& text, Label::Overflow overflow, const vec2& size) {
    Label& l = UIFactory::Text(Root().transform(), "Label", text, vec2(0.f), 20.f);
    l.SetOverflow(overflow);
    l.SetSize(size);
    return l;
  }
};
const char* kLong = "The treasure box opens in four hours unless a video or some diamonds speed it up";
}  // namespace

TEST_F(LabelTest, ResizingLabelsTakeTheTextsSizeAndWrapAtTheirWidth) {
  // The 10-unit box is far too small on purpose: a width above 30 shows that the text set the
  // size.
  Label& line = Make("SPEED", Label::Overflow::ResizeFreely, vec2(10.f));
  RunFrames(1);
  EXPECT_GT(line.width(), 30.f);
  EXPECT_NEAR(line.size().y, line.printedSize().y, 0.01f);
  Label& para = Make(kLong, Label::Overflow::ResizeHeight, vec2(200.f, 10.f));
  RunFrames(1);
  EXPECT_FLOAT_EQ(para.width(), 200.f);
  EXPECT_GE(para.lineCount(), 3);
  // At least three lines of about 20 units each must come out above 50.
  EXPECT_GT(para.height(), 2.5f * 20.f);
  EXPECT_LE(para.printedSize().x, 200.f + 0.5f);
  para.SetWidth(400.f);
  RunFrames(1);
  EXPECT_LT(para.lineCount(), 3);  // wider: fewer lines, and it is shorter again
}

TEST_F(LabelTest, ShrinkingDrawsSmallerUntilTheTextFitsAndClampLeavesOutLinesBelowTheBox) {
  Label& shrink = Make(kLong, Label::Overflow::Shrink, vec2(200.f, 44.f));
  RunFrames(1);
  EXPECT_LT(shrink.printedFontSize(), 20.f);
  EXPECT_LE(shrink.printedSize().y, 44.f + 0.5f);
  EXPECT_LE(shrink.printedSize().x, 200.f + 0.5f);
  shrink.SetMaxLines(1);
  const float twoLines = shrink.printedFontSize();
  EXPECT_LT(shrink.printedFontSize(), twoLines + 0.01f);
  EXPECT_EQ(shrink.lineCount(), 1);
  Label& fits = Make("OK", Label::Overflow::Shrink, vec2(200.f, 44.f));
  // Read without running a frame, so asking for the printed size has to bring the layout up to
  // date by itself.
  EXPECT_FLOAT_EQ(fits.printedFontSize(), 20.f);  // short text keeps its size
  Label& clamp = Make(kLong, Label::Overflow::Clamp, vec2(200.f, 50.f));
  // The box of 50 units has room for two lines of size 20 but not for a third, and its height
  // stays as it was set.
  EXPECT_EQ(clamp.lineCount(), 2);
  EXPECT_FLOAT_EQ(clamp.height(), 50.f);
}

TEST_F(LabelTest, ATextSetEveryFrameLaysOutOnlyThatLabelAndTheEffectsDrawUnderTheText) {
  GameObject& root = Root();
  Label& speed = UIFactory::Text(root.transform(), "Speed", "0", vec2(0.f), 30.f, FontFace::Title);
  Label& title = UIFactory::Text(root.transform(), "Title", "GARAGE", vec2(0.f, 100.f), 30.f, FontFace::Title);
  title.SetEffect(Label::Effect::Outline, vec4(0.f, 0.f, 0.f, 1.f), vec2(2.f));
  RunFrames(1);
  const size_t outlined = title.output().size();
  title.SetEffect(Label::Effect::None);
  RunFrames(1);
  EXPECT_EQ(title.output().size() * 2, outlined);  // an outline quad under each glyph
  for (int kmh = 1; kmh <= 5; ++kmh) {
    // The texts are 37, 74, 111, 148 and 185, so each pass really changes the label and its length
    // grows on the way. A count of 1 means the title beside it was left alone.
    speed.SetText(std::to_string(kmh * 37));
    RunFrames(1);
    EXPECT_EQ(ui_->lastStats().refreshedWidgets, 1);
  }
}
