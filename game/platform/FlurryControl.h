#pragma once
// Turns the game's events into analytics records. Lives for the whole process in the
// first scene; Ensure() creates it where no scene carries one (headless runs).
#include <array>
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/Event.h"
#include "engine/math/Mathf.h"
#include "frame/Singleton.h"

class FlurryControl : public SingletonDontDestroy<FlurryControl> {
 public:
  static constexpr const char* kCanBuyCarAgainKey = "Efficiency_Can_Buy_Car_Again";
  static constexpr const char* kBuyCarAgainKey = "Efficiency_Buy_Car_Again";

  int useTrailerCount = 0;  // trailer uses in the running mini-game

  static FlurryControl* Ensure();

  // Hooks for screens built elsewhere: the tutorial's step completion (step number
  // 1..12) and the main menu's more-games button.
  static void OnCompleteTutorial(int step);
  static void OnMoreGameClick();

 protected:
  void InitAwake() override;
  void OnDestroyInstance() override;

 private:
  void BindPlatform();
  void OnGetTreasureBox(TreasureBoxGrade grade, engine::vec3 position, int group);
  void OnOpenTreasureBox(TreasureBoxGrade grade);
  void OnDrawDailyGift(int position);
  void OnSmallGameEnter(SmallGameType type, int level);
  void OnSmallGameStart(SmallGameType type, int level);
  void OnSmallGameComplete(SmallGameType type, int level);
  void OnUseTrailer() { ++useTrailerCount; }
  void OnMoneyPurchase(MoneyType moneyType, int moneyNum, int moneyIndex);
  void OnPurchaseCar(int carID);
  void OnLevelUpCar(TechnologyPointType technologyPointType, int carID, int grade);
  void OnGetDailyBonus(int day);
  void OnFullScreenClosed();
  void OnAdmobFullScreenClosed();
  void OnRewardVideo();
  void CheckCanBuyCarAgain();
  void SubscribeToTheGame();

  std::vector<engine::Subscription> subscriptions_;
  std::array<engine::Subscription, 2> canBuyCarAgain_;  // until the first car becomes affordable
};
