#pragma once
// The player's cars in the preference store, kept column-wise: one string per field with
// one character per car (character i for car id i + 1), value v stored as the character
// 'a' + v. SaveData writes the six strings in one transaction, so a crash never leaves a
// mix of old and new columns. Stored characters outside a column's range (a corrupt or
// foreign save) load as that car's default and are logged.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/UserCarStruct.h"
#include "engine/core/Event.h"

namespace VantorData {

class Table_UserCar {
 public:
  static constexpr int MAX_COLUMN_COUNT = 6;
  static constexpr int MAX_CAR_COUNT = 8;
  static const std::array<std::string, MAX_COLUMN_COUNT> columnKey;
  static const std::array<char, MAX_COLUMN_COUNT> columnValue;
  static std::vector<UserCarStruct> Data_UserCar;

  static void LoadData();
  static void SaveData();
  static void Reset() { Data_UserCar.clear(); }

  // Car rowIndex (1..8), or null.
  static const UserCarStruct* QueryRow(int rowIndex);
  static const std::vector<UserCarStruct>& QueryRowAll() { return Data_UserCar; }

  // Each of these saves at once and ignores a car id outside 1..8 or a value outside
  // its column's range (logged).
  static bool ModifyRow(int rowIndex, const UserCarStruct& modifyUserCarData);
  // Only a true state changes anything: ownership is never withdrawn.
  static void RecordPurchaseState(int carID, bool state);
  static void RecordSystemGrade(int carID, int systemGrade);
  static void RecordTechnologyGrade(TechnologyPointType technologyPointType, int carID, int grade);
  // isSave false previews a colour without storing it.
  static void RecordPaintColorID(int carID, int carPaintColorID, bool isSave);
  // Raised with the car id after RecordPaintColorID changed a car's colour (saved or a
  // preview), so the paint shown in the scene follows.
  static inline engine::Event<int> OnPaintColorRecorded;

  static int CharToInt(char ch) { return static_cast<int>(static_cast<unsigned char>(ch)) - 97; }
  static char IntToChar(int value) { return static_cast<char>(value + 97); }

  // The column strings of a new player ("bbbbbbbb", ..., "baaaaaaa").
  static std::string DefaultColumnString(int column);

 private:
  static UserCarStruct* MutableRow(int carID, const char* operation);
  static bool InColumnRange(int column, int value);
  static bool ValidRecord(const UserCarStruct& record);
};

}  // namespace VantorData
