/*
 * Carries out purchases, upgrades and colour unlocks in one pattern: check the record, check the
 * balance, then change the owned-car table and the wallet inside one PlayerPrefs transaction. The
 * checks must come first because the wallet's Reduce calls do not refuse an amount that is too
 * large. Purchases and upgrades raise their success event once the transaction has closed.
 */
#include "progress/PlayerCarManage.h"

#include <string>

#include "data/Table_Car.h"
#include "data/Table_CarColor.h"
#include "data/Table_UserCar.h"
#include "data/Table_UserCarColor.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/PlayerPossessData.h"

using VantorData::Table_Car;
using VantorData::Table_UserCar;

namespace {

// Returns the record only of a car that can still be bought; a missing record or purchaseState 1
// is logged and gives null, and the caller stops before any payment.
const VantorData::UserCarStruct* OwnedRecord(int carID, const char* operation) {
  const auto* record = Table_UserCar::QueryRow(carID);
  if (!record) {
    engine::Debug::LogWarning(std::string("PlayerCarManage ") + operation + ": no owned-car record for car " +
                              std::to_string(carID) + "; nothing bought");
    return nullptr;
  }
  if (record->purchaseState == 1) {
    engine::Debug::LogWarning(std::string("PlayerCarManage ") + operation + ": car " + std::to_string(carID) +
                              " is already owned; nothing paid");
    return nullptr;
  }
  return record;
}

int GradeOf(const VantorData::UserCarStruct& record, TechnologyPointType type) {
  switch (type) {
    case TechnologyPointType::Power: return record.powerGrade;
    case TechnologyPointType::Control: return record.controlGrade;
    case TechnologyPointType::Brake: return record.brakeGrade;
  }
  // A value outside the three systems gives -1, which LevelUpCarSyetem refuses together with a
  // finished grade.
  return -1;
}

}  // namespace

int PlayerCarManage::PurchaseCarOfMoney(int carID) {
  if (!OwnedRecord(carID, "PurchaseCarOfMoney")) return 3;
  const MoneyType currency = Table_Car::PurchasePriceMoneyType(carID);
  // Checked before the price, so the result after the balance test can only mean gold (1) or
  // diamonds (2).
  if (currency != MoneyType::Gold && currency != MoneyType::Diamond) {
    engine::Debug::LogWarning("PlayerCarManage PurchaseCarOfMoney: car " + std::to_string(carID) +
                              " has a price currency " + std::to_string(static_cast<int>(currency)) +
                              " that is neither gold nor diamonds; nothing bought");
    return 3;
  }
  const int price = Table_Car::PurchasePriceMoneyNum(carID);
  // A balance equal to the price is enough: 500 gold buys a car priced at 500 and leaves 0.
  if (PlayerPossessData::GetMoneyNum(currency) < price) return currency == MoneyType::Gold ? 1 : 2;
  {
    // The inner block ends the transaction before the success event is raised. The record is made
    // before the payment, so OnMoneyChange listeners run when the purchase has already been
    // recorded.
    engine::PlayerPrefs::Transaction transaction;
    Table_UserCar::RecordPurchaseState(carID, true);
    PlayerPossessData::ReduceMoneyNum(currency, price);
  }
  OnSuccessPurchaseCar.Raise(carID);
  return 0;
}

bool PlayerCarManage::PurchaseCarOfCarPoint(int carID) {
  if (!OwnedRecord(carID, "PurchaseCarOfCarPoint")) return false;
  const int price = Table_Car::PurchasePriceCarPoint(carID);
  // Car points belong to one car, so carID selects both the price and the balance that pays it.
  if (PlayerPossessData::GetCarTypePoints(carID) < price) return false;
  {
    engine::PlayerPrefs::Transaction transaction;
    Table_UserCar::RecordPurchaseState(carID, true);
    PlayerPossessData::ReduceCarTypePoints(carID, price);
  }
  OnSuccessPurchaseCar.Raise(carID);
  return true;
}

bool PlayerCarManage::LevelUpCarSyetem(TechnologyPointType type, int playerCarID) {
  const auto* record = Table_UserCar::QueryRow(playerCarID);
  if (!record) return false;
  const int grade = GradeOf(*record, type);
  // Upgrades start from grades 0 to HIGHEST_GRADE - 1, so grade + 1 below never passes the highest
  // grade.
  if (grade < 0 || grade >= HIGHEST_GRADE) return false;
  const int technology = Table_Car::UpgradePriceTechnologyPoint(playerCarID, grade + 1);
  const int carPoints = Table_Car::UpgradePriceCarPoint(playerCarID, grade + 1);
  const int gold = Table_Car::UpgradePriceGoldNum(playerCarID, grade + 1);
  if (PlayerPossessData::GetTechnologyPoints(type) < technology) return false;
  // A gold price above 0 takes precedence over car points. With gold 0 and car points 40, the
  // upgrade costs the technology points plus 40 car points; with gold 300, it costs the technology
  // points plus 300 gold.
  const bool payInCarPoints = gold <= 0;
  if (payInCarPoints && PlayerPossessData::GetCarTypePoints(playerCarID) < carPoints) return false;
  if (!payInCarPoints && PlayerPossessData::GetMoneyNum(MoneyType::Gold) < gold) return false;
  {
    engine::PlayerPrefs::Transaction transaction;
    Table_UserCar::RecordTechnologyGrade(type, playerCarID, grade + 1);
    PlayerPossessData::ReduceTechnologyPoints(type, technology);
    if (payInCarPoints) {
      PlayerPossessData::ReduceCarTypePoints(playerCarID, carPoints);
    } else {
      PlayerPossessData::ReduceMoneyNum(MoneyType::Gold, gold);
    }
  }
  // grade was copied before the table changed, so listeners get the old value: going from 2 to 3
  // reports 2.
  OnSuccessLevelUpCar.Raise(type, playerCarID, grade);
  return true;
}

bool PlayerCarManage::UnlockCarColor(int carID, int printColorID) {
  // The colour must exist for this car before its unlock state is asked, so an unknown id is never
  // charged.
  if (!VantorData::Table_CarColor::QueryRow(carID, printColorID)) {
    engine::Debug::LogWarning("PlayerCarManage UnlockCarColor: car " + std::to_string(carID) + " has no colour " +
                              std::to_string(printColorID) + "; nothing paid");
    return false;
  }
  if (VantorData::Table_UserCarColor::GetCarColorUnlockState(carID, printColorID)) {
    engine::Debug::LogWarning("PlayerCarManage UnlockCarColor: colour " + std::to_string(printColorID) + " of car " +
                              std::to_string(carID) + " is already unlocked; nothing paid");
    return false;
  }
  // Exactly 5000 gold is refused; 5001 passes and leaves 1.
  if (PlayerPossessData::GetMoneyNum(MoneyType::Gold) <= UNLOCKGLODNUM) return false;
  engine::PlayerPrefs::Transaction transaction;
  PlayerPossessData::ReduceMoneyNum(MoneyType::Gold, UNLOCKGLODNUM);
  VantorData::Table_UserCarColor::RecordCarColorUnlockState(carID, printColorID);
  return true;
}
