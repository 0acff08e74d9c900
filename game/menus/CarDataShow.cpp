/*
 * Shows a car's three performance bars and, below them, either what it costs or what the owner can
 * spend on it. Build creates the card, and SetInfo reads the car's row and points and updates the
 * card for that ID. The bars are only given target widths here; the BarGrow on each fill moves
 * them there over the following frames.
 */
#include "menus/CarDataShow.h"

#include <string>

#include "data/Table_Car.h"
#include "data/Table_UserCar.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/BarGrow.h"
#include "menus/MenuWidgets.h"
#include "progress/PlayerPossessData.h"

using namespace engine;

// The base rate is the percentage shown at grade 0, and each grade closes a tenth of the gap to
// 100, so grade 10 fills the bar. With a length of 200, a base of 60 and grade 5: 40 * 5 * 0.1 +
// 60 = 80 percent, or 160. The cast drops any fraction.
int CarDataShow::BarWidth(float maxLength, int baseRate, int grade) {
  return static_cast<int>(maxLength * ((100.f - baseRate) * grade * 0.1f + baseRate) * 0.01f);
}

void CarDataShow::SetInfo(int playerCarID) {
  const VantorData::UserCarStruct* car = VantorData::Table_UserCar::QueryRow(playerCarID);
  // An unknown car leaves the card as it was. The range check also protects the base rate tables,
  // which are indexed by the ID less one.
  if (!car || playerCarID < 1 || playerCarID > 8) return;
  const int i = playerCarID - 1;
  if (auto* b = sprPowerProgress.get()) b->SetTarget(static_cast<float>(BarWidth(MaxSpriteLength, powerBaseShowRate[i], car->powerGrade)));
  if (auto* b = sprControlProgress.get()) b->SetTarget(static_cast<float>(BarWidth(MaxSpriteLength, controlBaseShowRate[i], car->controlGrade)));
  if (auto* b = sprBrakeProgress.get()) b->SetTarget(static_cast<float>(BarWidth(MaxSpriteLength, brakeBaseShowRate[i], car->brakeGrade)));
  const bool bought = car->purchaseState == 1;
  bool isMax = false;
  const int points = PlayerPossessData::GetCarTypePoints(playerCarID, isMax);
  // The purchase pair and the owner's pair occupy the same two places on the card, at -62 and
  // -104, so one pair must be hidden whenever the other shows.
  for (auto* group : {purchaseGold.get(), purchaseCarPoint.get()}) {
    if (group) group->SetActive(!bought);
  }
  for (auto* group : {upgrade.get(), carPoint.get()}) {
    if (group) group->SetActive(bought);
  }
  if (bought) {
    if (Label* l = labCarPointNum.get()) l->SetText(isMax ? "Max" : "X " + std::to_string(points));
    // The purchase groups are hidden for an owned car, so the price fields below keep their old
    // contents.
    return;
  }
  using VantorData::Table_Car;
  if (Sprite* s = spr_MoneyType.get()) {
    // Anything other than gold is shown as diamonds.
    s->SetSpriteName(Table_Car::PurchasePriceMoneyType(playerCarID) == MoneyType::Gold ? "Money_dollar" : "Money_diamond");
  }
  if (Label* l = labPurchaseGoldNum.get()) l->SetText(std::to_string(Table_Car::PurchasePriceMoneyNum(playerCarID)));
  if (Label* l = labPurchaseCarPointNum.get()) {
    // Points held against points needed, such as 12/30.
    l->SetText(isMax ? "Max" : std::to_string(points) + "/" + std::to_string(Table_Car::PurchasePriceCarPoint(playerCarID)));
  }
}

namespace {
// Makes one labelled bar and returns the animator of its fill, which is the handle SetInfo uses to
// set the width.
Ref<BarGrow> StatRow(Transform& parent, const char* name, const char* caption, const char* icon, float y,
                     const vec4& color, float length) {
  GameObject& row = UIFactory::Group(parent, name, vec2(0.f, y));
  UIFactory::Image(row.transform(), "Icon", icon, vec2(-118.f, 0.f), vec2(26.f), color, 2).raycastTarget = false;
  Label& text = menu_ui::Caption(row.transform(), "Caption", caption, vec2(-100.f, 12.f), 16.f, true);
  text.SetPivot(vec2(0.f, 0.5f));
  text.SetAlignment(TextAlignment::Left);
  Sprite& bar = menu_ui::Bar(row.transform(), "Bar", vec2(-12.f, -6.f), length, color);
  Sprite* fill = menu_ui::BarFill(bar);
  // The animator has to sit on the fill and not on the bar, because it resizes the Sprite of its
  // own object.
  auto& grow = fill->gameObject().AddComponent<BarGrow>();
  return Ref<BarGrow>(&grow);
}
}  // namespace

CarDataShow& CarDataShow::Build(Transform& parent) {
  Sprite& card = menu_ui::Card(parent, "CarDataShow", vec2(0.f), vec2(290.f, 250.f));
  card.AnchorPoint(vec2(1.f, 0.5f), vec2(-165.f, 10.f));
  auto& show = card.gameObject().AddComponent<CarDataShow>();
  // The bars are built with the same MaxSpriteLength that SetInfo scales by, so a full grade
  // matches the bar's length.
  show.sprPowerProgress = StatRow(card.transform(), "Power", "POWER", "Icon_power", 88.f, vec4(1.f, 0.45f, 0.2f, 1.f), show.MaxSpriteLength);
  show.sprControlProgress = StatRow(card.transform(), "Control", "CONTROL", "Icon_control", 40.f, vec4(0.3f, 0.85f, 0.45f, 1.f), show.MaxSpriteLength);
  show.sprBrakeProgress = StatRow(card.transform(), "Brake", "BRAKE", "Icon_brake", -8.f, vec4(0.35f, 0.7f, 1.f, 1.f), show.MaxSpriteLength);
  auto group = [&](const char* name, float y) -> GameObject& { return UIFactory::Group(card.transform(), name, vec2(0.f, y)); };
  // Of the four groups only carPoint gets contents here. Code that fills the others must also set
  // the price references, as SetInfo skips those that are unset.
  show.purchaseGold = Ref<GameObject>(&group("purchaseGold", -62.f));
  show.purchaseCarPoint = Ref<GameObject>(&group("purchaseCarPoint", -104.f));
  show.upgrade = Ref<GameObject>(&group("upgrade", -62.f));
  GameObject& points = group("carPoint", -104.f);
  UIFactory::Image(points.transform(), "Icon", "CarPoint", vec2(-40.f, 0.f), vec2(28.f), vec4(1.f), 3).raycastTarget = false;
  show.labCarPointNum = Ref<Label>(&menu_ui::Caption(points.transform(), "labCarPointNum", "", vec2(10.f, 0.f), 20.f, true));
  show.carPoint = Ref<GameObject>(&points);
  return show;
}
