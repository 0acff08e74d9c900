#pragma once
// A headless test with all game state at its start (every table empty) and a private
// content folder for fixture texts.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "data/DataManager.h"
#include "engine/resources/Resources.h"
#include "progress/GarageManage.h"
#include "progress/PlayerPossessData.h"
#include "progress/ShopManage.h"
#include "support/GameTest.h"

class TableFixture : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    shippedContent_ = engine::Resources::ContentFolder();
    content_ = vtest::MakeTempFolder("tables");
    engine::Resources::SetContentFolder(content_);
  }
  void TearDown() override {
    engine::Resources::SetContentFolder(shippedContent_);
    std::error_code ec;
    std::filesystem::remove_all(content_, ec);
    GameTest::TearDown();
  }
  // Writes content/<path>.txt byte for byte.
  void WriteText(std::string_view path, std::string_view text) {
    auto file = content_ / (std::string(path) + ".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  void UseShippedContent() { engine::Resources::SetContentFolder(shippedContent_); }

  std::filesystem::path content_;
  std::filesystem::path shippedContent_;
};

// Replaces every LF by CR LF.
inline std::string WithCrLf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}
