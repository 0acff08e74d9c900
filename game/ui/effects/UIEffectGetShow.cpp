/*
 * Fills the reward display from an achievement, an amount of money or a daily bonus. Each
 * SetInfoOf call chooses the fields that belong to the gift type, has Pick turn a 1-based number
 * into a sprite name, and passes the name and the amount to Show, which writes them to the
 * widgets. None of these calls makes the display visible; HelpShowBack switches it off.
 */
#include "ui/effects/UIEffectGetShow.h"

#include "data/AchievementStruct.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progress/DailyBonusStruct.h"
#include "ui/effects/transitions/TransitionControl.h"

// Entry k is the icon of car k + 1. A ninth car needs the array size changed here and in the
// class.
const std::array<std::string, 8> UIEffectGetShow::strCarPointsSpriteNames{
    "Achiev_car01", "Achiev_car02", "Achiev_car03", "Achiev_car04",
    "Achiev_car05", "Achiev_car06", "Achiev_car07", "Achiev_car08"};

namespace {
// The name at a 1-based index, or "" (with a log line) outside the table.
template <size_t N>
std::string Pick(const std::array<std::string, N>& names, int oneBased, const char* what) {
  // Car 8 gives the last name, Achiev_car08; 0 and 9 both fall through to the warning and the
  // empty name.
  if (oneBased >= 1 && oneBased <= static_cast<int>(N)) return names[static_cast<size_t>(oneBased - 1)];
  engine::Debug::LogWarning(std::string("UIEffectGetShow: no icon for ") + what + " " + std::to_string(oneBased));
  return "";
}
}  // namespace

void UIEffectGetShow::Show(const std::string& sprite, const std::string& amount) {
  if (engine::Label* label = labNumber.get()) label->SetText("+ X " + amount);
  // An empty name leaves the previous icon in place, although the amount above has already been
  // replaced.
  if (engine::Sprite* sign = sprSign.get(); sign && !sprite.empty()) {
    sign->SetSpriteName(sprite);
    sign->MakePixelPerfect();
  }
}

void UIEffectGetShow::SetInfoOfAchievement(const AchievementStruct& a) {
  switch (a.giftType) {
    case GiftType::Money:
      // The enum's number serves as the 1-based index, so the values of MoneyType and the order of
      // strMoneySpriteNames have to be changed together. The same holds for the technology points
      // below.
      Show(Pick(strMoneySpriteNames, static_cast<int>(a.moneyType), "money type"), std::to_string(a.moneyNum));
      return;
    case GiftType::CarPoint:
      Show(Pick(strCarPointsSpriteNames, a.carType, "car"), std::to_string(a.carTypePoints));
      return;
    case GiftType::TechnologyPoint:
      Show(Pick(strTechnologyPointsSpriteNames, static_cast<int>(a.technologyPointType), "technology"),
           std::to_string(a.technologyPoints));
      return;
  }
  // Reached when giftType is none of the three: the label then reads "+ X " without an amount and
  // the icon stays as it was.
  Show("", "");
}

// Also serves the money case of SetInfoOfDailyBonus; an amount of 500 reads "+ X 500".
void UIEffectGetShow::SetInfoOfMoney(MoneyType moneyType, int moneyNum) {
  Show(Pick(strMoneySpriteNames, static_cast<int>(moneyType), "money type"), std::to_string(moneyNum));
}

void UIEffectGetShow::SetInfoOfDailyBonus(const DailyBonusStruct& b) {
  // There is no fallback after this switch: another gift type leaves both icon and text untouched,
  // whereas SetInfoOfAchievement blanks the amount.
  switch (b.giftType) {
    case GiftType::Money: SetInfoOfMoney(b.moneyType, b.moneyNum); return;
    case GiftType::CarPoint:
      Show(Pick(strCarPointsSpriteNames, b.carPointType, "car"), std::to_string(b.carPointNum));
      return;
    case GiftType::TechnologyPoint:
      Show(Pick(strTechnologyPointsSpriteNames, static_cast<int>(b.technologyPointType), "technology"),
           std::to_string(b.technologyPointNum));
      return;
  }
}

void UIEffectGetShow::HelpShowBack() { SpecialEffectControl::SetActive(&gameObject(), false); }
