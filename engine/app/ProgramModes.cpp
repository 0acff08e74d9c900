/*
 * Keeps the registers of program modes, value options and flags, and checks a parsed command line
 * against them. Registration comes first, because the names from ValueOptions tell CommandLine
 * which options take a value. Check then looks up each name given and applies its rules, returning
 * the first fault as a text for the user, or an empty string when there is none. The registers are
 * static lists without locks.
 */
#include "engine/app/ProgramModes.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {
struct Option {
  std::string name;
  std::string help;
  OptionRules rules;
};
// Built on first use, so modes can be registered from static initialisers in other source files,
// whatever order those run in. The two lists below work the same way.
std::vector<ProgramMode>& Modes() {
  static std::vector<ProgramMode> modes;
  return modes;
}
std::vector<Option>& Options() {
  static std::vector<Option> options;
  return options;
}
std::vector<Option>& Flags() {
  static std::vector<Option> flags;
  return flags;
}

// The first registration of a name wins: a later one with other help or rules is dropped silently.
// Modes do the opposite, as Register replaces the earlier entry.
void Add(std::vector<Option>& list, std::string name, std::string help, OptionRules rules) {
  for (auto& o : list) {
    if (o.name == name) return;
  }
  list.push_back({std::move(name), std::move(help), std::move(rules)});
}

// The pointer leads into the list itself, so it holds only until the next Add to that list.
const Option* Find(const std::vector<Option>& list, const std::string& name) {
  for (const auto& o : list) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

bool IsMode(const std::string& name) {
  return std::any_of(Modes().begin(), Modes().end(), [&](const ProgramMode& m) { return m.flag == name; });
}

std::string JoinModes(const std::vector<std::string>& modes) {
  std::string out;
  // Three modes a, b and c give "--a, --b or --c"; two give "--a or --b".
  for (size_t i = 0; i < modes.size(); ++i) out += (i == 0 ? "--" : i + 1 == modes.size() ? " or --" : ", --") + modes[i];
  return out;
}

// The modes in effect: the one chosen and every mode flag on the line (modes combine, as
// --ui-gallery --headless does).
bool InEffect(const CommandLine& args, const std::string& chosen, const std::vector<std::string>& modes) {
  return std::any_of(modes.begin(), modes.end(), [&](const std::string& m) { return m == chosen || args.Has(m); });
}

// Looks only at the chosen mode. Another windowless mode flag on the line does not count here, and
// an unregistered name gives false.
bool Windowless(const std::string& chosen) {
  return std::any_of(Modes().begin(), Modes().end(), [&](const ProgramMode& m) { return m.windowless && m.flag == chosen; });
}

// Tests the rules in order and reports only the first one broken; an empty string means that all
// hold.
std::string CheckRules(const CommandLine& args, const std::string& chosen, const std::string& name, const OptionRules& r) {
  const std::string option = "--" + name;
  if (r.window && args.Has("headless")) return option + " needs a window; it does nothing with --headless";
  if (r.window && Windowless(chosen)) return option + " needs a window; it does nothing with --" + chosen;
  if (!r.modes.empty() && !InEffect(args, chosen, r.modes)) return option + " works only with " + JoinModes(r.modes);
  if (!r.needs.empty() && !args.Has(r.needs)) return option + " works only with --" + r.needs;
  // A flag has no stored value, so its text is empty here. Rules with choices or a number range
  // therefore suit value options only.
  const auto text = args.Value(name).value_or("");
  if (!r.choices.empty() && std::find(r.choices.begin(), r.choices.end(), text) == r.choices.end()) {
    std::string words;
    for (const std::string& c : r.choices) words += (words.empty() ? "" : "|") + c;
    return option + " wants " + words + ", not \"" + text + "\"";
  }
  if (!r.integer) return "";
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // Both limits are allowed: with 1 to 8, the text 8 passes, while 9, 8x and an empty text fail.
  if (text.empty() || ec != std::errc() || ptr != end || v < r.min || v > r.max) {
    return option + " wants a whole number from " + std::to_string(r.min) + " to " + std::to_string(r.max) + ", not \"" +
           text + "\"";
  }
  return "";
}
}  // namespace

void ProgramModes::Register(ProgramMode mode) {
  // A mode registered again replaces the old one and moves to the end of the list. The erase must
  // come before the move below, since it still reads the flag.
  std::erase_if(Modes(), [&](const ProgramMode& m) { return m.flag == mode.flag; });
  Modes().push_back(std::move(mode));
}

std::vector<ProgramMode> ProgramModes::All() {
  auto modes = Modes();
  // Sorts a copy, so the register keeps its order; modes with equal order stay as they were
  // registered.
  std::stable_sort(modes.begin(), modes.end(), [](const ProgramMode& a, const ProgramMode& b) { return a.order < b.order; });
  return modes;
}

void ProgramModes::AddValueOption(std::string name, std::string help, OptionRules rules) {
  Add(Options(), std::move(name), std::move(help), std::move(rules));
}

std::vector<std::string> ProgramModes::ValueOptions() {
  std::vector<std::string> names;
  for (const auto& o : Options()) names.push_back(o.name);
  return names;
}

std::vector<std::pair<std::string, std::string>> ProgramModes::ValueOptionHelp() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& o : Options()) out.emplace_back(o.name, o.help);
  return out;
}

void ProgramModes::AddFlag(std::string name, std::string help, OptionRules rules) {
  Add(Flags(), std::move(name), std::move(help), std::move(rules));
}

std::vector<std::pair<std::string, std::string>> ProgramModes::FlagHelp() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& o : Flags()) out.emplace_back(o.name, o.help);
  return out;
}

std::string ProgramModes::Check(const CommandLine& args, const std::string& chosenMode) {
  // Parsing faults come first, because a missing value would otherwise show up below as a less
  // clear message about an empty text.
  if (!args.Errors().empty()) return args.Errors().front();
  if (!args.Positional().empty()) return "unexpected word \"" + args.Positional().front() + "\" (options start with --)";
  for (const std::string& name : args.Names()) {
    const Option* option = Find(Options(), name);
    // Value options are searched first, so their rules apply if a name is in both lists.
    if (!option) option = Find(Flags(), name);
    if (!option && !IsMode(name)) return "unknown option --" + name;
    // A mode flag that is in neither list has no rules to check.
    if (!option) continue;
    // A repeated option is checked each time it was given, but always against its last value, the
    // only one kept.
    if (std::string fault = CheckRules(args, chosenMode, name, option->rules); !fault.empty()) return fault;
  }
  return "";
}

}  // namespace engine
