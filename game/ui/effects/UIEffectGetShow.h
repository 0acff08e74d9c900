#pragma once
// The "get" display after a reward: an icon and "+ X " with the amount. Fill it with one of
// the SetInfoOf... calls, then show it; it hides itself as soon as its show has finished.
#include <array>
#include <string>

#include "data/GameEnums.h"
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
struct AchievementStruct;
struct DailyBonusStruct;

class UIEffectGetShow : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Sprite> sprSign;
  engine::Ref<engine::Label> labNumber;

  static inline const std::array<std::string, 2> strMoneySpriteNames{"Money_dollar", "Money_diamond"};
  static const std::array<std::string, 8> strCarPointsSpriteNames;
  static inline const std::array<std::string, 3> strTechnologyPointsSpriteNames{"Achiev_Power", "Achiev_Control",
                                                                               "Achiev_Brake"};

  void SetInfoOfAchievement(const AchievementStruct& dataAchievement);
  void SetInfoOfMoney(MoneyType moneyType, int moneyNum);
  void SetInfoOfDailyBonus(const DailyBonusStruct& dailyBonusStruct);

  void HelpShowBack() override;

 private:
  void Show(const std::string& sprite, const std::string& amount);
};
