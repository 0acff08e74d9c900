/*
 * Holds the player's gold, diamonds, technology points and per-car points in static fields, loaded
 * by Init and written to PlayerPrefs as they change. Callers read a balance, decide whether it
 * covers a price, and then call a Reduce method, which does not report a shortfall. Money and
 * car-point changes raise an event after the new value is stored, while technology points change
 * silently. CarPointExchangeDiamond joins two of the balances by turning a full set of car points
 * into diamonds. The script commands go through the same public methods as the game.
 */
#include "progress/PlayerPossessData.h"

#include <algorithm>
#include <climits>

#include "data/DataReader.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"

namespace {
// Hands Init and Reset to the startup sequence during static initialization. Until Init has run,
// the balances read 0.
GameStartupRegistration registration(GameStartupStep::PlayerPossessData, &PlayerPossessData::Init,
                                     &PlayerPossessData::Reset);

constexpr const char* kGoldKey = "GOLDNUM";
constexpr const char* kDiamondKey = "DIAMONDNUM";
constexpr const char* kPowerKey = "POWERPOINTS";
constexpr const char* kControlKey = "CONTROLPOINTS";
constexpr const char* kBrakeKey = "BRAKEPOINTS";

using Args = engine::ScriptRunner::Args;

// "add-money gold|diamond N", "add-technology-points power|control|brake N",
// "add-car-points CAR N", "exchange-car-points CAR" (prints whether it exchanged).
bool RegisterWalletScript() {
  engine::ScriptRunner::RegisterValue("wallet", &PlayerPossessData::WalletJson);
  engine::ScriptRunner::RegisterCommand(
      "add-money", "add-money gold|diamond N", [](const Args& a, engine::ScriptRunner&, std::string& e) {
        MoneyType type{};
        int amount = 0;
        if (a.size() != 2 || !(a[0] == "gold" || a[0] == "diamond") || !DataReader::ParseInt(a[1], amount))
          return e = "usage: add-money gold|diamond N", false;
        type = a[0] == "gold" ? MoneyType::Gold : MoneyType::Diamond;
        // INT_MIN has no positive counterpart in an int, so negating it below would overflow.
        if (amount == INT_MIN) return e = "N must be above " + std::to_string(INT_MIN), false;
        // A negative N becomes a reduction: "add-money gold -200" calls ReduceMoneyNum with 200,
        // which stops at 0.
        if (amount >= 0)
          PlayerPossessData::AddMoneyNum(type, amount);
        else
          PlayerPossessData::ReduceMoneyNum(type, -amount);
        return true;
      });
  engine::ScriptRunner::RegisterCommand("add-technology-points", "add-technology-points power|control|brake N",
                                        [](const Args& a, engine::ScriptRunner&, std::string& e) {
                                          int amount = 0;
                                          const std::string names[3] = {"power", "control", "brake"};
                                          // The position in names plus one is the enum value, so
                                          // this relies on Power, Control and Brake being numbered
                                          // 1, 2 and 3. "control" is found at index 1 and gives 2;
                                          // an unknown word gives 4 and is refused below.
                                          int type = a.empty() ? 0 : int(std::find(names, names + 3, a[0]) - names) + 1;
                                          if (a.size() != 2 || type > 3 || !DataReader::ParseInt(a[1], amount))
                                            return e = "usage: add-technology-points power|control|brake N", false;
                                          // Negative amounts need no separate branch here, because
                                          // AddTechnologyPoints itself treats them as a reduction.
                                          PlayerPossessData::AddTechnologyPoints(static_cast<TechnologyPointType>(type),
                                                                                 amount);
                                          return true;
                                        });
  engine::ScriptRunner::RegisterCommand(
      "add-car-points", "add-car-points CAR N", [](const Args& a, engine::ScriptRunner&, std::string& e) {
        int car = 0, amount = 0;
        if (a.size() != 2 || !DataReader::ParseInt(a[0], car) || !DataReader::ParseInt(a[1], amount) || car < 1 ||
            car > PlayerPossessData::CarTypeCount)
          return e = "usage: add-car-points CAR(1..8) N", false;
        // Refused for the same reason as in add-money: the amount is negated for a reduction.
        if (amount == INT_MIN) return e = "N must be above " + std::to_string(INT_MIN), false;
        if (amount >= 0)
          PlayerPossessData::AddCarTypePoints(car, amount);
        else
          PlayerPossessData::ReduceCarTypePoints(car, -amount);
        return true;
      });
  engine::ScriptRunner::RegisterCommand(
      "exchange-car-points", "exchange-car-points CAR", [](const Args& a, engine::ScriptRunner& r, std::string& e) {
        int car = 0;
        if (a.size() != 1 || !DataReader::ParseInt(a[0], car)) return e = "usage: exchange-car-points CAR", false;
        // The command succeeds even when too few points stop the exchange; the printed value
        // carries that result.
        r.Print("exchange-car-points", PlayerPossessData::CarPointExchangeDiamond(car));
        return true;
      });
  return true;
}
// Its initializer registers the wallet value and the commands before main starts.
const bool walletScript = RegisterWalletScript();

// Adds without overflowing: balances stop at the int maximum.
int SaturatingAdd(int balance, int amount) { return amount > INT_MAX - balance ? INT_MAX : balance + amount; }

// A stored balance below 0 is a foreign or corrupt save: it loads as 0.
int LoadBalance(const std::string& key) {
  int value = engine::PlayerPrefs::GetInt(key, 0);
  // The replacement by 0 stays in memory. The stored negative value remains until that balance is
  // next saved.
  if (value < 0) {
    engine::Debug::LogWarning("PlayerPossessData: stored " + key + " = " + std::to_string(value) +
                              " is negative, loading 0");
    value = 0;
  }
  return value;
}
}  // namespace

int PlayerPossessData::goldNum = 0;
int PlayerPossessData::diamondNum = 0;
int PlayerPossessData::powerPoints = 0;
int PlayerPossessData::controlPoints = 0;
int PlayerPossessData::brakePoints = 0;
std::array<int, PlayerPossessData::CarTypeCount> PlayerPossessData::carTypePoints{};
// The steering choice is neither loaded nor saved here, so each start begins with the on-screen
// buttons.
CarSteerInputType PlayerPossessData::carSteerInputType = CarSteerInputType::UISteerButton;
engine::VoidEvent PlayerPossessData::OnMoneyChange;
engine::VoidEvent PlayerPossessData::OnCarPointChange;
engine::VoidEvent PlayerPossessData::OnChangeCarSteerInputType;

engine::Json PlayerPossessData::WalletJson() {
  engine::Json wallet = engine::Json::object();
  wallet["gold"] = PlayerPossessData::GetMoneyNum(MoneyType::Gold);
  wallet["diamonds"] = PlayerPossessData::GetMoneyNum(MoneyType::Diamond);
  wallet["powerPoints"] = PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Power);
  wallet["controlPoints"] = PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Control);
  wallet["brakePoints"] = PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Brake);
  engine::Json carPoints = engine::Json::array();
  // Cars are numbered from 1 but the JSON array from 0, so car 1 is element 0.
  for (int car = 1; car <= PlayerPossessData::CarTypeCount; ++car) {
    carPoints.push_back(PlayerPossessData::GetCarTypePoints(car));
  }
  wallet["carTypePoints"] = std::move(carPoints);
  return wallet;
}

// Fills the fields directly without raising events, so a listener that needs the starting balances
// has to read them itself.
void PlayerPossessData::Init() {
  goldNum = LoadBalance(kGoldKey);
  diamondNum = LoadBalance(kDiamondKey);
  powerPoints = LoadBalance(kPowerKey);
  controlPoints = LoadBalance(kControlKey);
  brakePoints = LoadBalance(kBrakeKey);
  for (int car = 1; car <= CarTypeCount; ++car) carTypePoints[car - 1] = LoadBalance(CarTypePointsKey(car));
}

// Returns memory to its defaults and leaves the saved balances alone. The listeners are dropped
// too, so they must register again afterwards.
void PlayerPossessData::Reset() {
  goldNum = diamondNum = powerPoints = controlPoints = brakePoints = 0;
  carTypePoints.fill(0);
  carSteerInputType = CarSteerInputType::UISteerButton;
  OnMoneyChange.Clear();
  OnCarPointChange.Clear();
  OnChangeCarSteerInputType.Clear();
}

int PlayerPossessData::GetMoneyNum(MoneyType moneyType) {
  switch (moneyType) {
    case MoneyType::Gold:
      return goldNum;
    case MoneyType::Diamond:
      return diamondNum;
  }
  return 0;
}

void PlayerPossessData::AddMoneyNum(MoneyType moneyType, int addMoneyNum) {
  // Zero and negative amounts are ignored without a save or an event; taking money away is left to
  // ReduceMoneyNum.
  if (addMoneyNum <= 0) return;
  if (moneyType == MoneyType::Gold) {
    // SaturatingAdd compares the amount with the room left, so the test itself cannot overflow for
    // a balance of 0 or more. At 2147483600 the room is 47, so adding 100 gives 2147483647.
    goldNum = SaturatingAdd(goldNum, addMoneyNum);
    engine::PlayerPrefs::SetInt(kGoldKey, goldNum);
  } else if (moneyType == MoneyType::Diamond) {
    diamondNum = SaturatingAdd(diamondNum, addMoneyNum);
    engine::PlayerPrefs::SetInt(kDiamondKey, diamondNum);
  }
  OnMoneyChange.Raise();
}

// Takes what is there and stops at 0: 300 gold reduced by 500 leaves 0. No failure is returned, so
// a caller that needs the full price must check GetMoneyNum first.
void PlayerPossessData::ReduceMoneyNum(MoneyType moneyType, int reduceMoneyNum) {
  if (reduceMoneyNum <= 0) return;
  if (moneyType == MoneyType::Gold) {
    goldNum = std::max(0, goldNum - reduceMoneyNum);
    engine::PlayerPrefs::SetInt(kGoldKey, goldNum);
  } else if (moneyType == MoneyType::Diamond) {
    diamondNum = std::max(0, diamondNum - reduceMoneyNum);
    engine::PlayerPrefs::SetInt(kDiamondKey, diamondNum);
  }
  OnMoneyChange.Raise();
}

// Gives the live field and its save key together, so that reading, adding and reducing share one
// mapping. For an unknown type it returns null and leaves key unset, so callers must test the
// pointer before using either.
int* PlayerPossessData::TechnologyBalance(TechnologyPointType type, const char** key) {
  switch (type) {
    case TechnologyPointType::Power:
      *key = kPowerKey;
      return &powerPoints;
    case TechnologyPointType::Control:
      *key = kControlKey;
      return &controlPoints;
    case TechnologyPointType::Brake:
      *key = kBrakeKey;
      return &brakePoints;
  }
  return nullptr;
}

int PlayerPossessData::GetTechnologyPoints(TechnologyPointType technologyPointType) {
  const char* key = nullptr;
  int* balance = TechnologyBalance(technologyPointType, &key);
  return balance ? *balance : 0;
}

// Unlike AddMoneyNum, a negative amount is applied: 30 points plus -50 gives 0. The negative
// branch cannot overflow, because the balance is not negative. No event is raised, so a display
// has to read the new value itself.
void PlayerPossessData::AddTechnologyPoints(TechnologyPointType technologyPointType, int addTechnologyPoints) {
  const char* key = nullptr;
  int* balance = TechnologyBalance(technologyPointType, &key);
  if (!balance) return;
  *balance = addTechnologyPoints >= 0 ? SaturatingAdd(*balance, addTechnologyPoints)
                                      : std::max(0, *balance + addTechnologyPoints);
  engine::PlayerPrefs::SetInt(key, *balance);
}

// The mirror of AddTechnologyPoints: a positive amount stops at 0, and a negative one is added up
// to the int maximum.
void PlayerPossessData::ReduceTechnologyPoints(TechnologyPointType technologyPointType, int reduceTechnologyPoints) {
  const char* key = nullptr;
  int* balance = TechnologyBalance(technologyPointType, &key);
  if (!balance) return;
  *balance = reduceTechnologyPoints >= 0 ? std::max(0, *balance - reduceTechnologyPoints)
                                         : SaturatingAdd(*balance, -reduceTechnologyPoints);
  engine::PlayerPrefs::SetInt(key, *balance);
}

// Guards the methods that change car points and names the refused operation in the log. The
// getters do their own silent range check.
bool PlayerPossessData::ValidCar(int carType, const char* operation) {
  if (carType >= 1 && carType <= CarTypeCount) return true;
  engine::Debug::LogWarning(std::string("PlayerPossessData ") + operation + ": no car " + std::to_string(carType) +
                            ", nothing changed");
  return false;
}

int PlayerPossessData::GetCarTypePoints(int carType) {
  if (carType < 1 || carType > CarTypeCount) return 0;
  return carTypePoints[carType - 1];
}

int PlayerPossessData::GetCarTypePoints(int carType, bool& isMax) {
  // Set before the range check, so the caller's variable is defined even for an unknown car.
  isMax = false;
  if (carType < 1 || carType > CarTypeCount) return 0;
  // The maximum is the amount needed for an exchange, not a cap, and balances may grow past it.
  // When isMax is true, CarPointExchangeDiamond has enough points for this car.
  isMax = carTypePoints[carType - 1] >= carTypePointMax[carType - 1];
  return carTypePoints[carType - 1];
}

void PlayerPossessData::AddCarTypePoints(int carType, int addCarTypePoints) {
  if (!ValidCar(carType, "AddCarTypePoints")) return;
  // A negative amount counts as 0, so the balance stays the same, but the save and the event still
  // happen.
  carTypePoints[carType - 1] = SaturatingAdd(carTypePoints[carType - 1], std::max(0, addCarTypePoints));
  SaveCarTypePoints();
  OnCarPointChange.Raise();
}

void PlayerPossessData::ReduceCarTypePoints(int carType, int reduceCarTypePoints) {
  if (!ValidCar(carType, "ReduceCarTypePoints")) return;
  const int amount = std::max(0, reduceCarTypePoints);
  int& balance = carTypePoints[carType - 1];
  // amount is at least 0, so INT_MIN + amount cannot overflow, and the comparison finds a
  // subtraction that would pass the int minimum before it is done.
  balance = balance < INT_MIN + amount ? INT_MIN : balance - amount;
  SaveCarTypePoints();
  OnCarPointChange.Raise();
}

void PlayerPossessData::SaveCarTypePoints() {
  // Writes the points of all eight cars as one change, even when only one of them moved.
  engine::PlayerPrefs::Transaction transaction;
  for (int car = 1; car <= CarTypeCount; ++car)
    engine::PlayerPrefs::SetInt(CarTypePointsKey(car), carTypePoints[car - 1]);
}

int PlayerPossessData::GetCarPointExchangePrice(int carType) {
  // Diamonds paid per car point. Clamping keeps the index valid, so car 0 gets the price of car 1
  // and car 9 that of car 8.
  return carTypePointPrice[std::clamp(carType, 1, CarTypeCount) - 1];
}

bool PlayerPossessData::CarPointExchangeDiamond(int carType) {
  // Must come before the array accesses below. It also means that an id outside the range
  // exchanges the points of the nearest car instead of being refused.
  carType = std::clamp(carType, 1, CarTypeCount);
  const int need = carTypePointMax[carType - 1];
  if (carTypePoints[carType - 1] < need) return false;
  // Points out and diamonds in are one saved change: a crash never takes one without the other.
  engine::PlayerPrefs::Transaction transaction;
  // Only the required points are taken and the rest stays. If need were 100 and the price 2, a
  // balance of 130 would leave 30 points and pay 200 diamonds. Both change events are raised while
  // the transaction is still open.
  ReduceCarTypePoints(carType, need);
  AddMoneyNum(MoneyType::Diamond, GetCarPointExchangePrice(carType) * need);
  return true;
}

void PlayerPossessData::SetCarExtremeInputType(CarSteerInputType type) {
  carSteerInputType = type;
  // Raised on every call, even when the type is the one already set.
  OnChangeCarSteerInputType.Raise();
}
