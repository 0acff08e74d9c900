/*
 * Sells gold packs for diamonds and offers the same purchase to scripts. A purchase clamps the
 * pack index, checks the diamonds, changes both balances inside one PlayerPrefs transaction and
 * then raises the purchase event. The reset hook and the script command are registered by static
 * initialisers, before any purchase can run.
 */
#include "progress/ShopManage.h"

#include <algorithm>
#include <string>

#include "data/DataReader.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "progress/PlayerPossessData.h"

MoneyPurchaseDelegate ShopManage::OnMoneyPurchaseListener;

namespace {
const GameResetRegistration g_reset(GameStartupStep::ShopManage, &ShopManage::Reset);
// "buy-gold-pack N": buys gold pack N with diamonds and prints whether it was bought.
bool RegisterShopScript() {
  engine::ScriptRunner::RegisterCommand(
      "buy-gold-pack", "buy-gold-pack N",
      [](const engine::ScriptRunner::Args& a, engine::ScriptRunner& r, std::string& e) {
        int index = 0;
        // The comma expression stores the usage text in e and then returns false.
        if (a.size() != 1 || !DataReader::ParseInt(a[0], index)) return e = "usage: buy-gold-pack N", false;
        r.Print("buy-gold-pack", ShopManage::PurchaseMoney(MoneyType::Gold, index));
        return true;
      });
  return true;
}
const bool shopScript = RegisterShopScript();
}  // namespace

bool ShopManage::PurchaseMoney(MoneyType moneyType, int moneyIndex) {
  if (moneyType != MoneyType::Gold) {
    engine::Debug::LogWarning("ShopManage PurchaseMoney: only gold packs are sold, money type " +
                              std::to_string(static_cast<int>(moneyType)) + " refused");
    return false;
  }
  // Index 0 buys pack 1 and index 9 buys pack 6, so both table lookups stay in range.
  moneyIndex = std::clamp(moneyIndex, 1, PackCount);
  const int price = Gold_Price[moneyIndex - 1];
  const int amount = Gold_Number[moneyIndex - 1];
  // This must come first: the wallet stops at 0 instead of refusing, so a short balance would
  // still receive the gold.
  if (PlayerPossessData::GetMoneyNum(MoneyType::Diamond) < price) return false;
  {
    // Diamonds out and gold in are saved together.
    engine::PlayerPrefs::Transaction transaction;
    PlayerPossessData::ReduceMoneyNum(MoneyType::Diamond, price);
    PlayerPossessData::AddMoneyNum(MoneyType::Gold, amount);
  }
  // Raised after the transaction's scope has closed, with the clamped index, so listeners see both
  // new balances.
  OnMoneyPurchaseListener.Raise(MoneyType::Gold, amount, moneyIndex);
  return true;
}
