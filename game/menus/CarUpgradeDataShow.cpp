/*
 * Shows a car's three upgradeable systems and decides whether each can be upgraded. Build lays out
 * the points label and three rows and keeps references to the widgets; setInfo then reads the car
 * and its points and passes each row's grade and base share to FillRow, which sets bars, texts and
 * button state. The rows, kTypes and the base shares share one order, so an index means the same
 * system in all of them. Nothing here spends points or attaches click handlers, and a row keeps
 * what it last showed until setInfo runs again. showArrowMove only replays a row's arrow.
 */
#include "menus/CarUpgradeDataShow.h"

#include <string>

#include "data/Table_Car.h"
#include "data/Table_UserCar.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/BarGrow.h"
#include "menus/CarDataShow.h"
#include "menus/MenuWidgets.h"
#include "progress/PlayerCarManage.h"
#include "progress/PlayerPossessData.h"
#include "ui/effects/family/Alpha.h"
#include "ui/effects/family/Move.h"

using namespace engine;
using VantorData::Table_Car;

namespace {
// Maps a system to its grade field in the car's row, so that UpgradeStatus and setInfo read grades
// the same way. A type outside the three cases counts as grade 0.
int GradeOf(const VantorData::UserCarStruct& car, TechnologyPointType type) {
  switch (type) {
    case TechnologyPointType::Power: return car.powerGrade;
    case TechnologyPointType::Control: return car.controlGrade;
    case TechnologyPointType::Brake: return car.brakeGrade;
  }
  return 0;
}
// Index s here must name the same system as rows[s] and bases[s] in setInfo, and as the enum value
// minus one in showArrowMove. Reordering one of them alone would show one system's figures in
// another's row.
constexpr TechnologyPointType kTypes[3] = {TechnologyPointType::Power, TechnologyPointType::Control, TechnologyPointType::Brake};
}  // namespace

// Reads the current tables and balances on each call and changes nothing. A car without a user row
// cannot be upgraded, nor can a system already at HIGHEST_GRADE; that test comes first because the
// prices below are looked up for grade g + 1, which must exist.
bool CarUpgradeDataShow::UpgradeStatus(int carID, TechnologyPointType type) {
  const VantorData::UserCarStruct* car = VantorData::Table_UserCar::QueryRow(carID);
  if (!car) return false;
  const int g = GradeOf(*car, type);
  if (g >= PlayerCarManage::HIGHEST_GRADE) return false;
  // Prices are stored under the grade being bought: a system at grade 3 is checked against the
  // entry for grade 4. Technology points are needed whichever currency the rest of the price is
  // in, so a shortage here settles the answer.
  if (PlayerPossessData::GetTechnologyPoints(type) < Table_Car::UpgradePriceTechnologyPoint(carID, g + 1)) return false;
  const int gold = Table_Car::UpgradePriceGoldNum(carID, g + 1);
  if (gold < 0) return PlayerPossessData::GetCarTypePoints(carID) >= Table_Car::UpgradePriceCarPoint(carID, g + 1);
  return PlayerPossessData::GetMoneyNum(MoneyType::Gold) >= gold;
}

void CarUpgradeDataShow::FillRow(SystemRow& row, int carID, TechnologyPointType type, int grade, int baseRate) {
  // BarWidth turns the base share and grade into whole units, and BarGrow takes the result as its
  // target. Both bars use the same length and base share, so the part of the preview that sticks
  // out is exactly the gain of the next grade.
  if (BarGrow* b = row.bar.get()) b->SetTarget(static_cast<float>(CarDataShow::BarWidth(MaxSpriteLength, baseRate, grade)));
  // The preview grade is capped at HIGHEST_GRADE. One grade below the top it shows the top; at the
  // top it equals the current grade, so both bars get the same width and no gain shows.
  const int next = grade + 1 < PlayerCarManage::HIGHEST_GRADE ? grade + 1 : PlayerCarManage::HIGHEST_GRADE;
  if (BarGrow* b = row.nextBar.get()) b->SetTarget(static_cast<float>(CarDataShow::BarWidth(MaxSpriteLength, baseRate, next)));
  const bool top = grade >= PlayerCarManage::HIGHEST_GRADE;
  // Both states are set on each call, since the same row is reused for other cars: the texts and
  // sign hidden for a finished system must come back for one that can still be raised, and the max
  // ribbon must go.
  for (Label* l : {row.need.get(), row.owned.get(), row.price.get()}) {
    if (l) l->gameObject().SetActive(!top);
  }
  if (Sprite* s = row.sign.get()) s->gameObject().SetActive(!top);
  if (GameObject* m = row.max.get()) m->SetActive(top);
  // This is worked out only when the row is filled. After a purchase, or any change in the
  // balances, setInfo has to run again or the button keeps its old state.
  if (Button* b = row.button.get()) b->SetInteractable(UpgradeStatus(carID, type));
  // The top grade has no following entry to price, so the lookups for grade + 1 below must not be
  // reached. The button remains visible, disabled, with the ribbon on it.
  if (top) return;
  const int need = Table_Car::UpgradePriceTechnologyPoint(carID, grade + 1);
  const int owned = PlayerPossessData::GetTechnologyPoints(type);
  if (Label* l = row.need.get()) l->SetText("Need " + std::to_string(need));
  if (Label* l = row.owned.get()) {
    l->SetText("(" + std::to_string(owned) + ")");
    // Red marks a shortage of technology points only. When these suffice but the other part of the
    // price does not, the text stays white and the disabled button is the only sign.
    l->SetColor(owned >= need ? vec4(1.f) : menu_ui::kRed);
  }
  const int gold = Table_Car::UpgradePriceGoldNum(carID, grade + 1);
  const bool byPoints = gold <= 0;
  if (Sprite* s = row.sign.get()) s->SetSpriteName(byPoints ? spriteNameCarPoint : spriteNameGold);
  if (Label* l = row.price.get()) {
    l->SetText("X " + std::to_string(byPoints ? Table_Car::UpgradePriceCarPoint(carID, grade + 1) : gold));
  }
}

void CarUpgradeDataShow::setInfo(int carID) {
  const VantorData::UserCarStruct* car = VantorData::Table_UserCar::QueryRow(carID);
  // The IDs 1 to 8 become indexes 0 to 7 into the eight-entry base share arrays, so the range must
  // be checked before they are read. For an unknown car the panel is left as it was, not cleared.
  if (!car || carID < 1 || carID > 8) return;
  bool isMax = false;
  // This overload also reports through isMax whether the car's points are at their limit, in which
  // case the label shows "Max" and no number.
  const int points = PlayerPossessData::GetCarTypePoints(carID, isMax);
  if (Label* l = labCarPoint.get()) l->SetText(isMax ? "Max" : "X" + std::to_string(points));
  const int i = carID - 1;
  // For car 3 the index is 2 and the shares are 35, 30 and 42 percent, in the order of kTypes.
  const int bases[3] = {CarDataShow::powerBaseShowRate[i], CarDataShow::controlBaseShowRate[i], CarDataShow::brakeBaseShowRate[i]};
  for (int s = 0; s < 3; ++s) FillRow(rows[s], carID, kTypes[s], GradeOf(*car, kTypes[s]), bases[s]);
}

void CarUpgradeDataShow::showArrowMove(TechnologyPointType type) {
  // The enum values of the three systems must run from 1 to 3 in row order: value 2 gives row 1.
  // Other values are logged and ignored, before they can index the array.
  const int s = static_cast<int>(type) - 1;
  if (s < 0 || s > 2) {
    Debug::LogError("showArrowMove technologyPointType");
    return;
  }
  GameObject* arrow = rows[s].arrow.get();
  if (!arrow) return;
  // The arrow starts out inactive from BuildRow. It is put back to its starting point, the same
  // (0, 10) used there, so that a second purchase does not start from wherever the last rise
  // ended.
  arrow->SetActive(true);
  arrow->transform().SetLocalPosition(vec3(0.f, 10.f, 0.f));
  if (auto* move = arrow->GetComponent<SpecialEffectMove>()) move->StartMove();
  if (auto* fade = arrow->GetComponent<SpecialEffectAlpha>()) fade->StartAlphaChange();
}

namespace {
// One system's row: icon and name, the two bars, needed and owned points, the price and
// its button with the "max" ribbon and the rising arrow.
CarUpgradeDataShow::SystemRow BuildRow(Transform& parent, const char* name, const char* caption, const char* icon,
                                       float y, const vec4& color, float length) {
  CarUpgradeDataShow::SystemRow row;
  GameObject& go = UIFactory::Group(parent, name, vec2(0.f, y));
  Sprite& well = UIFactory::Sliced(go.transform(), "Well", "Panel_inner", vec2(0.f), vec2(540.f, 78.f), vec4(1.f), 1);
  well.raycastTarget = false;
  UIFactory::Image(go.transform(), "Icon", icon, vec2(-240.f, 0.f), vec2(34.f), color, 2).raycastTarget = false;
  Label& text = menu_ui::Caption(go.transform(), "Caption", caption, vec2(-215.f, 20.f), 20.f, true);
  text.SetPivot(vec2(0.f, 0.5f));
  text.SetAlignment(TextAlignment::Left);
  Sprite& preview = menu_ui::Bar(go.transform(), "NextBar", vec2(-100.f, -6.f), length, vec4(color.x, color.y, color.z, 0.45f));
  // Bar has just made the child "Fill" that BarFill looks up, so the result is used without a null
  // test. This lookup must stay ahead of the current bar below, which adds a second child with the
  // same name.
  Sprite* previewFill = menu_ui::BarFill(preview);
  previewFill->SetSpriteName("Bar_preview");
  row.nextBar = Ref<BarGrow>(&previewFill->gameObject().AddComponent<BarGrow>());
  // The current bar lies in the same groove at depth 5, above the preview fill at 4. With its
  // pivot at the left end and x at minus half the length (-95 for a length of 190), it starts at
  // zero width and grows to the right.
  Sprite* current = UIFactory::Sliced(preview.transform(), "Fill", "Bar_fill", vec2(-length * 0.5f, 0.f), vec2(0.f, 10.f), color, 5)
                        .gameObject().GetComponent<Sprite>();
  current->SetPivot(vec2(0.f, 0.5f));
  current->raycastTarget = false;
  row.bar = Ref<BarGrow>(&current->gameObject().AddComponent<BarGrow>());
  Label& need = menu_ui::Caption(go.transform(), "labTechnologyPoint", "", vec2(-150.f, -26.f), 14.f, false, menu_ui::kTextDim);
  Label& owned = menu_ui::Caption(go.transform(), "labPossesstechnologicalPoint", "", vec2(-92.f, -26.f), 14.f);
  row.need = Ref<Label>(&need);
  row.owned = Ref<Label>(&owned);
  Button& buy = menu_ui::CaptionButton(go.transform(), "btnUpgrade", "Button_orange", "", vec2(190.f, 0.f), vec2(150.f, 50.f), 20.f);
  Sprite& sign = UIFactory::Image(buy.transform(), "sign", "Money_dollar", vec2(-48.f, 0.f), vec2(26.f), vec4(1.f), 4);
  // The sign, ribbon and arrow lie on top of the button, so they are taken out of raycasts to let
  // the click reach it.
  sign.raycastTarget = false;
  // CaptionButton makes a child named "Label" even for an empty caption, so the lookup succeeds.
  // It has to come before the rename to "infoLab". The text is shifted 14 units right to leave
  // room for the currency sign.
  Transform* price = buy.transform().Find("Label");
  price->gameObject().SetName("infoLab");
  price->SetLocalPosition(vec3(14.f, 1.f, 0.f));
  Sprite& max = UIFactory::Image(buy.transform(), "max", "Mark_max", vec2(0.f), vec2(70.f, 35.f), vec4(1.f), 5);
  max.raycastTarget = false;
  row.button = Ref<Button>(&buy);
  row.sign = Ref<Sprite>(&sign);
  row.price = Ref<Label>(price->gameObject().GetComponent<Label>());
  row.max = Ref<GameObject>(&max.gameObject());
  Sprite& arrow = UIFactory::Image(buy.transform(), "arrow", "Upgrade_arrow", vec2(0.f, 10.f), vec2(32.f, 40.f), vec4(1.f), 6);
  arrow.raycastTarget = false;
  auto& move = arrow.gameObject().AddComponent<SpecialEffectMove>();
  move.moveDirection = vec3(0.f, 1.f, 0.f);
  move.moveTime = 0.8f;
  move.sportSpeed = 50.f;
  auto& fade = arrow.gameObject().AddComponent<SpecialEffectAlpha>();
  fade.fromAlpha = 1.f;
  fade.toAlpha = 0.f;
  fade.speed = 1.25f;
  arrow.gameObject().SetActive(false);
  row.arrow = Ref<GameObject>(&arrow.gameObject());
  return row;
}
}  // namespace

// The component goes on the parent's own object, while the groups become its children. The labels
// start empty and the bars at their built widths, so setInfo must follow before the panel is
// shown. The caller attaches its click handlers through rows[].button.
CarUpgradeDataShow& CarUpgradeDataShow::Build(Transform& parent) {
  auto& show = parent.gameObject().AddComponent<CarUpgradeDataShow>();
  GameObject& points = UIFactory::Group(parent, "CarPoints", vec2(0.f, 138.f));
  UIFactory::Image(points.transform(), "Icon", spriteNameCarPoint, vec2(-24.f, 0.f), vec2(28.f), vec4(1.f), 3).raycastTarget = false;
  Label& label = menu_ui::Caption(points.transform(), "labCarPoint", "", vec2(14.f, 0.f), 20.f, true);
  show.labCarPoint = Ref<Label>(&label);
  show.rows[0] = BuildRow(parent, "Power", "POWER", "Icon_power", 78.f, vec4(1.f, 0.45f, 0.2f, 1.f), show.MaxSpriteLength);
  show.rows[1] = BuildRow(parent, "Control", "CONTROL", "Icon_control", -6.f, vec4(0.3f, 0.85f, 0.45f, 1.f), show.MaxSpriteLength);
  show.rows[2] = BuildRow(parent, "Brake", "BRAKE", "Icon_brake", -90.f, vec4(0.35f, 0.7f, 1.f, 1.f), show.MaxSpriteLength);
  return show;
}
