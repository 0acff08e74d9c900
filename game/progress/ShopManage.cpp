#include "progress/ShopManage.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/PlayerPossessData.h"

MoneyPurchaseDelegate ShopManage::OnMoneyPurchaseListener;

bool ShopManage::PurchaseMoney(MoneyType moneyType, int moneyIndex) {
  if (moneyType != MoneyType::Gold) {
    engine::Debug::LogWarning("ShopManage PurchaseMoney: only gold packs are sold, money type " +
                              std::to_string(static_cast<int>(moneyType)) + " refused");
    return false;
  }
  moneyIndex = std::clamp(moneyIndex, 1, PackCount);
  const int price = Gold_Price[moneyIndex - 1];
  const int amount = Gold_Number[moneyIndex - 1];
  if (PlayerPossessData::GetMoneyNum(MoneyType::Diamond) < price) return false;
  {
    // Diamonds out and gold in are saved together.
    engine::PlayerPrefs::Transaction transaction;
    PlayerPossessData::ReduceMoneyNum(MoneyType::Diamond, price);
    PlayerPossessData::AddMoneyNum(MoneyType::Gold, amount);
  }
  OnMoneyPurchaseListener.Raise(MoneyType::Gold, amount, moneyIndex);
  return true;
}
