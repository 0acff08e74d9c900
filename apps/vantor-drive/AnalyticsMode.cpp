// --analytics: prints the analytics events recorded in the save database's event log,
// counted per title, name and value (with --json as one JSON value). With --script FILE
// the game starts up and runs the script first, so a QA script can play and then show
// what it sent.
#include <climits>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "GameStart.h"
#include "engine/app/ProgramModes.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Json.h"
#include "engine/prefs/EventLog.h"
#include "platform/FlurryControl.h"

namespace {
using Key = std::tuple<std::string, std::string, std::string>;

std::map<Key, int> CountEvents(int& total) {
  std::map<Key, int> counts;
  const auto events = engine::EventLog::Latest(INT_MAX);
  total = static_cast<int>(events.size());
  for (const auto& e : events) ++counts[{e.title, e.name, e.value}];
  return counts;
}

void Print(const std::map<Key, int>& counts, int total, bool json) {
  if (!json) {
    std::printf("analytics events: %d\n", total);
    for (const auto& [key, count] : counts) {
      std::printf("  %s / %s / %s: %d\n", std::get<0>(key).c_str(), std::get<1>(key).c_str(), std::get<2>(key).c_str(), count);
    }
    return;
  }
  engine::Json list = engine::Json::array();
  for (const auto& [key, count] : counts) {
    engine::Json row = engine::Json::object();
    row["title"] = std::get<0>(key);
    row["name"] = std::get<1>(key);
    row["value"] = std::get<2>(key);
    row["count"] = count;
    list.push_back(row);
  }
  engine::Json out = engine::Json::object();
  out["events"] = total;
  out["counts"] = list;
  std::printf("%s\n", out.dump().c_str());
}

int RunAnalytics(const engine::CommandLine& args) {
  if (args.Has("script")) {
    vantor_app::StartGame();
    FlurryControl::Ensure();
    engine::ScriptRunner runner;
    if (!runner.RunFile(*args.Value("script"))) {
      std::fprintf(stderr, "vantor-drive: script error: %s\n", runner.Error().c_str());
      return 1;
    }
  }
  int total = 0;
  const auto counts = CountEvents(total);
  Print(counts, total, args.Has("json"));
  return 0;
}

const engine::ProgramModeRegistration g_mode("analytics",
                                             "print the analytics events of the save, counted per title, name and value "
                                             "(--json; --script FILE runs a script first)",
                                             &RunAnalytics, 100, /*windowless*/ true);
}  // namespace
