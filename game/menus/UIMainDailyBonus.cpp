/*
 * Builds the daily-bonus popover, which starts hidden, and brings it up to date each time it is
 * shown. The show hook checks the network and today's index, sets the hint from them and refreshes
 * the day cells. Escape and the close button share one path, which hides the popover through the
 * transition control.
 */
#include "menus/UIMainDailyBonus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/DailyBonusSingle.h"
#include "menus/MenuWidgets.h"
#include "menus/UIMain.h"
#include "platform/Platform.h"
#include "progress/DailyBonusManage.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

void UIMainDailyBonus::HelpShowFront() {
  const bool online = Platform::CheckNetworkAccess();
  const bool today = DailyBonusSingle::TodayIndex() != 0;
  // The hint shows when offline or when today's index is 0. A lost network takes priority in the
  // text. With both in order the second text is still set, but its group is inactive.
  if (GameObject* hint = checkNetworkAccess.get()) hint->SetActive(!online || !today);
  if (Label* l = labHint.get()) {
    l->SetText(!online ? "No network: the daily bonus needs the server's time"
                       : "Today's bonus is taken. Come back tomorrow!");
  }
  for (auto& cell : cells) {
    // Refreshed on every opening, since the cells live on while the popover is hidden.
    if (DailyBonusSingle* c = cell.get()) c->Refresh();
  }
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIMainDailyBonus::OnEscape);
}

void UIMainDailyBonus::HelpHideFront() {
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UIMainDailyBonus::OnEscape() { SpecialEffectControl::SetActive(&gameObject(), false); }
void UIMainDailyBonus::OnClickExit(Button&) { OnEscape(); }

UIMainDailyBonus& UIMainDailyBonus::Build(Transform& parent, UIMain& main) {
  GameObject& go = UIFactory::Group(parent, "UIMainDailyBonus", vec2(0.f, 10.f));
  auto& control = go.AddComponent<SpecialEffectControl>();
  auto& pop = go.AddComponent<UIMainDailyBonus>();
  pop.m_uiMain = Ref<UIMain>(&main);
  menu_ui::Card(go.transform(), "Card", vec2(0.f), vec2(640.f, 250.f), "DAILY BONUS");
  for (int day = 1; day <= DailyBonusManage::DailyBonusCount; ++day) {
    // Cells are 88 apart. With seven days, day 1 lies at -264, day 4 at 0 and day 7 at 264, so the
    // row is centred; another count needs a new start value.
    auto& cell = DailyBonusSingle::Build(go.transform(), day, vec2(-264.f + 88.f * (day - 1), -6.f));
    pop.cells.push_back(Ref<DailyBonusSingle>(&cell));
  }
  GameObject& hint = UIFactory::Group(go.transform(), "checkNetworkAccess", vec2(0.f, -92.f));
  UIFactory::Image(hint.transform(), "Icon", "Icon_offline", vec2(-200.f, 0.f), vec2(22.f), menu_ui::kGold, 3).raycastTarget = false;
  pop.labHint = Ref<Label>(&menu_ui::Caption(hint.transform(), "labHint", "", vec2(10.f, 0.f), 15.f, false, menu_ui::kGold));
  pop.checkNetworkAccess = Ref<GameObject>(&hint);
  Button& exit = menu_ui::RoundButton(go.transform(), "btnExit", "Button_close", vec2(300.f, 105.f), 40.f);
  exit.onClick.Register(&pop, &UIMainDailyBonus::OnClickExit);
  pop.btnExit = Ref<Button>(&exit);
  auto& scale = go.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  control.AddEffectObject(go);
  // UIMain reads the active state to tell whether this popover is open, so it has to start
  // inactive.
  go.SetActive(false);
  return pop;
}
