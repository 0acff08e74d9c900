/*
 * Keeps the cars' state as records in memory and converts it to and from six stored strings, one
 * per field. LoadData must run first: it builds eight records and fills them column by column, and
 * until then lookups give null and changes are refused. The changing methods get their record from
 * MutableRow, check the new value against its column's range, write it and then call SaveData,
 * which stores all cars again. A colour preview skips that last step.
 */
#include "data/Table_UserCar.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace VantorData {

namespace {
using Field = int UserCarStruct::*;
// The position here is the column number. kMin, kMax, columnKey and columnValue use the same
// order, and the Record methods pass the literal columns 0, 1 and 4, so a reordering has to be
// made in all of them.
constexpr std::array<Field, Table_UserCar::MAX_COLUMN_COUNT> kFields = {
    &UserCarStruct::systemGrade, &UserCarStruct::powerGrade,      &UserCarStruct::controlGrade,
    &UserCarStruct::brakeGrade,  &UserCarStruct::carPaintColorID, &UserCarStruct::purchaseState};
// Valid values per column: grades 1..10, paint colours 1..25 (up to 'z'), ownership 0..1.
constexpr std::array<int, Table_UserCar::MAX_COLUMN_COUNT> kMin = {1, 1, 1, 1, 1, 0};
constexpr std::array<int, Table_UserCar::MAX_COLUMN_COUNT> kMax = {10, 10, 10, 10, 25, 1};
constexpr int kPurchaseColumn = 5;
}  // namespace

const std::array<std::string, Table_UserCar::MAX_COLUMN_COUNT> Table_UserCar::columnKey = {
    "Table_UserCar_SystemGrade", "Table_UserCar_PowerGrade",      "Table_UserCar_ControlGrade",
    "Table_UserCar_BrakeGrade",  "Table_UserCar_CarPaintColorID", "Table_UserCar_PurchaseState"};
// These defaults must lie within their columns' ranges, because LoadData uses them as the
// replacement without a second check: 'b' is 1 and 'a' is 0.
const std::array<char, Table_UserCar::MAX_COLUMN_COUNT> Table_UserCar::columnValue = {'b', 'b', 'b', 'b', 'b', 'a'};
std::vector<UserCarStruct> Table_UserCar::Data_UserCar;

// The purchase column starts as "b" and is filled up with 'a' to "baaaaaaa"; the other columns
// start empty and become "bbbbbbbb".
std::string Table_UserCar::DefaultColumnString(int column) {
  // A new player owns the first car.
  std::string text = column == kPurchaseColumn ? "b" : "";
  while (static_cast<int>(text.size()) < MAX_CAR_COUNT) text += columnValue[column];
  return text;
}

bool Table_UserCar::InColumnRange(int column, int value) { return value >= kMin[column] && value <= kMax[column]; }

void Table_UserCar::LoadData() {
  Data_UserCar.assign(MAX_CAR_COUNT, UserCarStruct{});
  for (int k = 0; k < MAX_CAR_COUNT; ++k) Data_UserCar[k].carID = k + 1;
  for (int i = 0; i < MAX_COLUMN_COUNT; ++i) {
    const std::string fallback = DefaultColumnString(i);
    const bool stored = engine::PlayerPrefs::HasKey(columnKey[i]);
    const std::string text = stored ? engine::PlayerPrefs::GetString(columnKey[i]) : fallback;
    // Only a stored string can have a wrong length, so a new player causes no warning. Characters
    // after the eighth are never read.
    if (stored && static_cast<int>(text.size()) != MAX_CAR_COUNT)
      engine::Debug::LogWarning("Table_UserCar " + columnKey[i] + ": stored \"" + text + "\" has " +
                                std::to_string(text.size()) +
                                " characters instead of 8; missing cars take the default");
    for (int k = 0; k < MAX_CAR_COUNT; ++k) {
      // A stored "ccc" gives cars 1 to 3 the value 2, while cars 4 to 8 take the fallback
      // character.
      char ch = k < static_cast<int>(text.size()) ? text[k] : fallback[k];
      if (!InColumnRange(i, CharToInt(ch))) {
        engine::Debug::LogWarning("Table_UserCar " + columnKey[i] + ": car " + std::to_string(k + 1) +
                                  " has an invalid stored value (character code " +
                                  std::to_string(static_cast<unsigned char>(ch)) + "), using the default '" +
                                  fallback[k] + "'");
        ch = fallback[k];
      }
      Data_UserCar[k].*kFields[i] = CharToInt(ch);
    }
  }
}

void Table_UserCar::SaveData() {
  // After Reset the list is empty, and saving it would replace the stored strings with empty ones.
  if (static_cast<int>(Data_UserCar.size()) != MAX_CAR_COUNT) {
    engine::Debug::LogError("Table_UserCar SaveData: the owned cars are not loaded, the stored state is kept");
    return;
  }
  // Each record appends one character to every column, so the order of the records decides which
  // car a character belongs to.
  std::array<std::string, MAX_COLUMN_COUNT> columns;
  for (const UserCarStruct& record : Data_UserCar)
    for (int i = 0; i < MAX_COLUMN_COUNT; ++i) columns[i] += IntToChar(record.*kFields[i]);
  // Stays in scope across the six writes, which makes them one transaction.
  engine::PlayerPrefs::Transaction transaction;
  for (int i = 0; i < MAX_COLUMN_COUNT; ++i) engine::PlayerPrefs::SetString(columnKey[i], columns[i]);
}

const UserCarStruct* Table_UserCar::QueryRow(int rowIndex) {
  if (rowIndex < 1 || rowIndex > static_cast<int>(Data_UserCar.size())) return nullptr;
  return &Data_UserCar[rowIndex - 1];
}

// The result points into Data_UserCar, so use it before the list is reloaded or cleared. The
// operation name serves only the log text.
UserCarStruct* Table_UserCar::MutableRow(int carID, const char* operation) {
  if (carID < 1 || carID > static_cast<int>(Data_UserCar.size())) {
    engine::Debug::LogWarning(std::string("Table_UserCar ") + operation + ": no car " + std::to_string(carID) +
                              ", nothing changed");
    return nullptr;
  }
  return &Data_UserCar[carID - 1];
}

bool Table_UserCar::ValidRecord(const UserCarStruct& record) {
  for (int i = 0; i < MAX_COLUMN_COUNT; ++i)
    if (!InColumnRange(i, record.*kFields[i])) return false;
  return true;
}

bool Table_UserCar::ModifyRow(int rowIndex, const UserCarStruct& modifyUserCarData) {
  UserCarStruct* row = MutableRow(rowIndex, "ModifyRow");
  if (!row) return false;
  // The whole record is checked before the copy, so one bad field leaves the car as it was.
  // ValidRecord does not look at carID.
  if (!ValidRecord(modifyUserCarData)) {
    engine::Debug::LogWarning("Table_UserCar ModifyRow: car " + std::to_string(rowIndex) +
                              " record has a value outside its column's range, nothing changed");
    return false;
  }
  *row = modifyUserCarData;
  // Restores the rule that carID is the list index plus 1, even if the record passed in was copied
  // from another car.
  row->carID = rowIndex;
  SaveData();
  return true;
}

void Table_UserCar::RecordPurchaseState(int carID, bool state) {
  UserCarStruct* row = MutableRow(carID, "RecordPurchaseState");
  if (!row || !state) return;
  row->purchaseState = 1;
  SaveData();
}

void Table_UserCar::RecordSystemGrade(int carID, int systemGrade) {
  UserCarStruct* row = MutableRow(carID, "RecordSystemGrade");
  if (!row) return;
  if (!InColumnRange(0, systemGrade)) {
    engine::Debug::LogWarning("Table_UserCar RecordSystemGrade: grade " + std::to_string(systemGrade) +
                              " is outside 1..10, nothing changed");
    return;
  }
  row->systemGrade = systemGrade;
  SaveData();
}

void Table_UserCar::RecordTechnologyGrade(TechnologyPointType technologyPointType, int carID, int grade) {
  UserCarStruct* row = MutableRow(carID, "RecordTechnologyGrade");
  if (!row) return;
  // Column 1 stands in for all three upgrade kinds, which works because columns 1 to 3 share the
  // range 1..10.
  if (!InColumnRange(1, grade)) {
    engine::Debug::LogWarning("Table_UserCar RecordTechnologyGrade: grade " + std::to_string(grade) +
                              " is outside 1..10, nothing changed");
    return;
  }
  switch (technologyPointType) {
    case TechnologyPointType::Power:
      row->powerGrade = grade;
      break;
    case TechnologyPointType::Control:
      row->controlGrade = grade;
      break;
    case TechnologyPointType::Brake:
      row->brakeGrade = grade;
      break;
  }
  SaveData();
}

void Table_UserCar::RecordPaintColorID(int carID, int carPaintColorID, bool isSave) {
  UserCarStruct* row = MutableRow(carID, "RecordPaintColorID");
  if (!row) return;
  if (!InColumnRange(4, carPaintColorID)) {
    engine::Debug::LogWarning("Table_UserCar RecordPaintColorID: colour " + std::to_string(carPaintColorID) +
                              " is outside 1..25, nothing changed");
    return;
  }
  // The record changes for a preview too, so QueryRow returns the previewed colour.
  row->carPaintColorID = carPaintColorID;
  if (isSave) SaveData();
  // Raised last, so a listener that queries the car already sees the new colour.
  OnPaintColorRecorded.Raise(carID);
}

}  // namespace VantorData
