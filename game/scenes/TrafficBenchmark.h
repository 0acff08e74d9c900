#pragma once
// Runs a traffic scene headless with a full road of traffic cars and measures the cost of
// traffic: microseconds of wall time per traffic car per physics step, and the scene's
// realtime factor (simulated seconds per wall-clock second).
#include <functional>
#include <string>

struct TrafficBenchmarkResult {
  int cars = 0;                 // traffic cars on the road while measured
  long steps = 0;               // physics steps measured
  double simulatedSeconds = 0;
  double wallSeconds = 0;
  double cpuSeconds = 0;        // processor time of the simulating thread
  // Both from processor time of the quickest of three measuring windows, so that other
  // programs on a shared machine skew them as little as possible.
  double usPerStep = 0;         // µs of a whole physics step with its frame's updates
  double usPerCarStep = 0;      // µs / (cars x steps)
  double realtimeFactor = 0;    // simulated / processor seconds
  double wallRealtimeFactor = 0;  // simulated / wall-clock seconds over all windows
  std::string error;            // set when the run could not be made
};

class TrafficBenchmark {
 public:
  // Loads the scene, runs afterLoad (when given: a variant of the scene, such as one without
  // some of its content), grows its traffic pool to `cars` when it holds fewer, fills the
  // road with them, lets them settle for warmupSeconds, then measures seconds of simulated time.
  static TrafficBenchmarkResult Run(const std::string& scene, int cars, float warmupSeconds, float seconds,
                                    const std::function<void()>& afterLoad = {});
};
