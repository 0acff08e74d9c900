#pragma once
// The gold shop: six gold packs (index 1..6) bought with diamonds.
#include <array>
#include <utility>

#include "data/GameEnums.h"
#include "engine/core/Event.h"

// (moneyType, moneyNum, moneyIndex) of a completed pack purchase.
using MoneyPurchaseDelegate = engine::Event<MoneyType, int, int>;

class ShopManage {
 public:
  static constexpr int PackCount = 6;
  static constexpr std::array<int, PackCount> Gold_Price = {50, 100, 250, 500, 1000, 2000};  // diamonds
  static constexpr std::array<int, PackCount> Gold_Number = {15000, 31000, 80000, 180000, 380000, 800000};
  static constexpr std::array<int, PackCount> Gold_More = {0, 0, 0, 20, 25, 30};  // bonus percent shown
  static MoneyPurchaseDelegate OnMoneyPurchaseListener;

  // Buys gold pack moneyIndex (clamped into 1..6) with diamonds; false (nothing changed)
  // when the diamonds do not cover the price or moneyType is not Gold.
  static bool PurchaseMoney(MoneyType moneyType, int moneyIndex);
  static void Reset() { OnMoneyPurchaseListener.Clear(); }

  template <class... A>
  static void RegisterOnMoneyPurchaseListener(A&&... listener) {
    OnMoneyPurchaseListener.Register(std::forward<A>(listener)...);
  }
  template <class... A>
  static void UnRegisterOnMoneyPurchaseListener(A&&... listener) {
    OnMoneyPurchaseListener.UnRegister(std::forward<A>(listener)...);
  }
};
