/*
 * Loads one colour list per car and answers 1-based row lookups by car name or id. The map holds
 * pointers into the fixed array of lists, so the two are filled and emptied together. Lookups by
 * id turn the id into a name and go through the same map, so before LoadData and after Reset they
 * all give null.
 */
#include "data/Table_CarColor.h"

#include "data/CarNames.h"

namespace VantorData {

std::array<std::vector<CarColorStruct>, 8> Table_CarColor::Data_CarColors;
std::map<std::string, std::vector<CarColorStruct>*, std::less<>> Table_CarColor::map_CarColor;

void Table_CarColor::LoadData() {
  Reset();
  for (size_t i = 0; i < filePaths.size(); ++i) {
    // A table that fails to load becomes an empty list that is still mapped: QueryRowAll then
    // returns an empty list, not null.
    Data_CarColors[i] = DataReader::LoadTable<CarColorStruct>(filePaths[i]).value_or(std::vector<CarColorStruct>{});
    map_CarColor[CarNames::CAR_NAME[i]] = &Data_CarColors[i];
  }
}

void Table_CarColor::Reset() {
  for (auto& list : Data_CarColors) list.clear();
  map_CarColor.clear();
}

const std::vector<CarColorStruct>* Table_CarColor::QueryRowAll(std::string_view carName) {
  auto it = map_CarColor.find(carName);
  return it == map_CarColor.end() ? nullptr : it->second;
}

const std::vector<CarColorStruct>* Table_CarColor::QueryRowAll(int carID) {
  if (carID < 1 || carID > static_cast<int>(CarNames::CAR_NAME.size())) return nullptr;
  return QueryRowAll(CarNames::CAR_NAME[carID - 1]);
}

const CarColorStruct* Table_CarColor::QueryRow(std::string_view carName, int rowIndex) {
  const auto* list = QueryRowAll(carName);
  if (!list || rowIndex < 1 || rowIndex > static_cast<int>(list->size())) return nullptr;
  return &(*list)[rowIndex - 1];
}

const CarColorStruct* Table_CarColor::QueryRow(int carID, int rowIndex) {
  const auto* list = QueryRowAll(carID);
  if (!list || rowIndex < 1 || rowIndex > static_cast<int>(list->size())) return nullptr;
  return &(*list)[rowIndex - 1];
}

}  // namespace VantorData
