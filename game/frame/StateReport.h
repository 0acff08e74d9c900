#pragma once
// The loaded state as one JSON object, for the headless start-up summary and scripts.
// Each manager contributes its own section from its own file:
//   static const StateReport::Registration reg("wallet", 20, [] { return WalletJson(); });
// Sections appear in order (lowest first); a later registration of a name replaces it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

class StateReport {
 public:
  using Section = std::function<engine::Json()>;
  static void Register(std::string name, int order, Section section);
  static engine::Json Build();
  static std::vector<std::string> SectionNames();

  struct Registration {
    Registration(std::string name, int order, Section section) { Register(std::move(name), order, std::move(section)); }
  };
};
