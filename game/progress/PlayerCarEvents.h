#pragma once
// The car shop's success events: a car bought (car id) and a system upgraded (system,
// car id, the grade before the upgrade). The car purchase and upgrade operations raise
// them; the achievements and the analytics listen.
#include <utility>

#include "data/GameEnums.h"
#include "engine/core/Event.h"

struct PlayerCarEvents {
  static inline engine::Event<int> OnSuccessPurchaseCar;
  static inline engine::Event<TechnologyPointType, int, int> OnSuccessLevelUpCar;

  template <class... A> static void RegisterOnSuccessPurchaseCarListener(A&&... a) { OnSuccessPurchaseCar.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterOnSuccessPurchaseCarListener(A&&... a) { OnSuccessPurchaseCar.UnRegister(std::forward<A>(a)...); }
  template <class... A> static void RegisterOnSuccessLevelUpCarListener(A&&... a) { OnSuccessLevelUpCar.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterOnSuccessLevelUpCarListener(A&&... a) { OnSuccessLevelUpCar.UnRegister(std::forward<A>(a)...); }
  static void Reset() {
    OnSuccessPurchaseCar.Clear();
    OnSuccessLevelUpCar.Clear();
  }
};
