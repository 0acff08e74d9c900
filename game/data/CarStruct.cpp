/*
 * Lists the car table's columns in cell order for DataReader::LoadTable, which uses the names in
 * its warnings and does not match them against the header.
 */
#include "data/CarStruct.h"

namespace VantorData {

const std::vector<TableColumn<CarStruct>>& CarStruct::Columns() {
  // carType and moneyType cells may hold a member name or its number.
  static const std::vector<TableColumn<CarStruct>> columns = {
      Column("carTableID", &CarStruct::carTableID),
      Column("carID", &CarStruct::carID),
      Column("carType", &CarStruct::carType),
      Column("gradeID", &CarStruct::gradeID),
      Column("upgradeTechnologyPoint", &CarStruct::upgradeTechnologyPoint),
      Column("moneyType", &CarStruct::moneyType),
      Column("upgradeGoldNum", &CarStruct::upgradeGoldNum),
      Column("upgradeCarPoint", &CarStruct::upgradeCarPoint),
  };
  return columns;
}

}  // namespace VantorData
