#pragma once
// The eight player cars' names by car id (index = car id - 1), in the game's fixed order.
// The colour tables are keyed by these names and the saved owned-colour columns are named
// after them, so they never change.
#include <array>
#include <string>

struct CarNames {
  static inline const std::array<std::string, 8> CAR_NAME = {"Lykan", "RollsRoyce",  "Hummer",  "Dodge",
                                                             "GMC",   "Lamborghini", "Bentley", "Porsche"};
};
