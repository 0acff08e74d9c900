/*
 * Runs the paint screen around two colours: the one recorded for the player's car, and the last
 * unlocked one, kept in unlockPaintColorID. Picking a cell records the colour at once, with a flag
 * for whether it is unlocked. Leaving checks the recorded colour: an unlocked one closes the
 * screen, while a locked one first goes through the colour dialog or straight back to the kept
 * colour.
 */
#include "menus/UILookCar.h"

#include <string>

#include "data/Table_UserCar.h"
#include "data/Table_UserCarColor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameData.h"
#include "menus/MenuWidgets.h"
#include "menus/ScrollViewCarColor.h"
#include "progress/PlayerCarManage.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

using namespace engine;

namespace {
// Reads the table afresh on each call, so it follows what OnClickColorSingle recorded. Without a
// row for the car it falls back to colour 1.
int CurrentColor() {
  const VantorData::UserCarStruct* car = VantorData::Table_UserCar::QueryRow(GameData::playerCarID);
  return car ? car->carPaintColorID : 1;
}
}  // namespace

void UILookCar::HelpShowFront() {
  // Sets the colour to return to before any cell is picked; a value left from another car would
  // otherwise be used.
  unlockPaintColorID = CurrentColor();
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UILookCar::OnEscape);
}

void UILookCar::HelpHideFront() {
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UILookCar::HelpHideBack() {
  if (UIControl* control = UIControl::Of(*this)) control->createCarShow();
}

void UILookCar::OnEscape() {
  const int carID = GameData::playerCarID;
  if (!VantorData::Table_UserCarColor::GetCarColorUnlockState(carID, CurrentColor())) {
    UIControl* control = UIControl::Of(*this);
    // With the dialog present the screen stays open, and OnClickColorUnlock finishes the job.
    if (control && control->uiColorUnlock.get()) {
      control->createColorUnlock();
      return;
    }
    // Without a dialog, leaving counts as a refusal: the kept colour is recorded again and the
    // screen closes.
    OnClickColorUnlock(false);
    return;
  }
  SpecialEffectControl::SetActive(&gameObject(), false);
}

void UILookCar::OnClickColorSingle(int paintColorID) {
  const int carID = GameData::playerCarID;
  const bool unlocked = VantorData::Table_UserCarColor::GetCarColorUnlockState(carID, paintColorID);
  // Only unlocked picks move the fallback. Pick unlocked 2, then locked 5: this stays 2, so a
  // refusal records 2 again.
  if (unlocked) unlockPaintColorID = paintColorID;
  VantorData::Table_UserCar::RecordPaintColorID(carID, paintColorID, unlocked);
  if (Label* l = labColor.get()) {
    l->SetText(unlocked ? "Colour " + std::to_string(paintColorID)
                        : "Locked colour: " + std::to_string(PlayerCarManage::UNLOCKGLODNUM) + " gold to unlock");
  }
}

void UILookCar::OnClickColorUnlock(bool unlocked) {
  const int carID = GameData::playerCarID;
  VantorData::Table_UserCar::RecordPaintColorID(carID, unlocked ? CurrentColor() : unlockPaintColorID, true);
  SpecialEffectControl::SetActive(&gameObject(), false);
}

UILookCar& UILookCar::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UILookCar", 10);
  auto& look = go.AddComponent<UILookCar>();
  Button& back = menu_ui::RoundButton(go.transform(), "btnBack", "Button_back", vec2(0.f), 48.f);
  back.GetComponent<Sprite>()->AnchorPoint(vec2(0.f, 1.f), vec2(40.f, -36.f));
  back.onClick.Register(&look, &UILookCar::OnClickBack);
  look.btnBack = Ref<Button>(&back);
  Sprite& top = UIFactory::Image(go.transform(), "Top", "NULL", vec2(0.f), vec2(4.f), vec4(1.f), 0);
  top.raycastTarget = false;
  top.AnchorPoint(vec2(0.5f, 1.f), vec2(0.f, -36.f));
  menu_ui::Caption(top.transform(), "Title", "PAINT SHOP", vec2(0.f), 36.f, true);
  menu_ui::Caption(top.transform(), "Hint", "Drag to turn the car", vec2(0.f, -30.f), 15.f, false, menu_ui::kTextDim);
  Sprite& strip = UIFactory::Sliced(go.transform(), "ColorStrip", "Panel_bg", vec2(0.f), vec2(760.f, 96.f), vec4(1.f), 1);
  strip.AnchorPoint(vec2(0.5f, 0.f), vec2(0.f, 62.f));
  look.labColor = Ref<Label>(&menu_ui::Caption(strip.transform(), "labColor", "", vec2(0.f, 62.f), 17.f, true, menu_ui::kGold));
  GameObject& list = UIFactory::Group(strip.transform(), "m_scrollViewCarColor", vec2(0.f, -4.f));
  auto& colors = list.AddComponent<ScrollViewCarColor>();
  // The list gets a reference back to this screen, and the screen one to the list.
  colors.m_uiLookCar = Ref<UILookCar>(&look);
  look.m_scrollViewCarColor = Ref<ScrollViewCarColor>(&colors);
  control.uiLookCar = UIControl::Screen(&go);
  go.SetActive(false);
  return look;
}
