/*
 * Loads the car price rows and answers price queries from them. The public price functions go
 * through GradeRow, which turns a car and grade into a row position and logs when there is none.
 * Position alone decides: the carID and gradeID stored in a row are not compared with the query.
 */
#include "data/Table_Car.h"

#include <string>

#include "engine/core/Debug.h"

namespace VantorData {

std::vector<CarStruct> Table_Car::Data_Car;

// A missing resource ends as an empty table. Loading replaces the rows, so row pointers obtained
// earlier must not be used afterwards.
void Table_Car::LoadData() { Data_Car = DataReader::LoadTable<CarStruct>(filePath).value_or(std::vector<CarStruct>{}); }

const CarStruct* Table_Car::QueryRow(int rowIndex) {
  if (rowIndex < 1 || rowIndex > static_cast<int>(Data_Car.size())) return nullptr;
  return &Data_Car[rowIndex - 1];
}

const CarStruct* Table_Car::GradeRow(int natureID, int gradeID, const char* query) {
  const CarStruct* row = nullptr;
  // Car 3 grade 4 is row 2 * 10 + 4 = 24. Without the grade check, car 1 grade 11 would land on
  // row 11, the purchase row of car 2.
  if (gradeID >= 1 && gradeID <= MAX_GRADE_COUNT) row = QueryRow((natureID - 1) * MAX_GRADE_COUNT + gradeID);
  if (!row)
    engine::Debug::LogError(std::string("Table_Car ") + query + ": no row for car " + std::to_string(natureID) +
                            " grade " + std::to_string(gradeID) + ", answering an unpayable price");
  return row;
}

MoneyType Table_Car::PurchasePriceMoneyType(int natureID) {
  const CarStruct* row = GradeRow(natureID, 1, "PurchasePriceMoneyType");
  return row ? row->moneyType : MoneyType::Gold;
}

int Table_Car::PurchasePriceMoneyNum(int natureID) {
  const CarStruct* row = GradeRow(natureID, 1, "PurchasePriceMoneyNum");
  // The amount is in the currency PurchasePriceMoneyType reports, despite the field's name.
  return row ? row->upgradeGoldNum : NO_PRICE;
}

int Table_Car::PurchasePriceCarPoint(int natureID) {
  const CarStruct* row = GradeRow(natureID, 1, "PurchasePriceCarPoint");
  return row ? row->upgradeCarPoint : NO_PRICE;
}

int Table_Car::UpgradePriceTechnologyPoint(int natureID, int gradeID) {
  // From grade 10 a caller asks for grade 11 and gets NO_PRICE.
  const CarStruct* row = GradeRow(natureID, gradeID, "UpgradePriceTechnologyPoint");
  return row ? row->upgradeTechnologyPoint : NO_PRICE;
}

int Table_Car::UpgradePriceGoldNum(int natureID, int gradeID) {
  const CarStruct* row = GradeRow(natureID, gradeID, "UpgradePriceGoldNum");
  return row ? row->upgradeGoldNum : NO_PRICE;
}

int Table_Car::UpgradePriceCarPoint(int natureID, int gradeID) {
  const CarStruct* row = GradeRow(natureID, gradeID, "UpgradePriceCarPoint");
  return row ? row->upgradeCarPoint : NO_PRICE;
}

}  // namespace VantorData
