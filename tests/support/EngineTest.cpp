/*
 * Brings the engine to a known start before each test and removes its save folder afterwards.
 * SetUp shuts down what an earlier test left, resets the clock and the random generator, opens the
 * save in a new folder, and runs the registered hooks last, so they find the save already open.
 * TearDown closes the database before it deletes the folder.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "engine/app/DeviceInfo.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/EventLog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDatabase.h"

namespace vtest {

// The list is created on first use, so static initializers in other files can add hooks in any
// order.
std::vector<std::function<void()>>& MutableHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
void AddResetHook(std::function<void()> hook) { MutableHooks().push_back(std::move(hook)); }
const std::vector<std::function<void()>>& ResetHooks() { return MutableHooks(); }

std::filesystem::path MakeTempFolder(const char* tag) {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path() /
              ("vantor-" + std::string(tag) + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  return base;
}

void EngineTest::SetUp() {
  engine::App::Shutdown();
  engine::Time::Reset();
  engine::DeviceInfo::Reset();
  engine::Random::InitState(12345);
  saveFolder_ = MakeTempFolder("test");
  engine::SaveDatabase::Open(saveFolder_);
  engine::PlayerPrefs::Reload();
  engine::EventLog::ResetMemory();
  for (auto& hook : ResetHooks()) hook();
}

void EngineTest::TearDown() {
  engine::App::Shutdown();
  engine::SaveDatabase::Close();
  engine::PlayerPrefs::Reload();
  std::error_code ec;
  std::filesystem::remove_all(saveFolder_, ec);
}

void EngineTest::ReopenSave() {
  engine::SaveDatabase::Close();
  engine::SaveDatabase::Open(saveFolder_);
  engine::PlayerPrefs::Reload();
}

}  // namespace vtest
