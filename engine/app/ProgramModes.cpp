#include "engine/app/ProgramModes.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<ProgramMode>& Modes() {
  static std::vector<ProgramMode> modes;
  return modes;
}
std::vector<std::pair<std::string, std::string>>& Options() {
  static std::vector<std::pair<std::string, std::string>> options;
  return options;
}
}  // namespace

void ProgramModes::Register(ProgramMode mode) {
  std::erase_if(Modes(), [&](const ProgramMode& m) { return m.flag == mode.flag; });
  Modes().push_back(std::move(mode));
}

std::vector<ProgramMode> ProgramModes::All() {
  auto modes = Modes();
  std::stable_sort(modes.begin(), modes.end(), [](const ProgramMode& a, const ProgramMode& b) { return a.order < b.order; });
  return modes;
}

void ProgramModes::AddValueOption(std::string name, std::string help) {
  for (auto& [n, h] : Options()) {
    if (n == name) return;
  }
  Options().emplace_back(std::move(name), std::move(help));
}

std::vector<std::string> ProgramModes::ValueOptions() {
  std::vector<std::string> names;
  for (auto& [n, h] : Options()) names.push_back(n);
  return names;
}

std::vector<std::pair<std::string, std::string>> ProgramModes::ValueOptionHelp() { return Options(); }

}  // namespace engine
