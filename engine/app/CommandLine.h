#pragma once
// The program's command line: --name value options and --flag switches.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CommandLine {
 public:
  // Options that take a value; anything else starting with "--" is a flag. A value is the
  // next word or follows "=" (--seed=4); a next word that starts with "--" is not a value
  // (--write-scene-tables --data-dir X lacks one).
  CommandLine(int argc, const char* const* argv, const std::vector<std::string>& valueOptions);

  bool Has(std::string_view name) const;
  std::optional<std::string> Value(std::string_view name) const;
  // The value as an integer; nothing (and an error text) when it is not one.
  std::optional<long long> IntValue(std::string_view name) const;
  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Positional() const { return positional_; }
  // Every option and flag given, without "--", in the order given.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::vector<std::string> flags_;
  std::vector<std::string> positional_;
  std::vector<std::string> names_;
  mutable std::vector<std::string> errors_;
};

}  // namespace engine
