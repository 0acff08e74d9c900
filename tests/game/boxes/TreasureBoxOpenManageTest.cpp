/*
 * Draws treasure box gifts from the Green, Yellow and Red tables and checks their number, order,
 * chances and payout. A draw fills one static list in TreasureBoxOpenManage, which the tests read
 * back through GetListTreasureBoxGifts, so a test must read the list before the next draw replaces
 * it. Opening or buying a box also credits PlayerPossessData, and the payout tests compare those
 * balances with the list. The last two tests cover the exchange of surplus car points for diamonds
 * and the weighted pick.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "boxes/TreasureBoxManage.h"
#include "boxes/GreenGiftData.h"
#include "boxes/RedGiftData.h"
#include "boxes/YellowGiftData.h"
#include "boxes/TreasureBoxOpenManage.h"
#include "engine/core/Random.h"
#include "support/RewardsFixture.h"

using G = TreasureBoxGrade;
using Gifts = std::vector<TreasureBoxGiftStruct>;

namespace {
class TreasureBoxOpenManageTest : public vtest::RewardsTest {};

// Finds the first gift that is not money and requires that no money follows it. Money, Money,
// CarPoint passes and Money, CarPoint, Money fails. An empty list or one holding only money
// passes, because the range left to search is empty.
bool MoneyFirst(const Gifts& gifts) {
  auto firstOther = std::find_if(gifts.begin(), gifts.end(), [](const auto& g) { return g.giftType != GiftType::Money; });
  return std::none_of(firstOther, gifts.end(), [](const auto& g) { return g.giftType == GiftType::Money; });
}

TEST_F(TreasureBoxOpenManageTest, EachGradeHoldsItsGiftCountWithTheMoneyGiftsFirst) {
  const std::tuple<G, const TreasureBoxGiftTable*, size_t> grades[] = {
      {G::Green, &GreenGiftData::Table(), 5}, {G::Yellow, &YellowGiftData::Table(), 9}, {G::Red, &RedGiftData::Table(), 12}};
  for (auto [grade, table, count] : grades) {
    for (int i = 0; i < 500; ++i) {
      // The size check below holds on every pass only if each call replaces the previous gifts
      // instead of adding to them.
      TreasureBoxOpenManage::SetListTreasureBoxGifts(*table);
      const Gifts& gifts = TreasureBoxOpenManage::GetListTreasureBoxGifts();
      ASSERT_EQ(gifts.size(), count);
      ASSERT_TRUE(MoneyFirst(gifts));
      const auto money = std::count_if(gifts.begin(), gifts.end(), [](const auto& g) { return g.giftType == GiftType::Money; });
      // A Green box holds one or two money gifts, a Yellow or Red box two or three. The remaining
      // places go to other gift types.
      ASSERT_GE(money, grade == G::Green ? 1 : 2);
      ASSERT_LE(money, grade == G::Green ? 2 : 3);
      for (const auto& g : gifts) {
        if (g.giftType == GiftType::CarPoint) {
          ASSERT_TRUE(g.carType >= 1 && g.carType <= 8);
        }
      }
    }
  }
  // The list still holds the twelve gifts of the last Red draw here, so a size of 3 also shows
  // that the paid box starts from an empty list.
  TreasureBoxOpenManage::OpenTreasureBoxPay();
  EXPECT_EQ(TreasureBoxOpenManage::GetListTreasureBoxGifts().size(), 3u);
}

// Seeded draws over many boxes; each tolerance is about four standard deviations.
TEST_F(TreasureBoxOpenManageTest, OverManyBoxesTheDrawFollowsTheTablesChances) {
  engine::Random::InitState(2024);
  constexpr int kBoxes = 20000;
  int greenMoney = 0;
  for (int i = 0; i < kBoxes; ++i) {
    TreasureBoxOpenManage::SetListTreasureBoxGifts(GreenGiftData::Table());
    for (const auto& g : TreasureBoxOpenManage::GetListTreasureBoxGifts()) greenMoney += g.giftType == GiftType::Money;
  }
  // One or two money gifts with equal chance average 1.5. The spread of a single box is 0.5, so
  // over 20000 boxes the mean strays by about 0.0035, and four times that is 0.014.
  EXPECT_NEAR(greenMoney / double(kBoxes), 1.5, 0.015);

  int points = 0, carPoints = 0, money = 0, diamonds = 0;
  // Car types run from 1 to 8 and index the array directly, so slot 0 stays unused.
  std::array<int, 9> perCar{};
  for (int i = 0; i < kBoxes; ++i) {
    TreasureBoxOpenManage::SetListTreasureBoxGifts(RedGiftData::Table());
    for (const auto& g : TreasureBoxOpenManage::GetListTreasureBoxGifts()) {
      if (g.giftType == GiftType::Money) {
        ++money;
        if (g.moneyType == MoneyType::Diamond) {
          ++diamonds;
          EXPECT_EQ(g.moneyNum, 120);
        }
        // Money must not reach the counter below: the 0.7 share of car points is measured among
        // the gifts that are not money.
        continue;
      }
      ++points;
      if (g.giftType == GiftType::CarPoint) {
        ++carPoints;
        ++perCar[g.carType];
      }
    }
  }
  EXPECT_NEAR(carPoints / double(points), 0.7, 0.006);
  // The shares per car are taken from the car points alone, not from all gifts.
  EXPECT_NEAR(perCar[7] / double(carPoints), 0.15, 0.006);
  EXPECT_NEAR(perCar[8] / double(carPoints), 0.15, 0.006);
  EXPECT_NEAR(perCar[1] / double(carPoints), 0.10, 0.005);
  EXPECT_NEAR(diamonds / double(money), 0.10, 0.005);
}

TEST_F(TreasureBoxOpenManageTest, PayoutCreditsEveryGiftOnce) {
  // The balances have to start at zero, since the totals below are compared with the gifts of this
  // one box.
  PlayerPossessData::Init();
  TreasureBoxOpenManage::OpenTreasureBox(G::Red);
  int gold = 0, diamonds = 0;
  std::array<int, 9> cars{};
  std::array<int, 4> tech{};
  for (const auto& g : TreasureBoxOpenManage::GetListTreasureBoxGifts()) {
    // The conditional yields the variable itself, so the sum goes straight into either gold or
    // diamonds.
    if (g.giftType == GiftType::Money) (g.moneyType == MoneyType::Gold ? gold : diamonds) += g.moneyNum;
    if (g.giftType == GiftType::CarPoint) ++cars[g.carType];
    if (g.giftType == GiftType::TechnologyPoint) ++tech[static_cast<int>(g.technologyPointType)];
  }
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), gold);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), diamonds);
  // Each car point gift is worth one point, so the number of gifts for a car equals its credited
  // points.
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(PlayerPossessData::GetCarTypePoints(c), cars[c]);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Power), tech[1]);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Brake), tech[3]);
}

TEST_F(TreasureBoxOpenManageTest, ThePaidBoxNeedsFiftyDiamondsAndPaysThreeCarPoints) {
  // One diamond short of the price of 50: the purchase must fail without touching the balance or
  // drawing gifts.
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 49);
  EXPECT_FALSE(TreasureBoxManage::BuyPayTreasureBox());
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 49);
  EXPECT_TRUE(TreasureBoxOpenManage::GetListTreasureBoxGifts().empty());

  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 1);
  EXPECT_TRUE(TreasureBoxManage::BuyPayTreasureBox());
  // 49 + 1 = 50 diamonds pay the price exactly and leave nothing.
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
  int total = 0;
  for (int c = 1; c <= 8; ++c) total += PlayerPossessData::GetCarTypePoints(c);
  EXPECT_EQ(total, 3);
  for (const auto& g : TreasureBoxOpenManage::GetListTreasureBoxGifts()) EXPECT_EQ(g.giftType, GiftType::CarPoint);
}

TEST_F(TreasureBoxOpenManageTest, SurplusCarPointsOfAFullCarTurnIntoDiamondsPerGiftOfThatCar) {
  // A draw that paid car 1 twice and car 2 once, onto 7 points of car 1 (maximum 8).
  PlayerPossessData::AddCarTypePoints(1, 7);
  PlayerPossessData::AddCarTypePoints(2, 3);
  TreasureBoxGiftStruct car1;
  car1.giftType = GiftType::CarPoint;
  car1.carType = 1;
  TreasureBoxGiftStruct car2 = car1;
  car2.carType = 2;
  TreasureBoxGiftStruct gold;
  gold.moneyNum = 300;
  // The points are credited before the exchange, as a real payout does it, because the exchange
  // works on the stored totals: 7 + 2 = 9 for car 1.
  PlayerPossessData::AddCarTypePoints(1, 2);
  PlayerPossessData::AddCarTypePoints(2, 1);
  ASSERT_EQ(PlayerPossessData::GetCarTypePoints(1), 9);

  // The result has one entry per gift in the order passed in, and 0 marks a gift that is shown
  // unchanged.
  const std::vector<int> shown = TreasureBoxOpenManage::ExchangeSurplusCarPoints({gold, car1, car2, car1});
  // 9 points of car 1: the first gift of car 1 exchanges 8 of them for 8 x 3 diamonds,
  // the second finds 1 point left and stays a car point; car 2 is far from full.
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 0, 0}));
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(1), 1);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 24);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(2), 4);
}

TEST_F(TreasureBoxOpenManageTest, TheWeightedPickResolvesEveryDrawToAValidEntry) {
  const std::array<float, 3> chances = {0.2f, 0.3f, 0.5f};
  std::array<int, 3> hits{};
  for (int i = 0; i < 30000; ++i) ++hits[TreasureBoxOpenManage::WeightedPick(chances)];
  EXPECT_NEAR(hits[0] / 30000.0, 0.2, 0.01);
  EXPECT_NEAR(hits[2] / 30000.0, 0.5, 0.012);
  const std::array<float, 2> shortOfOne = {0.f, 0.f};  // a draw can match no entry
  // With no chance to match, the pick falls back to the last index, so the result can still be
  // used as an array index.
  EXPECT_EQ(TreasureBoxOpenManage::WeightedPick(shortOfOne), 1);
}

}  // namespace
