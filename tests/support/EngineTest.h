#pragma once
// The headless fixture: every test gets a fresh save folder, a seeded random generator,
// a clean world at time zero, and helpers that run frames of the simulated clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/app/App.h"

namespace vtest {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static constexpr float kFrame = 1.f / 60.f;
  void RunFrames(int frames) { engine::App::RunFrames(frames, kFrame); }
  void RunSeconds(float seconds) { engine::App::RunSeconds(seconds, kFrame); }
  // Closes and reopens the save database, as a restart of the game would.
  void ReopenSave();

  std::filesystem::path saveFolder_;
};

// Extra resets that other layers (the game's static managers) add for every test.
void AddResetHook(std::function<void()> hook);
const std::vector<std::function<void()>>& ResetHooks();

// A fresh, empty folder under the system's temporary folder.
std::filesystem::path MakeTempFolder(const char* tag);

}  // namespace vtest
