/*
 * Checks how image files become textures and how a texture records which rows have changed. The
 * files are written into the fixture's saveFolder_ first and then loaded back, so no stored images
 * are needed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class Texture2DTest : public vtest::EngineTest {};
}  // namespace

// Loading flips the rows: file row 0 becomes y = height - 1, here 1, so red is read at (0, 1) and
// blue at (0, 0).
TEST_F(Texture2DTest, AnImageFileLoadsWithItsFirstRowAtTheTop) {
  // A 2 x 2 image: red, green on the top row; blue, white below (files start at the top).
  std::vector<unsigned char> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  const auto file = saveFolder_ / "four.png";
  ASSERT_TRUE(WritePng(file.string(), rgba, 2, 2));
  auto t = Texture2D::LoadImage(file);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->height(), 2);
  EXPECT_EQ(t->GetPixel(0, 1), vec4(1, 0, 0, 1));  // textures count rows from the bottom
  EXPECT_EQ(t->GetPixel(1, 1), vec4(0, 1, 0, 1));
  EXPECT_EQ(t->GetPixel(0, 0), vec4(0, 0, 1, 1));
}

TEST_F(Texture2DTest, ABrokenOrMissingImageIsLoggedAndGivesNoTexture) {
  const auto junk = saveFolder_ / "junk.png";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(junk) << "not an image";
  Debug::Capture log;
  EXPECT_EQ(Texture2D::LoadImage(junk), nullptr);
  EXPECT_TRUE(log.Contains("junk.png is not an image", LogLevel::Error));
  EXPECT_EQ(Texture2D::LoadImage(saveFolder_ / "absent.png"), nullptr);
  EXPECT_TRUE(log.Contains("cannot read the image", LogLevel::Error));
  // Load takes a resource name, unlike LoadImage, which takes a file path.
  EXPECT_EQ(Texture2D::Load("../outside"), nullptr);
  EXPECT_EQ(Texture2D::Load("Maps/NoSuchMap"), nullptr);
  EXPECT_TRUE(log.Contains("no image Maps/NoSuchMap", LogLevel::Error));
}

TEST_F(Texture2DTest, EditingRowsRecordsOnlyThoseUntilEverythingChanges) {
  auto t = Texture2D::Create(8, 8, "Atlas", TextureFormat::R8);
  // R8 stores one byte per pixel, so 8 x 8 gives 64.
  EXPECT_EQ(t->pixels().size(), 64u);
  // Starts with nothing recorded, so the range below comes from the two edits alone.
  t->ClearChangedRows();
  t->EditRows(2, 3);
  t->EditRows(6, 5);  // a reversed range is one row
  EXPECT_FALSE(t->changedRows().all);
  EXPECT_EQ(t->changedRows().first, 2);
  // Edits merge into a single span: rows 2 to 3 and row 6 become 2 to 6, including the untouched
  // rows 4 and 5.
  EXPECT_EQ(t->changedRows().last, 6);
  t->Apply();
  EXPECT_TRUE(t->changedRows().all);
  t->SetPixel(1, 1, vec4(1.f));
  // Green and blue are not stored and read as 0, while alpha reads as 1.
  EXPECT_EQ(t->GetPixel(1, 1), vec4(1, 0, 0, 1));  // one channel reads as red
}
