/*
 * Runs the main menu through its transition hooks: showing it puts the player's car on the stage,
 * sets the camera and listens for Escape, and hiding it leads to the car show. The popover buttons
 * only note a request; Update carries it out when the other popover is inactive. The same Update
 * keeps a full-screen button active behind an open popover, so that a click beside it closes it.
 */
#include "menus/UIMain.h"

#include "cameras/CamUICar.h"
#include "cameras/ShowCarControl.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/MenuWidgets.h"
#include "menus/UIMainDailyBonus.h"
#include "menus/UIMainSetting.h"
#include "menus/UIMoreGame.h"
#include "menus/UIShopEntrance.h"
#include "platform/Platform.h"
#include "progress/DailyBonusManage.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

using namespace engine;

// Gives nullptr both when there is no main camera and when that camera has no CamUICar, so callers
// must test the result.
CamUICar* MenuCamera() {
  Camera* camera = Camera::main();
  return camera ? camera->GetComponent<CamUICar>() : nullptr;
}

void UIMain::HelpShowFront() {
  if (ShowCarControl* show = ShowCarControl::Instance()) show->ShowCurrentPlayerCar();
  if (CamUICar* cam = MenuCamera()) cam->EnterMain();
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIMain::OnEscape);
}

void UIMain::HelpShowBack() {
  // A bonus count of -1, a missing network or a reminder already recorded each end the hook here,
  // before anything is opened or recorded.
  if (Platform::GetBonusCount() == -1 || !Platform::CheckNetworkAccess() || DailyBonusManage::IsRemindRewardState) return;
  // Opens the popover directly, not through StartPopover, so no toggle is left pending for Update.
  if (UIMainDailyBonus* daily = m_uiMainDailyBonus.get()) SpecialEffectControl::SetActive(&daily->gameObject(), true);
  DailyBonusManage::RecordRemindRewardState();
}

void UIMain::HelpHideFront() {
  // Stays true until HelpHideBack, so that OnEscape can't open the exit dialog while the menu is
  // on its way out.
  uiHideState = true;
  HidePopovers();
  if (CamUICar* cam = MenuCamera()) cam->EnterCarShowUI();
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UIMain::HelpHideBack() {
  uiHideState = false;
  if (UIControl* control = UIControl::Of(*this)) control->createCarShow();
}

void UIMain::OnEscape() {
  if (uiHideState) return;
  if (UIControl* control = UIControl::Of(*this)) control->createExit();
}

// Only starts hiding the menu; the car show is created later, in HelpHideBack.
void UIMain::OnClickStart(Button&) { SpecialEffectControl::SetActive(&gameObject(), false); }

void UIMain::OnClickSetting(Button&) { StartPopover(UIMainButtonType::Setting); }
void UIMain::OnClickDaily(Button&) { StartPopover(UIMainButtonType::Daily); }
void UIMain::OnClickScreen(Button&) { HidePopovers(); }

void UIMain::OpenSettingsScreen() {
  // The popovers close even when no settings screen is set.
  HidePopovers();
  if (GameObject* screen = settingsScreen.get()) SpecialEffectControl::SetActive(screen, true);
}

// Any type other than Setting gives the daily-bonus popover. The result is nullptr until Build has
// filled in the reference.
GameObject* UIMain::Popover(UIMainButtonType type) const {
  if (type == UIMainButtonType::Setting) return m_uiMainSetting.get() ? &m_uiMainSetting.get()->gameObject() : nullptr;
  return m_uiMainDailyBonus.get() ? &m_uiMainDailyBonus.get()->gameObject() : nullptr;
}

void UIMain::HidePopovers() {
  for (UIMainButtonType type : {UIMainButtonType::Setting, UIMainButtonType::Daily}) {
    GameObject* pop = Popover(type);
    // An inactive popover is skipped, so no hide is started for it.
    if (pop && pop->activeSelf()) SpecialEffectControl::SetActive(pop, false);
  }
}

// The other popover hides first; this one toggles once it has gone (see Update).
void UIMain::StartPopover(UIMainButtonType type) {
  // A later press before Update acts replaces this choice, so the last button pressed wins.
  currentBottonType = type;
  const UIMainButtonType other = type == UIMainButtonType::Setting ? UIMainButtonType::Daily : UIMainButtonType::Setting;
  GameObject* otherPop = Popover(other);
  if (otherPop && otherPop->activeSelf()) SpecialEffectControl::SetActive(otherPop, false);
  // Left to Update even when the other popover is already inactive, so both cases take the same
  // path.
  pendingPopover_ = true;
}

// Example: with Settings open, pressing Daily starts hiding Settings and sets the pending flag.
// Update returns early while Settings is still active, then finds Daily inactive and opens it.
// Pressing Settings instead finds Daily inactive, so Settings itself is toggled and closes.
void UIMain::Update() {
  if (GameObject* screen = btnScreen.get() ? &btnScreen.get()->gameObject() : nullptr) {
    const GameObject* a = Popover(UIMainButtonType::Setting);
    const GameObject* b = Popover(UIMainButtonType::Daily);
    // Active only while a popover is; otherwise the full-screen button would take clicks on an
    // idle menu.
    screen->SetActive((a && a->activeSelf()) || (b && b->activeSelf()));
  }
  if (!pendingPopover_) return;
  const UIMainButtonType other =
      currentBottonType == UIMainButtonType::Setting ? UIMainButtonType::Daily : UIMainButtonType::Setting;
  GameObject* otherPop = Popover(other);
  if (otherPop && otherPop->activeSelf()) return;
  // Cleared before the toggle so that one press toggles once, not on each frame.
  pendingPopover_ = false;
  GameObject* pop = Popover(currentBottonType);
  if (pop) SpecialEffectControl::SetActive(pop, !pop->activeSelf());
}

namespace {
void BuildTitle(Transform& parent) {
  GameObject& title = UIFactory::Group(parent, "Title");
  Sprite& emblem = UIFactory::Image(title.transform(), "Logo", "Logo_emblem", vec2(0.f), vec2(64.f), vec4(1.f), 2);
  emblem.AnchorPoint(vec2(0.f, 1.f), vec2(52.f, -50.f));
  emblem.raycastTarget = false;
  // A child of the emblem, so the title and tag line follow its top-left anchor.
  Label& name = menu_ui::Caption(emblem.transform(), "Name", "VANTOR DRIVE", vec2(42.f, 6.f), 44.f, true);
  // With the pivot at the left edge the text grows to the right, and its start stays put whatever
  // its length.
  name.SetPivot(vec2(0.f, 0.5f));
  name.SetAlignment(TextAlignment::Left);
  Label& line = menu_ui::Caption(emblem.transform(), "Tag", "Own the road. Own the garage.", vec2(44.f, -22.f), 15.f,
                                 false, menu_ui::kTextDim);
  line.SetPivot(vec2(0.f, 0.5f));
  line.SetAlignment(TextAlignment::Left);
}
}  // namespace

UIMain& UIMain::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UIMain", 10);
  auto& main = go.AddComponent<UIMain>();
  // The low depth of -4 keeps it behind the menu's other widgets, which then get their clicks
  // first.
  Sprite& screen = UIFactory::Image(go.transform(), "btnScreen", "NULL", vec2(0.f), vec2(100.f), vec4(1.f), -4);
  screen.AnchorStretch(vec2(0.f), vec2(1.f));
  Button& screenButton = screen.gameObject().AddComponent<Button>();
  // Keeps this invisible helper out of button navigation.
  screenButton.navigable = false;
  screenButton.onClick.Register(&main, &UIMain::OnClickScreen);
  main.btnScreen = Ref<Button>(&screenButton);
  screen.gameObject().SetActive(false);
  BuildTitle(go.transform());
  UIShopEntrance::Build(go.transform(), control);
  Button& start = menu_ui::IconButton(go.transform(), "btnStart", "Button_green", "Icon_play", vec2(0.f), vec2(210.f, 84.f));
  start.GetComponent<Sprite>()->AnchorPoint(vec2(1.f, 0.f), vec2(-130.f, 66.f));
  start.transform().Find("Icon")->SetLocalPosition(vec3(-62.f, 0.f, 0.f));
  menu_ui::Caption(start.transform(), "Label", "START", vec2(18.f, 2.f), 40.f, true);
  start.onClick.Register(&main, &UIMain::OnClickStart);
  main.btnStart = Ref<Button>(&start);
  GameObject& corner = UIFactory::Group(go.transform(), "Buttons");
  auto corner_button = [&](const char* name, const char* icon, const char* caption, float x) -> Button& {
    // The x offsets 62, 156 and 250 are 94 apart and a button is 84 wide, which leaves gaps of 10.
    Button& b = menu_ui::IconButton(corner.transform(), name, "Button_blue", icon, vec2(0.f), vec2(84.f, 72.f), caption);
    b.GetComponent<Sprite>()->AnchorPoint(vec2(0.f, 0.f), vec2(x, 66.f));  // level with Start
    return b;
  };
  Button& setting = corner_button("btnSetting", "Icon_settings", "SETTINGS", 62.f);
  Button& daily = corner_button("btnDaily", "Icon_calendar", "DAILY", 156.f);
  Button& more = corner_button("btnMoreGames", "Icon_moregames", "MORE GAMES", 250.f);
  setting.onClick.Register(&main, &UIMain::OnClickSetting);
  daily.onClick.Register(&main, &UIMain::OnClickDaily);
  // No handler of this class is registered for this button; it gets its own component instead.
  more.gameObject().AddComponent<UIMoreGame>();
  main.btnSetting = Ref<Button>(&setting);
  main.btnDaily = Ref<Button>(&daily);
  main.btnMoreGames = Ref<Button>(&more);
  main.m_uiMainSetting = Ref<UIMainSetting>(&UIMainSetting::Build(go.transform(), main));
  main.m_uiMainDailyBonus = Ref<UIMainDailyBonus>(&UIMainDailyBonus::Build(go.transform(), main));
  control.uiMain = UIControl::Screen(&go);
  // Starts inactive, so the menu appears only when it is shown through its transition.
  go.SetActive(false);
  return main;
}
