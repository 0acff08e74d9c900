// Costs of the reward paths on this machine: collecting a box, opening each grade (draw,
// payout and save in one transaction), the paid box, a daily-gift draw, placing a day's
// boxes in the City, and one frame of every achievement check with a car to watch.
// Prints one table. Options: --runs N.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "achievements/AchievementCarProbe.h"
#include "achievements/AchievementControl.h"
#include "achievements/AchievementManage.h"
#include "boxes/TreasureBoxBrithManage.h"
#include "boxes/TreasureBoxControl.h"
#include "boxes/TreasureBoxManage.h"
#include "data/DataManager.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDatabase.h"
#include "frame/GlobalData.h"
#include "frame/TimeManage.h"
#include "progress/DailyGiftManage.h"
#include "progress/PlayerPossessData.h"
#include "tutorial/TutorialManage.h"
#include "support/Stopwatch.h"


namespace {
// One line of the printed table, times in microseconds. The run count is the one TimeRuns really
// made, so it is at least 1 even for --runs 0.
struct Row {
  std::string what;
  int runs;
  double meanUs;
  double bestUs;
};

// Only the work is timed; the set-up runs ahead of each run, and a null one is skipped. The median
// that TimeRuns also gives is dropped.
Row Measure(const std::string& what, int runs, const std::function<void()>& before, const std::function<void()>& work) {
  const vbench::Timing t = vbench::TimeRuns(runs, before, work);
  return {what, t.runs, t.meanUs, t.bestUs};
}

// Call it after the temporary save is open and the prefs are reloaded, so the managers start on
// that save and not on the player's own.
void StartUp() {
  VantorData::DataManager::Init();
  TimeManage::Init();
  PlayerPossessData::Init();
  TutorialManage::RecordTutorialOperationState();
  TreasureBoxManage::Init();
  TreasureBoxBrithManage::Init();
  DailyGiftManage::Init();
  AchievementManage::Init();
}

void FillOpeningSlot(TreasureBoxGrade grade) {
  // Empties the opening slot first, so a box left there by an earlier run does not stand in the
  // way of the next one.
  TreasureBoxManage::currentTreasureBox.grade = TreasureBoxGrade::None;
  TreasureBoxManage::AddMyTreasureBox(grade, {}, 1);
  // Tries the places from 0 up and stops at the first move that succeeds, so at most one box is
  // moved per call.
  for (int k = 0; k < TreasureBoxManage::Length; ++k) {
    if (TreasureBoxManage::MoveTreasureBoxToOpening(k)) break;
  }
}
}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine args(argc, argv, {"runs"});
  // A missing --runs and one that is not a whole number, such as 5x, both give 200.
  const int runs = static_cast<int>(args.IntValue("runs").value_or(200));
  // The process id keeps two benchmarks running at once in separate folders.
  const auto folder = std::filesystem::temp_directory_path() / ("vantor-rewards-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  engine::SaveDatabase::Open(folder);
  engine::PlayerPrefs::Reload();
  // A fixed seed makes the engine's random draws repeat from one start of the program to the next.
  engine::Random::InitState(1);
  StartUp();
  GlobalData::SetSceneType(SceneType::City);

  std::vector<Row> rows;
  // Box 0 is taken away before each timed add, so the inventory does not grow with the number of
  // runs.
  rows.push_back(Measure("collect a box (inventory saved, events raised)", runs,
                         [] { TreasureBoxManage::ReduceMyTreasureBox(0); },
                         [] { TreasureBoxManage::AddMyTreasureBox(TreasureBoxGrade::Red, {}, 1); }));
  for (auto grade : {TreasureBoxGrade::Green, TreasureBoxGrade::Yellow, TreasureBoxGrade::Red}) {
    rows.push_back(Measure("open a " + std::string(EnumName(grade)) + " box (draw, payout, save)", runs,
                           [grade] { FillOpeningSlot(grade); }, [] { TreasureBoxManage::OpenCurrentTreasureBox(); }));
  }
  // The diamonds are added before every purchase, outside the timing, so the runs do not depend on
  // a starting balance.
  rows.push_back(Measure("buy and open the paid box", runs, [] { PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 50); },
                         [] { TreasureBoxManage::BuyPayTreasureBox(); }));
  rows.push_back(Measure("daily-gift draw (draw, payout, save)", runs,
                         [] {
                           // Clears the day's gift states and count, so each run draws as if it
                           // were the first of the day.
                           DailyGiftManage::ToDay_DailyGiftGetState.fill(0);
                           DailyGiftManage::currentOpenGiftCount = 0;
                         },
                         [] { DailyGiftManage::GetTheTimeDailyGift(); }));
  // Each run sets up a whole scene, so there are a tenth as many: 200 gives 20, and 5 gives 1
  // rather than 0. The Shutdown before each run clears the previous run's objects, and the two
  // frames are part of the measured time.
  rows.push_back(Measure("place the City's boxes (" + std::to_string(TreasureBoxBrithManage::city_TreasureBoxsGrade.size()) + " points)",
                         std::max(1, runs / 10), [] { engine::App::Shutdown(); },
                         [] {
                           engine::GameObject::Create("TreasureBoxControl").AddComponent<TreasureBoxControl>();
                           engine::App::RunFrames(2);
                         }));
  // Shutdown comes before a run and not after it, so the boxes of the last run are still there to
  // count. Read this before the Shutdown below.
  const int placed = TreasureBoxControl::Instance() ? TreasureBoxControl::Instance()->LiveBoxCount() : 0;
  rows.back().what += ", " + std::to_string(placed) + " placed";
  engine::App::Shutdown();
  // Feeds the checks a steady 90 km/h, so they have a car to watch without one in the scene.
  AchievementCarProbe::sampler = [](AchievementCarSample& s) {
    s.speedKmh = 90.f;
    return true;
  };
  AchievementControl::Instance();
  // These untimed frames run the pending Start calls, which would otherwise fall into the first
  // measured frame.
  engine::App::RunFrames(2);
  // At normal time scale a 1/60 s frame is shorter than the 0.02 s fixed step, so about one frame
  // in six runs no FixedUpdate, and the best time can come from such a frame.
  rows.push_back(Measure("one frame with " + std::to_string(AchievementControl::Instance()->list_AchievementChecks.size()) + " achievement checks",
                         runs, nullptr, [] { engine::App::RunFrame(1.f / 60.f); }));

  std::printf("%-52s %6s %12s %12s\n", "what", "runs", "mean us", "best us");
  for (const Row& r : rows) std::printf("%-52s %6d %12.1f %12.1f\n", r.what.c_str(), r.runs, r.meanUs, r.bestUs);
  // The world ends before the database closes, so quit hooks can still reach the save; the folder
  // goes last.
  engine::App::Shutdown();
  engine::SaveDatabase::Close();
  std::filesystem::remove_all(folder);
  return 0;
}
