/*
 * Sorts the words of the command line into values, flags and stray words in one pass, then answers
 * lookups from those lists. Faults never stop the parsing; they collect as texts in Errors, and
 * IntValue can add more later, so read Errors after the lookups.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace engine {

CommandLine::CommandLine(int argc, const char* const* argv, const std::vector<std::string>& valueOptions) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      positional_.push_back(arg);
      continue;
    }
    std::string name = arg.substr(2);
    std::string value;
    bool inlineValue = false;
    // Splits at the first equals sign, so --a=b=c gives a the value b=c.
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    names_.push_back(name);
    bool takesValue = std::find(valueOptions.begin(), valueOptions.end(), name) != valueOptions.end();
    if (!takesValue) {
      if (inlineValue) errors_.push_back("--" + name + " takes no value");
      flags_.push_back(name);
      continue;
    }
    if (!inlineValue) {
      // Only a double dash marks the next word as an option, so --runs -5 takes -5 as its value.
      if (i + 1 >= argc || std::string_view(argv[i + 1]).rfind("--", 0) == 0) {
        errors_.push_back("--" + name + " needs a value");
        continue;
      }
      value = argv[++i];
    }
    // When an option is repeated, the last value wins.
    values_[name] = value;
  }
}

bool CommandLine::Has(std::string_view name) const {
  return values_.count(std::string(name)) || std::find(flags_.begin(), flags_.end(), name) != flags_.end();
}

std::optional<std::string> CommandLine::Value(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<long long> CommandLine::IntValue(std::string_view name) const {
  auto v = Value(name);
  if (!v) return std::nullopt;
  long long out = 0;
  auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  // The whole text must be used up: 12x, an empty value and a number too large for long long all
  // fail.
  if (ec != std::errc() || ptr != v->data() + v->size()) {
    errors_.push_back("--" + std::string(name) + " wants a whole number, not \"" + *v + "\"");
    return std::nullopt;
  }
  return out;
}

}  // namespace engine
