/*
 * Checks buying gold packs with diamonds. PurchaseMoney compares the diamond balance with the
 * pack's price, moves both balances in the wallet and tells its listeners what was bought; a
 * refused purchase does none of this.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ProgressFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/ShopManage.h"

using ShopManageTest = ProgressFixture;

namespace {
// Keeps the arguments of each purchase event, so tests can check the amount and pack index as well
// as the number of calls.
struct PurchaseLog {
  std::vector<std::tuple<MoneyType, int, int>> calls;
  void OnPurchase(MoneyType type, int amount, int index) { calls.emplace_back(type, amount, index); }
};
}  // namespace

TEST_F(ShopManageTest, APackNeedsItsWholePriceInDiamonds) {
  // One diamond short of pack 4's price of 500. The wallet alone would stop at 0 when overspent,
  // so the shop itself has to refuse.
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 499);
  PurchaseLog log;
  ShopManage::RegisterOnMoneyPurchaseListener(&log, &PurchaseLog::OnPurchase);
  RaiseCounter money;
  PlayerPossessData::RegisterOnMoneyChangeListener(&money, &RaiseCounter::OnRaise);
  EXPECT_FALSE(ShopManage::PurchaseMoney(MoneyType::Gold, 4));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 499);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 0);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(money.count, 0);

  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 1);
  EXPECT_TRUE(ShopManage::PurchaseMoney(MoneyType::Gold, 4));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 180000);
  ASSERT_EQ(log.calls.size(), 1u);
  EXPECT_EQ(log.calls[0], std::make_tuple(MoneyType::Gold, 180000, 4));
  Restart();
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 180000);
}

TEST_F(ShopManageTest, ThePackIndexIsClampedIntoTheSixPacks) {
  // Exactly enough for both purchases: index 9 becomes pack 6 at 2000 and index 0 becomes pack 1
  // at 50, adding 800000 and then 15000 gold.
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 2050);
  PurchaseLog log;
  ShopManage::RegisterOnMoneyPurchaseListener(&log, &PurchaseLog::OnPurchase);
  EXPECT_TRUE(ShopManage::PurchaseMoney(MoneyType::Gold, 9));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 50);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 800000);
  EXPECT_TRUE(ShopManage::PurchaseMoney(MoneyType::Gold, 0));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 815000);
  ASSERT_EQ(log.calls.size(), 2u);
  // Listeners get the clamped index, not the one passed in.
  EXPECT_EQ(std::get<2>(log.calls[0]), 6);
  EXPECT_EQ(std::get<2>(log.calls[1]), 1);
}

TEST_F(ShopManageTest, OnlyGoldIsSold) {
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 5000);
  EXPECT_FALSE(ShopManage::PurchaseMoney(MoneyType::Diamond, 1));
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 5000);
}

TEST_F(ShopManageTest, BiggerPacksGiveMoreGoldPerDiamond) {
  for (int i = 1; i < ShopManage::PackCount; ++i) {
    // Pack numbers start at 1 but the arrays at 0. The cast avoids integer division, which would
    // drop the fraction and could hide a worse rate; pack 1 gives 15000 / 50 = 300 gold per
    // diamond.
    double previous = double(ShopManage::Gold_Number[i - 1]) / ShopManage::Gold_Price[i - 1];
    double current = double(ShopManage::Gold_Number[i]) / ShopManage::Gold_Price[i];
    EXPECT_GE(current, previous) << "pack " << i + 1;
  }
}
