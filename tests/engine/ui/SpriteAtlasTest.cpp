// The sprite sheet: SVG files drawn at a scale, nine-slice borders, the cache that notices a
// replaced file, the placeholder of a missing sprite, and the fill shapes of a sprite.
#include <gtest/gtest.h>

#include <fstream>

#include "UITestSupport.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {
class SpriteAtlasTest : public vtest::UITest {
 protected:
  // Fills a folder of its own with two drawings and a border list. The third line of the list has
  // two numbers where the second has four, to provoke the error the first test looks for. Nothing
  // is drawn here: each test calls Prepare() with the scale it needs.
  void SetUp() override {
    UITest::SetUp();
    folder_ = saveFolder_ / "ui";
    std::filesystem::create_directories(folder_);
    WriteSvg("Icon_eye02", 32, 24, "#ff0000");
    WriteSvg("Panel_Bg", 48, 48, "#00ff00");
    std::ofstream(folder_ / "slices.txt") << "# borders\nPanel_Bg 10 12 14 16\nBroken 1 2\n";
    atlas().SetFolder(folder_);
  }
  // The atlas is shared by the whole program, so its folder is taken back before the base class
  // tears down.
  void TearDown() override {
    atlas().SetFolder({});
    UITest::TearDown();
  }
  // Writes over a file of the same name. The stream is a temporary that closes at the end of the
  // statement, so the drawing is complete on disk before the atlas reads it.
  void WriteSvg(const std::string& name, int w, int h, const std::string& colour) {
    std::ofstream(folder_ / (name + ".svg")) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\""
                                             << h << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\""
                                             << colour << "\"/></svg>";
  }
  static SpriteAtlas& atlas() { return SpriteAtlas::Shared(); }
  // The sheet's pixel at the centre of a sprite.
  vec4 CentreOf(const std::string& name) {
    const SpriteAtlas::Sprite& s = atlas().Find(name);
    const Texture2D& t = *atlas().texture();
    // uv holds two opposite corners, (x, y) and (z, w), as fractions of the sheet. Their mean
    // times the sheet's size is the middle pixel, well away from blended edges.
    return t.GetPixel(static_cast<int>((s.uv.x + s.uv.z) * 0.5f * t.width()),
                      static_cast<int>((s.uv.y + s.uv.w) * 0.5f * t.height()));
  }
  std::filesystem::path folder_;
};
}  // namespace

TEST_F(SpriteAtlasTest, SvgFilesAreDrawnAtTheScaleWithTheirSizesAndBordersAndABadLineIsSkipped) {
  Debug::Capture log;
  atlas().Prepare(1.5f, true);
  EXPECT_TRUE(log.Contains("slices.txt line 3", LogLevel::Error));
  EXPECT_EQ(atlas().Names(), (std::vector<std::string>{"Icon_eye02", "Panel_Bg"}));
  const SpriteAtlas::Sprite& eye = atlas().Find("Icon_eye02");
  EXPECT_EQ(eye.size, vec2(32.f, 24.f));
  // The file lists left, top, right, bottom (10 12 14 16), while the sprite keeps left, bottom,
  // right, top, so the 12 and the 16 change places.
  EXPECT_EQ(atlas().Find("Panel_Bg").border, vec4(10.f, 16.f, 14.f, 12.f));  // left, bottom, right, top
  ASSERT_NE(atlas().texture(), nullptr);
  const float w = static_cast<float>(atlas().texture()->width());
  EXPECT_NEAR((eye.uv.z - eye.uv.x) * w, 48.f, 0.01f);  // 32 units at 1.5 pixels a unit
  EXPECT_EQ(CentreOf("Icon_eye02"), vec4(1.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(CentreOf("Panel_Bg"), vec4(0.f, 1.f, 0.f, 1.f));
  EXPECT_FALSE(atlas().lastLoad().fromCache);
}

TEST_F(SpriteAtlasTest, TheNextStartReadsTheCacheAndAReplacedFileIsDrawnAgain) {
  atlas().Prepare(1.5f, true);
  // Drops what is loaded, as a new start of the program would, so the next Prepare() has to turn
  // to the cache on disk.
  atlas().Reset();
  atlas().Prepare(1.5f, true);
  EXPECT_TRUE(atlas().lastLoad().fromCache);
  EXPECT_EQ(CentreOf("Icon_eye02"), vec4(1.f, 0.f, 0.f, 1.f));
  // Name, size and even the length of the file stay the same; only the colour differs. The cache
  // must not go by those alone.
  WriteSvg("Icon_eye02", 32, 24, "#0000ff");  // an artist's new version
  atlas().Reset();
  atlas().Prepare(1.5f, true);
  EXPECT_FALSE(atlas().lastLoad().fromCache);
  EXPECT_EQ(CentreOf("Icon_eye02"), vec4(0.f, 0.f, 1.f, 1.f));
  // No Reset() this time: a different scale is enough to make the atlas load again.
  atlas().Prepare(2.25f, true);  // another window scale draws anew
  EXPECT_FALSE(atlas().lastLoad().fromCache);
  EXPECT_FLOAT_EQ(atlas().lastLoad().scale, 2.25f);
}

TEST_F(SpriteAtlasTest, AMissingSpriteDrawsMagentaAndIsReportedOnceAndHeadlessReadsSizesOnly) {
  // With false the sizes are known but no sheet is made, so texture() is null and must not be
  // read.
  atlas().Prepare(1.f, false);
  EXPECT_EQ(atlas().texture(), nullptr);
  EXPECT_EQ(atlas().Find("Panel_Bg").size, vec2(48.f));
  Debug::Capture log;
  atlas().Prepare(1.f, true);
  EXPECT_TRUE(atlas().Find("Icon_light01").missing);
  // A second look-up of the same missing name, which must not add to the count of one warning.
  atlas().Find("Icon_light01");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("no sprite \"Icon_light01\""));
  const SpriteAtlas::Sprite& m = atlas().Find("Icon_light01");
  const Texture2D& t = *atlas().texture();
  EXPECT_EQ(t.GetPixel(static_cast<int>((m.uv.x + m.uv.z) * 0.5f * t.width()), static_cast<int>((m.uv.y + m.uv.w) * 0.5f * t.height())),
            vec4(1.f, 0.f, 1.f, 1.f));
}

TEST_F(SpriteAtlasTest, FilledSpritesCoverTheirFillAmountOfTheRectangle) {
  GameObject& root = Root();
  // The area a widget's triangles cover, as a share of its rectangle (the amounts are ones
  // whose swept share of a square is exact: a fan covers a square unevenly in between).
  auto covered = [&](Sprite& s) {
    // The frame builds the triangles for the fill that was just set; before it, output() would not
    // show the change.
    RunFrames(1);
    const auto& v = s.output();
    const auto& idx = s.outputIndices();
    float area = 0.f;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const vec2 a(v[idx[i]].x, v[idx[i]].y), b(v[idx[i + 1]].x, v[idx[i + 1]].y), c(v[idx[i + 2]].x, v[idx[i + 2]].y);
      // Half the cross product of two edges is a triangle's area. The absolute value makes the
      // winding irrelevant, but overlapping triangles would count twice.
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    const Rect r = s.screenRect();
    // A horizontal fill of 0.3 covers 30 x 100 of 100 x 100 units, giving 0.3 at whatever pixel
    // scale.
    return area / (r.width * r.height);
  };
  const struct {
    Sprite::FillMethod method;
    float amount;
  } cases[] = {{Sprite::FillMethod::Horizontal, 0.3f}, {Sprite::FillMethod::Vertical, 0.6f},
               {Sprite::FillMethod::Radial360, 0.25f}, {Sprite::FillMethod::Radial360, 0.75f},
               {Sprite::FillMethod::Radial180, 0.5f}, {Sprite::FillMethod::Radial90, 0.5f}};
  // The radial amounts of 0.25 and 0.75 sweep whole quarter turns about the centre. By symmetry a
  // quarter turn covers a quarter of a square wherever it begins.
  for (const auto& c : cases) {
    Sprite& s = UIFactory::Image(root.transform(), "Fill", "Panel_Bg", vec2(0.f), vec2(100.f, 100.f));
    s.SetType(Sprite::Type::Filled);
    s.SetFillMethod(c.method);
    s.SetFillAmount(c.amount);
    EXPECT_NEAR(covered(s), c.amount, 0.01f) << static_cast<int>(c.method) << " at " << c.amount;
    Destroy(&s.gameObject());
  }
}
