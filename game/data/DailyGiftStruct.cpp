/*
 * Gives DataReader::LoadTable the cell order of a daily gift row, which has cells for all three
 * gift kinds whatever its giftType is.
 */
#include "data/DailyGiftStruct.h"

namespace VantorData {

const std::vector<TableColumn<DailyGiftStruct>>& DailyGiftStruct::Columns() {
  using G = DailyGiftStruct;
  // Moving an entry makes its field read a different cell.
  static const std::vector<TableColumn<G>> columns = {
      Column("DailyGiftID", &G::DailyGiftID),
      Column("giftType", &G::giftType),
      Column("moneyType", &G::moneyType),
      Column("moneyNum", &G::moneyNum),
      Column("carPointType", &G::carPointType),
      Column("carPointNum", &G::carPointNum),
      Column("technologyPointType", &G::technologyPointType),
      Column("technologyPointNum", &G::technologyPointNum),
  };
  return columns;
}

}  // namespace VantorData
