// Start-up and save-store costs: GameData::Init on an empty and on a full save, the
// preference store's write and read rates, and the data tables' load time.
// Prints one table. Options: --content-dir DIR (tables), --runs N.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/DataManager.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDatabase.h"
#include "engine/resources/Resources.h"
#include "frame/GameData.h"
#include "frame/GameDataSetting.h"
#include "frame/GameStartup.h"
#include "frame/TimeManage.h"
#include "progress/GarageManage.h"
#include "progress/PlayerPossessData.h"
#include "tutorial/TutorialManage.h"
#include "support/Stopwatch.h"

using engine::PlayerPrefs;

namespace {
// Times start-up and save operations against a throwaway save folder and collects one Row per
// operation, printed together at the end. Measure wraps the shared timing helper, with a
// preparation step that puts state back before the work. The order in main matters: the empty-save
// case comes first, then the folder is filled once, and the later cases run on that full save. The
// preference store, the save database and the game's managers are all global, so each case depends
// on what the one before it left open.
struct Row {
  std::string what;
  int runs;
  double meanUs;
  double medianUs;
  std::string note;
  // How many operations one run performs, so that Print can turn time per run into operations per
  // second.
  int opsPerRun = 1;
};

Row Measure(const std::string& what, int runs, const std::function<void()>& before, const std::function<void()>& work,
            std::string note = "", int opsPerRun = 1) {
  const vbench::Timing t = vbench::TimeRuns(runs, before, work);
  return {what, t.runs, t.meanUs, t.medianUs, std::move(note), opsPerRun};
}

// All game state back at its process-start values, as before a fresh start-up.
void ResetManagers() { GameStartup::ResetAll(); }

void OpenFresh(const std::filesystem::path& folder) {
  // The database is closed before its folder is deleted, then opened on the empty folder. Reload
  // comes last so that the preferences match the new store and not values cached from the old one.
  engine::SaveDatabase::Close();
  std::filesystem::remove_all(folder);
  engine::SaveDatabase::Open(folder);
  PlayerPrefs::Reload();
}

// Every key the game saves, with a value of its type (progress of a long-time player).
int FillEveryKey() {
  // Counts the writes. No key is written twice, so the result, 337, is also the number of keys.
  int n = 0;
  auto i = [&](const std::string& k, int v) { PlayerPrefs::SetInt(k, v), ++n; };
  auto s = [&](const std::string& k, const std::string& v) { PlayerPrefs::SetString(k, v), ++n; };
  auto f = [&](const std::string& k, float v) { PlayerPrefs::SetFloat(k, v), ++n; };
  // Lives until the function returns, which puts all the writes below into one group instead of a
  // commit for each key.
  PlayerPrefs::Transaction all;
  for (const char* k : {"PLAYERCARID", "MUSICSTATE", "SOUNDSTATE", "MOREGAMESTATE", "TUTORIALOPERATIONSTATE",
                        "TUTORIALPURCHASESTATE", "BonusCount", "FIRSTPLAYMOVIEADS", "CURRENTGARAGEID",
                        "CURRENTOPENGIFTCOUNT", "DAILYGIFTENABLESTATE", "CURRENTTREASUREBOXGRADE"}) i(k, 1);
  for (const char* k : {"DIFFERENCETIME", "LASTLOGINTIME", "BonusTime", "LASTSINCEPLAYMOVIEADS", "OPENINGBOXSTARTTIME"}) {
    s(k, "1800000000");
  }
  for (const char* k : {"GOLDNUM", "DIAMONDNUM", "POWERPOINTS", "CONTROLPOINTS", "BRAKEPOINTS"}) i(k, 12345);
  for (int c = 1; c <= 8; ++c) i("CARTYPEPOINTS" + std::to_string(c), 20);
  for (const char* k : {"Table_UserCar_PowerGrade", "Table_UserCar_ControlGrade", "Table_UserCar_BrakeGrade",
                        "Table_UserCar_SystemGrade", "Table_UserCar_PurchaseState", "Table_UserCar_CarPaintColorID"}) {
    // One string holds eight comma-separated values under a single key.
    s(k, "3,4,5,6,7,8,9,10");
  }
  for (int g = 1; g <= 6; ++g) i("GARGEMANAGELUCKSTATE_" + std::to_string(g), 1);
  // These slots count from 0, while most numbered keys here count from 1.
  for (int slot = 0; slot < 10; ++slot) {
    for (const char* k : {"TODAY_DAILYGIFTOFLISTINDEX", "TODAY_DAILYGIFTGETSTATE", "TODAY_DAILYGIFTINDEXS"}) {
      i(k + std::to_string(slot), slot);
    }
  }
  for (int b = 0; b < 5; ++b) i("M_TREASUREBOXGRADES" + std::to_string(b), 2);
  for (auto [scene, points] : {std::pair{"CITY", 24}, std::pair{"SEAPORT", 24}, std::pair{"MOUNTAIN", 20}}) {
    // Two keys per point: 24 + 24 + 20 points make 136 keys.
    for (int p = 1; p <= points; ++p) {
      i(std::string(scene) + "_TREASUREBOXSSTATE_" + std::to_string(p), 1);
      i(std::string(scene) + "_TREASUREBOXSGRADE_" + std::to_string(p), 3);
    }
  }
  for (int a = 1; a <= 50; ++a) {
    i("ACHIEVEMENTGETSTATE" + std::to_string(a), 1);
    i("ACHIEVEMENTCOMPLETESTATE" + std::to_string(a), 1);
  }
  for (const char* k : {"HITFIREHYDRANTNUM", "HITTELEGRAPHPOLENUM", "POWERUPGRADENUM", "CONTROLUPGRADENUM",
                        "BRAKEUPGRADENUM", "ACQUIRETREASUREBOXNUM", "ACHIEVEMENTGOLDNUM", "COMPLETEDESTRUTIONNUM",
                        "COMPLETESAFEDRIVINGNUM", "COMPLETETRIALNUM", "INTRIALUSETRAILERNUM", "POSSESSCARNUMBER"}) i(k, 40);
  for (const char* k : {"STAYAIRTIME", "MAXSPEED", "DRIVINGTIME"}) f(k, 321.5f);
  for (const char* game : {"Destruction_", "Trial_", "SafeDriving_"}) {
    for (const char* what : {"BestScore", "LastScore", "PlayCount"}) i(std::string(game) + what, 900);
  }
  return n;
}

void Print(const std::vector<Row>& rows) {
  std::printf("%-44s %6s %12s %12s %14s  %s\n", "operation", "runs", "mean us/run", "median us", "ops/second", "note");
  for (const Row& r : rows) {
    // A group of 10 with a median of 50 us gives 10 * 1e6 / 50 = 200000 operations per second. A
    // median of zero prints 0 instead of dividing by it.
    std::printf("%-44s %6d %12.1f %12.1f %14.0f  %s\n", r.what.c_str(), r.runs, r.meanUs, r.medianUs,
                r.medianUs > 0 ? r.opsPerRun * 1e6 / r.medianUs : 0.0, r.note.c_str());
  }
}
}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine args(argc, argv, {"content-dir", "runs"});
  int runs = static_cast<int>(args.IntValue("runs").value_or(30));
  // Must come before the tables are looked up below, since it decides where they are found.
  if (auto dir = args.Value("content-dir")) engine::Resources::SetContentFolder(*dir);
  engine::Debug::SetEchoToStderr(false);
  // The process id keeps two runs at the same time from deleting each other's save.
  const auto folder = std::filesystem::temp_directory_path() / ("vantor-bench-" + std::to_string(getpid()));
  // One table stands in for the whole set. Its absence changes just the note in the printed rows,
  // and the measurements still run.
  bool haveTables = engine::Resources::LoadText("GameData/CarData").has_value();
  std::string tableNote = haveTables ? "" : "no tables in " + engine::Resources::ContentFolder().string() + " (use --content-dir)";
  std::vector<Row> rows;

  // The folder is emptied before each run, so Init meets an empty save whatever the previous run
  // wrote.
  rows.push_back(Measure("GameData.Init, empty save", runs, [&] { OpenFresh(folder), ResetManagers(); },
                         &GameData::Init, tableNote));
  OpenFresh(folder);
  int keys = FillEveryKey();
  // Here the save is kept between runs and the managers alone are reset, so Init starts from
  // process-start state with the stored keys in place.
  rows.push_back(Measure("GameData.Init, full save (" + std::to_string(keys) + " keys)", runs,
                         [&] { ResetManagers(); }, &GameData::Init, tableNote));
  rows.push_back(Measure("PlayerPrefs.Reload, full save", runs, nullptr, &PlayerPrefs::Reload));
  // Resetting the tables before each run makes Init load them again.
  rows.push_back(Measure("Data tables load (DataManager.Init)", runs, &VantorData::DataManager::Reset,
                         &VantorData::DataManager::Init, tableNote));

  // Shared by both write tests and never reset, so a key always receives a value different from
  // its last one.
  int counter = 0;
  rows.push_back(Measure("PlayerPrefs.SetInt (on disk at return)", runs * 10, nullptr,
                         [&] { PlayerPrefs::SetInt("BENCH_KEY", ++counter); }));
  rows.push_back(Measure("PlayerPrefs group of 10 SetInt (one commit)", runs * 5, nullptr, [&] {
    // The group ends with the lambda, so its commit falls inside the timed work.
    PlayerPrefs::Transaction group;
    for (int k = 0; k < 10; ++k) PlayerPrefs::SetInt("BENCH_GROUP" + std::to_string(k), ++counter);
  }, "", 10));
  // Being volatile, it keeps the compiler from dropping the reads whose result nothing else uses.
  volatile int sink = 0;
  rows.push_back(Measure("PlayerPrefs.GetInt x1000 (cached)", runs, nullptr, [&] {
    for (int k = 0; k < 1000; ++k) sink = sink + PlayerPrefs::GetInt("GOLDNUM", 0);
  }, "", 1000));
  Print(rows);
  // The database is closed first, so the folder is not deleted under an open store.
  engine::SaveDatabase::Close();
  std::filesystem::remove_all(folder);
  return 0;
}
