#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class ResourcesTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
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
  EXPECT_EQ(asset->name, "Table");
  EXPECT_EQ(asset->text, "a,b\n1,2\n");
}

TEST_F(ResourcesTest, MissingTextReturnsNothingAndLogs) {
  Debug::Capture log;
  EXPECT_FALSE(Resources::LoadText("GameData/Nope"));
  EXPECT_TRUE(log.Contains("GameData/Nope"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheContentFolderAreRefused) {
  std::filesystem::create_symlink(root_ / "secret.txt", root_ / "content" / "link.txt");
  for (const char* path : {"../secret", "GameData/../../secret", "/etc/passwd", "link", "..\\secret", ""}) {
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
