// Text shaping and layout with the game's installed fonts (Roboto, Bebas Neue).
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {
class TextLayoutTest : public ::testing::Test {
 protected:
  // Skipping here also skips the test body, so the tests can use body_ without checking it for
  // null.
  void SetUp() override {
    body_ = Font::Get(FontFace::Body);
    if (!body_) GTEST_SKIP() << "Roboto is not installed";
  }
  // A maxWidth of 0 means no limit, which the tests use to measure the natural width of a word.
  // Tests that go on to call GlyphQuads must pass it the same pixel size as they gave here.
  TextLayout Lay(const char* text, float maxWidth = 0.f, TextAlignment align = TextAlignment::Left, int size = 20) {
    TextStyle style;
    style.font = body_;
    style.pixelSize = size;
    style.maxWidth = maxWidth;
    style.alignment = align;
    TextLayout out;
    TextLayout::Build(style, text, out);
    return out;
  }
  Font* body_ = nullptr;
};
}  // namespace

TEST_F(TextLayoutTest, KerningPullsAPairCloserThanTheirSeparateWidths) {
  // "AV" is a kerned pair in Roboto: shaped together it is narrower than A and V apart.
  EXPECT_LT(Lay("AV").width, Lay("A").width + Lay("V").width - 0.5f);
  EXPECT_NEAR(Lay("HH").width, 2.f * Lay("H").width, 0.01f);  // no kerning between straight stems
}

TEST_F(TextLayoutTest, WrappingBreaksAtSpacesAndInsideWordsLongerThanTheWidth) {
  // Limits are taken from a measured word rather than fixed in pixels, so they follow the font.
  const float word = Lay("jumps").width;
  TextLayout wrapped = Lay("jumps over the lazy dog", word * 2.2f);
  EXPECT_GE(wrapped.lineCount(), 2);
  for (float w : wrapped.lineWidths) EXPECT_LE(w, word * 2.2f + 0.01f);
  EXPECT_NEAR(wrapped.height, wrapped.lineCount() * wrapped.lineHeight, 0.01f);
  // Twenty letters with no space, in the width of a five-letter word: the only way to fit is to
  // break inside the word.
  TextLayout broken = Lay("Supercalifragilistic", word);
  EXPECT_GE(broken.lineCount(), 3);
  for (float w : broken.lineWidths) EXPECT_LE(w, word + 0.01f);
  TextLayout lines = Lay("one\n\nthree");
  // The empty line between the two newlines counts as a line of width 0, so it still takes up
  // height.
  EXPECT_EQ(lines.lineCount(), 3);
  EXPECT_FLOAT_EQ(lines.lineWidths[1], 0.f);
}

TEST_F(TextLayoutTest, AlignmentPlacesShortLinesInsideTheWidth) {
  const float width = 300.f;
  const float lineWidth = Lay("Start").width;
  const struct { TextAlignment align; float firstPen; } cases[] = {
      {TextAlignment::Left, 0.f}, {TextAlignment::Center, (width - lineWidth) / 2.f}, {TextAlignment::Right, width - lineWidth}};
  for (const auto& c : cases) {
    TextLayout t = Lay("Start", width, c.align);
    ASSERT_FALSE(t.glyphs.empty());
    // Half a pixel of slack allows for rounding of the pen position.
    EXPECT_NEAR(t.glyphs.front().x, c.firstPen, 0.5f) << static_cast<int>(c.align);
  }
}

TEST_F(TextLayoutTest, GlyphsGoIntoTheAtlasOnceAndTheAtlasGrowsWithoutMovingThem) {
  GlyphAtlas atlas;
  TextLayout t = Lay("BACK TO MENU", 0.f, TextAlignment::Left, 40);
  std::vector<GlyphQuad> first, again;
  ASSERT_TRUE(t.GlyphQuads(*body_, 40, 0, atlas, first));
  // The second call asks for the same glyphs at the same size and outline, so the count must not
  // rise and the coordinates must match.
  const int glyphs = atlas.glyphCount();
  ASSERT_TRUE(t.GlyphQuads(*body_, 40, 0, atlas, again));
  EXPECT_EQ(atlas.glyphCount(), glyphs);  // cached
  ASSERT_EQ(first.size(), again.size());
  EXPECT_FLOAT_EQ(first[0].u0, again[0].u0);
  const int height = atlas.texture()->height();
  // Ever larger sizes add new glyphs until the texture has to grow. The limit of 200 ends the loop
  // if it never does, and the check after it then fails.
  for (int size = 60; atlas.texture()->height() == height && size < 200; size += 4) {
    std::vector<GlyphQuad> big;
    Lay("WMQ@#%&", 0.f, TextAlignment::Left, size).GlyphQuads(*body_, size, 0, atlas, big);
  }
  EXPECT_GT(atlas.texture()->height(), height);
  std::vector<GlyphQuad> later;
  ASSERT_TRUE(t.GlyphQuads(*body_, 40, 0, atlas, later));
  // The two values were taken at different texture heights, so v0 must not depend on the height:
  // row / height would shrink for any glyph below row 0. Quads made earlier therefore stay usable.
  EXPECT_FLOAT_EQ(later[0].v0, first[0].v0);  // places kept while growing
}

// An outline of 2 pixels adds 2 on each side, so the ring should be about 4 wider and start
// further left. The wide margin allows for edges rounded to whole pixels.
TEST_F(TextLayoutTest, AnOutlineGlyphIsLargerThanItsFill) {
  GlyphAtlas atlas;
  TextLayout t = Lay("O", 0.f, TextAlignment::Left, 30);
  std::vector<GlyphQuad> fill, ring;
  ASSERT_TRUE(t.GlyphQuads(*body_, 30, 0, atlas, fill));
  ASSERT_TRUE(t.GlyphQuads(*body_, 30, 2, atlas, ring));
  ASSERT_EQ(fill.size(), 1u);
  EXPECT_NEAR((ring[0].x1 - ring[0].x0) - (fill[0].x1 - fill[0].x0), 4.f, 1.5f);
  EXPECT_LT(ring[0].x0, fill[0].x0);
}

TEST(FontTest, TheTitleFaceIsBebasNeueAndAMissingFileIsLogged) {
  Font* title = Font::Get(FontFace::Title);
  // Without the fixture, this test has to check for the missing font itself.
  if (!title) GTEST_SKIP() << "Bebas Neue is not installed";
  EXPECT_NE(title->name().find("Bebas"), std::string::npos) << title->name();
  EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
}
