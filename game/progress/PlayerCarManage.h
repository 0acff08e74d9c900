#pragma once
// The player's cars: names by car id (index = car id - 1), in the game's fixed order, and
// the rules by which the player buys cars, upgrades their Power, Control and Brake grades
// and unlocks paint colours, paying from PlayerPossessData at the car table's prices and
// recording the result in the owned-car tables. Each purchase, upgrade or unlock saves
// its payment and its record in one write, so a crash never keeps one without the other.
//
// Purchases of a car already owned and unlocks of a colour already unlocked are refused
// (logged, nothing paid), so a stray second request never charges the player twice.
#include <array>
#include <string>

#include "data/CarNames.h"
#include "data/GameEnums.h"
#include "data/Table_Car.h"
#include "progress/PlayerCarEvents.h"

// Its success events (OnSuccessPurchaseCar, OnSuccessLevelUpCar, their Register and
// UnRegister calls and Reset) are those of PlayerCarEvents, where the achievements and the
// analytics listen.
class PlayerCarManage : public PlayerCarEvents {
 public:
  static constexpr int HIGHEST_GRADE = VantorData::Table_Car::MAX_GRADE_COUNT;
  static inline const std::array<std::string, 8>& CAR_NAME = CarNames::CAR_NAME;
  static constexpr int UNLOCKGLODNUM = 5000;  // gold per paint colour

  // 0 bought, 1 not enough gold, 2 not enough diamonds, 3 error (no such car, a price
  // currency other than gold or diamonds, or the car is already owned).
  static int PurchaseCarOfMoney(int carID);
  // True when bought with the car's own car points.
  static bool PurchaseCarOfCarPoint(int carID);
  // True when the system went up by one grade (paid with technology points plus gold, or
  // plus car points when the grade has no gold price).
  static bool LevelUpCarSyetem(TechnologyPointType technologyPointType, int playerCarID);
  // True when the colour was unlocked for UNLOCKGLODNUM gold (more than that is needed).
  static bool UnlockCarColor(int carID, int printColorID);
};
