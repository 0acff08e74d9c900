#pragma once
// The player's wallet: gold, diamonds, technology points per upgrade system and car points
// per car. Every balance is saved the moment it changes; balances never go below 0 (car
// points excepted: their callers check first) and saturate at the int maximum. It also
// holds the steering input choice of this run (not saved). The balances are private: the
// operations below are the only way to read or change them.
#include <array>
#include <string>
#include <utility>

#include "data/GameEnums.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

class PlayerPossessData {
 public:
  static constexpr int CarTypeCount = 8;
  // Diamonds paid per car point when a full car-point balance is exchanged.
  static constexpr std::array<int, CarTypeCount> carTypePointPrice = {3, 5, 8, 12, 18, 22, 35, 40};
  // The balance at which a car's points count as full (and can be exchanged).
  static constexpr std::array<int, CarTypeCount> carTypePointMax = {8, 10, 15, 25, 35, 50, 60, 70};

  static engine::VoidEvent OnMoneyChange;
  static engine::VoidEvent OnCarPointChange;
  static engine::VoidEvent OnChangeCarSteerInputType;

  static void Init();
  // Every balance under one set of names, used by "print wallet" and the start-up report:
  // {"gold", "diamonds", "powerPoints", "controlPoints", "brakePoints", "carTypePoints": [8]}.
  static engine::Json WalletJson();
  // Back to a new player's empty wallet with no listeners (tests); the store is not touched.
  static void Reset();

  static int GetMoneyNum(MoneyType moneyType);
  static void AddMoneyNum(MoneyType moneyType, int addMoneyNum);
  static void ReduceMoneyNum(MoneyType moneyType, int reduceMoneyNum);

  static int GetTechnologyPoints(TechnologyPointType technologyPointType);
  static void AddTechnologyPoints(TechnologyPointType technologyPointType, int addTechnologyPoints);
  static void ReduceTechnologyPoints(TechnologyPointType technologyPointType, int reduceTechnologyPoints);

  static int GetCarTypePoints(int carType);
  static int GetCarTypePoints(int carType, bool& isMax);
  static void AddCarTypePoints(int carType, int addCarTypePoints);
  static void ReduceCarTypePoints(int carType, int reduceCarTypePoints);
  static void SaveCarTypePoints();
  static int GetCarPointExchangePrice(int carType);
  // Turns a full car-point balance into diamonds; false (nothing changed) when not full.
  static bool CarPointExchangeDiamond(int carType);

  static void SetCarExtremeInputType(CarSteerInputType type);
  static CarSteerInputType GetCarSteerInputType() { return carSteerInputType; }

  template <class... A>
  static void RegisterOnMoneyChangeListener(A&&... listener) {
    OnMoneyChange.Register(std::forward<A>(listener)...);
  }
  template <class... A>
  static void UnRegisterOnMoneyChangeListener(A&&... listener) {
    OnMoneyChange.UnRegister(std::forward<A>(listener)...);
  }
  template <class... A>
  static void RegisterOnCarPointChangeListener(A&&... listener) {
    OnCarPointChange.Register(std::forward<A>(listener)...);
  }
  template <class... A>
  static void UnRegisterOnCarPointChangeListener(A&&... listener) {
    OnCarPointChange.UnRegister(std::forward<A>(listener)...);
  }
  template <class... A>
  static void RegisterOnChangeCarSteerInputTypeListener(A&&... listener) {
    OnChangeCarSteerInputType.Register(std::forward<A>(listener)...);
  }
  template <class... A>
  static void UnRegisterOnChangeCarSteerInputTypeListener(A&&... listener) {
    OnChangeCarSteerInputType.UnRegister(std::forward<A>(listener)...);
  }

  static std::string CarTypePointsKey(int carType) { return "CARTYPEPOINTS" + std::to_string(carType); }

 private:
  static int goldNum;
  static int diamondNum;
  static int powerPoints;
  static int controlPoints;
  static int brakePoints;
  static std::array<int, CarTypeCount> carTypePoints;  // index = car id - 1
  static CarSteerInputType carSteerInputType;

  static int* TechnologyBalance(TechnologyPointType type, const char** key);
  static bool ValidCar(int carType, const char* operation);
};
