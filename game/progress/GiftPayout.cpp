/*
 * Passes the fields of the reward's own type to the matching PlayerPossessData call; true means
 * the type was known, even if the amount was 0.
 */
#include "progress/GiftPayout.h"

#include "progress/PlayerPossessData.h"

bool GiftPayout::Pay() const {
  switch (giftType) {
    case GiftType::TechnologyPoint: PlayerPossessData::AddTechnologyPoints(technologyPointType, technologyPoints); return true;
    case GiftType::CarPoint: PlayerPossessData::AddCarTypePoints(carType, carPoints); return true;
    case GiftType::Money: PlayerPossessData::AddMoneyNum(moneyType, moneyNum); return true;
    default: return false;
  }
}
