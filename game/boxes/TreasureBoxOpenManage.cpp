/*
 * Draws a box's gifts by weighted chance into one shared list and then pays each entry into
 * PlayerPossessData. A grade box draws from its gift table and the paid box from PayGiftData; both
 * clear the list first, so it holds just the last draw and stays readable after the payout. The
 * payout reads the list as it stands and does not empty it, so a second call would pay the same
 * gifts again. The surplus exchange is a separate, later step, since car points must be in the
 * wallet before they can count towards a maximum.
 */
#include "boxes/TreasureBoxOpenManage.h"

#include "boxes/GreenGiftData.h"
#include "boxes/PayGiftData.h"
#include "boxes/RedGiftData.h"
#include "boxes/YellowGiftData.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "frame/GameStartup.h"
#include "progress/PlayerPossessData.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::TreasureBoxOpenManage, &TreasureBoxOpenManage::Reset);
}  // namespace

// Adds up the chances until the sum passes r: with {0.1, 0.1, 0.125, ...} and r = 0.25 the sums
// run 0.1, 0.2, 0.325, which gives index 2. Empty input gives 0, so a caller that indexes with the
// result needs a table with entries.
int TreasureBoxOpenManage::WeightedPick(std::span<const float> probabilities) {
  if (probabilities.empty()) return 0;
  const float r = engine::Random::value();
  float sum = 0.f;
  for (size_t k = 0; k < probabilities.size(); ++k) {
    sum += probabilities[k];
    if (r < sum) return static_cast<int>(k);
  }
  return static_cast<int>(probabilities.size()) - 1;
}

void TreasureBoxOpenManage::OpenTreasureBox(TreasureBoxGrade treasureBoxGrade) {
  switch (treasureBoxGrade) {
    case TreasureBoxGrade::Green: SetListTreasureBoxGifts(GreenGiftData::Table()); break;
    case TreasureBoxGrade::Yellow: SetListTreasureBoxGifts(YellowGiftData::Table()); break;
    case TreasureBoxGrade::Red: SetListTreasureBoxGifts(RedGiftData::Table()); break;
    default:
      engine::Debug::LogError("TreasureBoxOpenManage: no gift table for box grade " +
                              std::to_string(static_cast<int>(treasureBoxGrade)) + "; nothing drawn");
      // Without this the gifts of the previous box would still be in the list for the open screen.
      list_TreasureBoxGifts.clear();
      return;
  }
  GetTreasureBoxReward();
}

void TreasureBoxOpenManage::OpenTreasureBoxPay() {
  list_TreasureBoxGifts.clear();
  for (int i = 0; i < PayGiftData::GiftCounts; ++i) {
    TreasureBoxGiftStruct gift;
    gift.giftType = GiftType::CarPoint;
    // Car numbers start at 1, so index 0 of the chances stands for car 1.
    gift.carType = WeightedPick(PayGiftData::m_CarsProbability) + 1;
    list_TreasureBoxGifts.push_back(gift);
  }
  GetTreasureBoxReward();
}

void TreasureBoxOpenManage::SetListTreasureBoxGifts(const TreasureBoxGiftTable& table) {
  list_TreasureBoxGifts.clear();
  int moneyGifts = 0;
  if (!table.MoneyCount.empty()) {
    moneyGifts = table.MoneyCount[engine::Random::Range(0, static_cast<int>(table.MoneyCount.size()))];
  }
  for (int i = 0; i < moneyGifts; ++i) {
    // One index reads the chance, the type and the amount, so the three money tables must keep the
    // same order and length.
    const int k = WeightedPick(table.m_MoneyProbability);
    TreasureBoxGiftStruct gift;
    gift.giftType = GiftType::Money;
    gift.moneyType = table.m_MoneyType[k];
    gift.moneyNum = table.m_MoneyNum[k];
    list_TreasureBoxGifts.push_back(gift);
  }
  // Starts at the money count so that the list ends at GiftCounts: 9 gifts with 3 of money leave 6
  // to draw here.
  for (int i = moneyGifts; i < table.GiftCounts; ++i) {
    TreasureBoxGiftStruct gift;
    // CarPointCount is used as a chance, rolled anew for each gift, so the share of car points
    // varies from box to box.
    if (table.CarPointCount > engine::Random::value()) {
      gift.giftType = GiftType::CarPoint;
      gift.carType = WeightedPick(table.m_CarsProbability) + 1;
    } else {
      gift.giftType = GiftType::TechnologyPoint;
      gift.technologyPointType = static_cast<TechnologyPointType>(WeightedPick(table.m_TechnologyPointProbability) + 1);
    }
    list_TreasureBoxGifts.push_back(gift);
  }
}

void TreasureBoxOpenManage::GetTreasureBoxReward() {
  for (const TreasureBoxGiftStruct& gift : list_TreasureBoxGifts) {
    switch (gift.giftType) {
      case GiftType::TechnologyPoint: PlayerPossessData::AddTechnologyPoints(gift.technologyPointType, 1); break;
      case GiftType::CarPoint: PlayerPossessData::AddCarTypePoints(gift.carType, 1); break;
      case GiftType::Money: PlayerPossessData::AddMoneyNum(gift.moneyType, gift.moneyNum); break;
      default:
        engine::Debug::LogError("GetAchievementReward error");
        break;
    }
  }
}

int TreasureBoxOpenManage::GetTreasureBoxPayPrice() { return PayGiftData::priceDiamond; }

// The result runs parallel to gifts, although the exchange goes car by car. Two gifts of one car
// ask for an exchange twice, and the second shows a price only if that exchange succeeds too.
std::vector<int> TreasureBoxOpenManage::ExchangeSurplusCarPoints(const std::vector<TreasureBoxGiftStruct>& gifts) {
  std::vector<int> shown(gifts.size(), 0);
  for (int car = 1; car <= PlayerPossessData::CarTypeCount; ++car) {
    for (size_t i = 0; i < gifts.size(); ++i) {
      const TreasureBoxGiftStruct& gift = gifts[i];
      if (gift.giftType != GiftType::CarPoint || gift.carType != car) continue;
      if (PlayerPossessData::CarPointExchangeDiamond(car)) shown[i] = PlayerPossessData::GetCarPointExchangePrice(car);
    }
  }
  return shown;
}
