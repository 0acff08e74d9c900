#pragma once
// One row of the car table: the price of reaching one grade of one car, or (grade 1) the
// price of buying the car.
#include <vector>

#include "data/DataReader.h"

namespace VantorData {

struct CarStruct {
  int carTableID = 1;  // running row id
  int carID = 1;       // car id 1..8
  CarType carType = CarType::Normal;
  int gradeID = 1;                        // grade 1..10 this row describes
  int upgradeTechnologyPoint = 1;         // technology points of the upgraded system to reach this grade
  MoneyType moneyType = MoneyType::Gold;  // grade-1 row: currency of the purchase price
  int upgradeGoldNum = 1;   // gold to reach this grade (0 or less: paid with car points); grade 1: purchase price
  int upgradeCarPoint = 1;  // car points of this car to reach this grade; grade 1: purchase price in car points

  static const std::vector<TableColumn<CarStruct>>& Columns();
};

}  // namespace VantorData
