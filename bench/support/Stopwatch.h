#pragma once
// Times a piece of work over several runs: an optional set-up before each run (not timed),
// then the work; gives the mean, median and best run in microseconds.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace vbench {

struct Timing {
  int runs = 0;
  double meanUs = 0.0;
  double medianUs = 0.0;
  double bestUs = 0.0;
};

inline Timing TimeRuns(int runs, const std::function<void()>& before, const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> us;
  us.reserve(static_cast<size_t>(std::max(runs, 1)));
  for (int i = 0; i < std::max(runs, 1); ++i) {
    if (before) before();
    const auto start = Clock::now();
    work();
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(us.begin(), us.end());
  double total = 0.0;
  for (double u : us) total += u;
  return {static_cast<int>(us.size()), total / us.size(), us[us.size() / 2], us.front()};
}

}  // namespace vbench
