#pragma once
// The player's cars: names by car id (index = car id - 1), in the game's fixed order.
#include <array>
#include <string>

class PlayerCarManage {
 public:
  static const std::array<std::string, 8> CAR_NAME;
};
