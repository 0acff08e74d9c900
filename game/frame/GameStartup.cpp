#include "frame/GameStartup.h"

#include <algorithm>

namespace {
std::vector<std::pair<GameStartupStep, std::function<void()>>>& Registered() {
  static std::vector<std::pair<GameStartupStep, std::function<void()>>> steps;
  return steps;
}
}  // namespace

void GameStartup::Register(GameStartupStep step, std::function<void()> init) {
  auto& steps = Registered();
  std::erase_if(steps, [step](const auto& s) { return s.first == step; });
  steps.emplace_back(step, std::move(init));
}

std::vector<std::pair<GameStartupStep, std::function<void()>>> GameStartup::Steps() {
  auto steps = Registered();
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return steps;
}
