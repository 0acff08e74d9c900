/*
 * Points Resources at a temporary content folder that holds one small table, with a second text
 * file just outside it. The tests load by path and check both the result and the captured log,
 * since a failed load is reported through the log. The message length test at the end needs no
 * folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class ResourcesTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The content folder is shared by the whole program, so the old one is saved before it is
    // replaced and put back in TearDown.
    previous_ = Resources::ContentFolder();
    root_ = vtest::MakeTempFolder("content");
    std::filesystem::create_directories(root_ / "content" / "GameData");
    std::ofstream(root_ / "content" / "GameData" / "Table.txt") << "a,b\n1,2\n";
    std::ofstream(root_ / "secret.txt") << "outside";
    Resources::SetContentFolder(root_ / "content");
  }
  void TearDown() override {
    Resources::SetContentFolder(previous_);
    std::filesystem::remove_all(root_);
    EngineTest::TearDown();
  }
  std::filesystem::path previous_, root_;
};
}  // namespace

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtension) {
  auto asset = Resources::LoadText("GameData/Table");
  ASSERT_TRUE(asset);
  // The asset is named after the last part of the path, while the file on disk is Table.txt.
  EXPECT_EQ(asset->name, "Table");
  EXPECT_EQ(asset->text, "a,b\n1,2\n");
}

TEST_F(ResourcesTest, MissingTextReturnsNothingAndLogs) {
  Debug::Capture log;
  EXPECT_FALSE(Resources::LoadText("GameData/Nope"));
  EXPECT_TRUE(log.Contains("GameData/Nope"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentFolderAreRefused) {
  // The link itself lies inside the folder and only its target is outside, so checking the written
  // path alone would let it through.
  std::filesystem::create_symlink(root_ / "secret.txt", root_ / "content" / "link.txt");
  for (const char* path : {"../secret", "GameData/../../secret", "/etc/passwd", "link", "..\\secret", ""}) {
    // A fresh capture for each path, so that a message from an earlier one cannot satisfy the
    // check.
    Debug::Capture log;
    EXPECT_FALSE(Resources::LoadText(path)) << path;
    EXPECT_TRUE(log.Contains("refused", LogLevel::Error)) << path;
  }
}

TEST_F(ResourcesTest, UnknownPrefabIsNullAndLogged) {
  Debug::Capture log;
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Nothing", LogLevel::Error));
}

// A table path that is not a regular file is refused as what it is: a named pipe would
// block the start-up forever, a folder or a loop of links would read as nothing.
TEST_F(ResourcesTest, PathsThatAreNoRegularFileAreRefusedAsWhatTheyAre) {
  const auto data = root_ / "content" / "GameData";
  ASSERT_EQ(mkfifo((data / "Pipe.txt").c_str(), 0600), 0);
  std::filesystem::create_directories(data / "Folder.txt");
  // The two links point at each other. A link may be created before its target exists.
  std::filesystem::create_symlink(data / "LoopB.txt", data / "LoopA.txt");
  std::filesystem::create_symlink(data / "LoopA.txt", data / "LoopB.txt");
  std::ofstream(data / "Empty.txt");
  const char* cases[][2] = {{"GameData/Pipe", "is a named pipe"},
                            {"GameData/Folder", "is a folder"},
                            {"GameData/LoopA", "cannot resolve the path"},
                            {"GameData/Empty", "is empty"}};
  for (const auto& c : cases) {
    Debug::Capture log;
    auto asset = Resources::LoadText(c[0]);
    EXPECT_TRUE(log.Contains(c[1], LogLevel::Error)) << c[0];
    // These paths do lie inside the folder, so the log must name the real cause and not blame the
    // location.
    EXPECT_FALSE(log.Contains("leaves the content folder")) << c[0];
    // Either no asset or one with empty text is accepted; what matters is the message.
    if (asset) {
      EXPECT_TRUE(asset->text.empty()) << c[0];
    }
  }
  Debug::Capture log;
  EXPECT_FALSE(Resources::LoadText("GameData/" + std::string(5000, 'x')));
  EXPECT_TRUE(log.Contains("too long", LogLevel::Error));
  EXPECT_FALSE(log.Contains("leaves the content folder"));
}

// A message quoting a huge value is cut, so one bad 100 MB line cannot fill the disk.
TEST(DebugLog, AHugeMessageIsCutAndSaysHowMuchWasLeftOut) {
  Debug::Capture log;
  Debug::LogWarning("DataReader: bad cell \"" + std::string(1'000'000, 'z') + "\"");
  ASSERT_EQ(log.Entries().size(), 1u);
  // The extra 40 characters leave room for the note that says how much was cut.
  EXPECT_LE(log.Entries()[0].message.size(), Debug::kMaxMessage + 40);
  EXPECT_NE(log.Entries()[0].message.find("more characters)"), std::string::npos);
  // The level goes in after the first word, whether a colon or a space follows it. Info lines stay
  // as they are.
  EXPECT_EQ(Debug::FormatLine(LogLevel::Warning, "SaveDatabase: gone"), "SaveDatabase: warning: gone");
  EXPECT_EQ(Debug::FormatLine(LogLevel::Error, "GarageManage SetCurrentGarage: none"),
            "GarageManage: error: SetCurrentGarage: none");
  EXPECT_EQ(Debug::FormatLine(LogLevel::Info, "plain words here"), "plain words here");
}
