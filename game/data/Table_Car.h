#pragma once
// The car table ("GameData/CarData"): MAX_GRADE_COUNT rows per car, cars in id order and
// grades 1..10 within a car, so the row of car c and grade g is (c - 1) * 10 + g. A price
// query for a car or grade without a row logs and answers NO_PRICE (Gold for the currency),
// a price nobody can pay, so a missing or short table never gives a car or grade away.
#include <limits>
#include <string_view>
#include <vector>

#include "data/CarStruct.h"

namespace VantorData {

class Table_Car {
 public:
  static constexpr std::string_view filePath = "GameData/CarData";
  static constexpr int MAX_GRADE_COUNT = 10;
  static constexpr int NO_PRICE = std::numeric_limits<int>::max();
  static std::vector<CarStruct> Data_Car;

  static void LoadData();
  static void Reset() { Data_Car.clear(); }

  // Row rowIndex (1-based), or null outside 1..count.
  static const CarStruct* QueryRow(int rowIndex);
  static const std::vector<CarStruct>& QueryRowAll() { return Data_Car; }

  // Purchase price of car natureID (its grade-1 row).
  static MoneyType PurchasePriceMoneyType(int natureID);
  static int PurchasePriceMoneyNum(int natureID);
  static int PurchasePriceCarPoint(int natureID);

  // Price of reaching grade gradeID (callers pass the current grade + 1).
  static int UpgradePriceTechnologyPoint(int natureID, int gradeID);
  static int UpgradePriceGoldNum(int natureID, int gradeID);
  static int UpgradePriceCarPoint(int natureID, int gradeID);

 private:
  static const CarStruct* GradeRow(int natureID, int gradeID, const char* query);
};

}  // namespace VantorData
