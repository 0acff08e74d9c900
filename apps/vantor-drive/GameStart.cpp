/*
 * Turns the common command-line options into process-wide state, then starts, scripts and closes
 * the game for the program modes. ApplyOptions seeds the random generator, sets memory sizes and
 * the content folder, opens the save database and installs the native platform side. StartGame
 * builds on that state, RunScript plays a script and reports its output, and EndGame closes what
 * was opened.
 */
#include "GameStart.h"

#include "GameAudio.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/app/ProgramModes.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDatabase.h"
#include "engine/resources/Resources.h"
#include "frame/GameDataSetting.h"
#include "frame/NameTables.h"
#include "platform/Platform.h"
#include "platform/PlatformNativeDesktop.h"

namespace vantor_app {
namespace {
const engine::ValueOptionRegistration g_dataDir("data-dir", "DIR  folder of the save database (default: the player's data folder)");
const engine::ValueOptionRegistration g_seed("seed", "N  seed of the random generator (default: from the clock)",
                                             engine::WholeNumber(0, 0xFFFFFFFFll));
const engine::ValueOptionRegistration g_memory("memory", "MB  system memory to assume (quality levels)",
                                               engine::WholeNumber(0, 1 << 24));
const engine::ValueOptionRegistration g_graphics("graphics-memory", "MB  graphics memory to assume (quality levels)",
                                                 engine::WholeNumber(0, 1 << 24));
constexpr const char* kLogFileName = "vantor-drive.log";
const engine::ValueOptionRegistration g_content("content-dir", "DIR  folder of the game's content (tables)");

// Zero passes despite the name; a missing or unreadable number, a negative one or one above max is
// refused. out is written only on success.
bool PositiveInt(const engine::CommandLine& args, const char* name, long long max, long long& out, std::string& error) {
  auto v = args.IntValue(name);
  if (!v || *v < 0 || *v > max) {
    error = std::string("--") + name + " wants a whole number from 0 to " + std::to_string(max);
    return false;
  }
  out = *v;
  return true;
}
}  // namespace

// Options take effect as they are checked, so a false return can leave earlier ones applied: a bad
// --memory is found after the generator has been seeded.
bool ApplyOptions(const engine::CommandLine& args, std::string& error) {
  long long n = 0;
  if (!CheckAudioOptions(args, error)) return false;
  if (args.Has("seed")) {
    if (!PositiveInt(args, "seed", 0xFFFFFFFFll, n, error)) return false;
    engine::Random::InitState(static_cast<std::uint32_t>(n));
  } else {
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Folds the upper half of the tick count into the lower before the cast drops it:
    // 0x0000000500000003 gives 3 ^ 5 = 6 in the low word.
    engine::Random::InitState(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
  }
  if (args.Has("memory")) {
    if (!PositiveInt(args, "memory", 1 << 24, n, error)) return false;
    engine::DeviceInfo::OverrideSystemMemory(static_cast<int>(n));
  }
  if (args.Has("graphics-memory")) {
    if (!PositiveInt(args, "graphics-memory", 1 << 24, n, error)) return false;
    engine::DeviceInfo::OverrideGraphicsMemory(static_cast<int>(n));
  }
  if (auto dir = args.Value("content-dir")) {
    std::error_code ec;
    if (!std::filesystem::is_directory(*dir, ec)) {
      error = "--content-dir wants the game's content folder; \"" + *dir + "\" is not a folder";
      return false;
    }
    engine::Resources::SetContentFolder(*dir);
  }
  // No option means the default folder, while an option with an empty value is an error and does
  // not fall back to it.
  auto dataDir = args.Value("data-dir");
  if (dataDir && dataDir->empty()) {
    error = "--data-dir wants a folder";
    return false;
  }
  auto folder = dataDir ? std::filesystem::path(*dataDir) : engine::SaveDatabase::DefaultFolder();
  engine::Debug::SetVerbose(args.Has("verbose"));
  engine::SaveDatabase::Open(folder);
  // The log of the run beside the save (when the folder can be written).
  if (engine::SaveDatabase::IsWritable()) engine::Debug::SetLogFile((folder / kLogFileName).string());
  // Must follow Open, so that the preferences are read from the database just chosen.
  engine::PlayerPrefs::Reload();
  Platform::UseNativeSide(std::make_unique<PlatformNativeDesktop>(args.Has("offline")));
  return true;
}

void StartGame() {
  LayerManage::DefineLayers();
  Platform::Instance();
  GameDataSetting::RunOnce();
}

// The caller must have checked that --script is present, since its value is dereferenced
// unchecked. What the script printed is written out even when it fails, so the output up to the
// error is not lost; the extra seconds run only after a success.
int RunScript(const engine::CommandLine& args) {
  engine::ScriptRunner runner;
  bool ok = runner.RunFile(*args.Value("script"));
  const long long seconds = args.Has("seconds") ? args.IntValue("seconds").value_or(0) : 0;
  if (ok && seconds > 0) runner.RunSeconds(static_cast<float>(seconds));
  if (args.Has("json")) {
    std::printf("%s\n", runner.Printed().dump().c_str());
  } else {
    std::fputs(runner.PrintedText().c_str(), stdout);
  }
  if (ok) return 0;
  std::fprintf(stderr, "vantor-drive: script error: %s\n", runner.Error().c_str());
  return 1;
}

// The systems shut down while the database is still open, so anything they save on the way out can
// still be stored.
void EndGame() {
  engine::App::Shutdown();
  engine::SaveDatabase::Close();
  engine::Debug::SetLogFile("");
}

}  // namespace vantor_app
