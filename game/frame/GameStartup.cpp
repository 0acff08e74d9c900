/*
 * Keeps one list of start-up functions and one of resets, filled by registration and sorted on a
 * copy when read, so the order in which files register does not matter.
 */
#include "frame/GameStartup.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "frame/GameDataSetting.h"

namespace {
using StepList = std::vector<std::pair<GameStartupStep, GameStartup::Step>>;

// Local to the function, so the list exists even when another file's static registration runs
// before this file's statics.
StepList& Inits() {
  static StepList steps;
  return steps;
}
StepList& ResetSteps() {
  static StepList steps;
  return steps;
}

void Put(StepList& steps, GameStartupStep step, GameStartup::Step function) {
  VANTOR_ASSERT(step >= GameStartupStep::TimeManage, "a step of the enumeration");
  // Dropping the old entry first keeps one function per step, so sorting meets no ties.
  std::erase_if(steps, [step](const auto& s) { return s.first == step; });
  steps.emplace_back(step, std::move(function));
}

StepList Sorted(StepList steps) {
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return steps;
}

void RunAll(const StepList& steps) {
  for (auto& [step, function] : steps) {
    if (function) function();
  }
}
}  // namespace

void GameStartup::Register(GameStartupStep step, Step init) { Put(Inits(), step, std::move(init)); }
void GameStartup::RegisterReset(GameStartupStep step, Step reset) { Put(ResetSteps(), step, std::move(reset)); }

StepList GameStartup::Steps() { return Sorted(Inits()); }
StepList GameStartup::Resets() { return Sorted(ResetSteps()); }

void GameStartup::InitAll() { RunAll(Steps()); }
void GameStartup::ResetAll() { RunAll(Resets()); }

void GameStartup::Restart() {
  // Must come first: the resets include the one that clears GameDataSetting's flag, without which
  // RunOnce would return at once.
  ResetAll();
  GameDataSetting::RunOnce();
}
