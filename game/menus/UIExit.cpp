/*
 * Shows the quit question as two halves that slide in from above and below, leaving a gap that
 * depends on whether an ad is ready. The end positions are computed at each showing, while Build
 * fixes only the starting ones. Back and Escape share one path that also removes the ad;
 * confirming closes the platform bridge and ends the application without hiding the dialog.
 */
#include "menus/UIExit.h"

#include "engine/app/App.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"
#include "menus/MenuWidgets.h"
#include "platform/Platform.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/PositionTransition.h"

using namespace engine;

void UIExit::HelpShowFront() {
  // Wider apart when a small full-screen ad will show between the halves.
  const UIRoot* root = UIRoot::Of(*this);
  // Half the interface height, or 240 if no UIRoot is found. For a height of 480 the halves stop
  // at 180 above and below the centre with an ad ready, and at 40 without one. The readiness must
  // be asked before the ad is requested below, since the layout depends on the answer.
  const float h = root ? root->size().y * 0.5f : 240.f;
  const float spread = Platform::IsFullScreenSmallReady() ? 0.75f * h : h / 6.f;
  if (auto* up = uiSpecialEffectPositionUp.get()) up->toPosition = vec3(0.f, spread, 0.f);
  if (auto* down = uiSpecialEffectPositionDown.get()) down->toPosition = vec3(0.f, -spread, 0.f);
  if (GameObject* o = other.get()) o->SetActive(true);
  Platform::ShowFullScreenExitSmall();
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIExit::OnEscape);
}

void UIExit::HelpHideFront() {
  if (GameObject* o = other.get()) o->SetActive(false);
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UIExit::OnEscape() {
  // The ad was requested by HelpShowFront and has to be taken down with the dialog. Hiding the
  // screen by another route would leave this call out, which is why the Back button also comes
  // through here.
  Platform::HideFullScreenSmall();
  SpecialEffectControl::SetActive(&gameObject(), false);
}

void UIExit::OnClickBack(Button&) { OnEscape(); }

// Every change of progress is on disk the moment it is made, so quitting only closes the
// bridge and the window.
void UIExit::OnClickConfirm(Button&) {
  Debug::Log("UIExit: the player quits the game");
  Platform::QuitBridge();
  // Set before App::Quit, so whatever runs from that call onwards already finds the flag raised.
  quitRequested = true;
  App::Quit();
}

UIExit& UIExit::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UIExit", 60, 0.2f);
  auto& exit = go.AddComponent<UIExit>();
  GameObject& other = UIFactory::Group(go.transform(), "other");
  menu_ui::Dimmer(other.transform(), 0.6f);
  exit.other = Ref<GameObject>(&other);
  // Used unchecked, so ScreenRoot must have put a SpecialEffectControl on the root. The reference
  // is captured by the lambda below, which registers each half with it.
  auto& effects = *go.GetComponent<SpecialEffectControl>();
  auto half = [&](const char* name, float fromY) -> UISpecialEffectPosition& {
    GameObject& part = UIFactory::Group(go.transform(), name, vec2(0.f, fromY));
    auto& slide = part.AddComponent<UISpecialEffectPosition>();
    slide.durationTime = 0.22f;
    slide.fromPosition = vec3(0.f, fromY, 0.f);
    // The same point as fromPosition, so a half leaves towards the side it came from. toPosition
    // is left to HelpShowFront, which sets it before each showing.
    slide.goPosition = vec3(0.f, fromY, 0.f);
    effects.AddEffectObject(part);
    return slide;
  };
  // The signs must match the spread in HelpShowFront: the upper half starts at +300 and stops at
  // +spread, the lower one mirrors it. With equal signs the halves would cross the middle.
  UISpecialEffectPosition& up = half("Up", 300.f);
  UISpecialEffectPosition& down = half("Down", -300.f);
  menu_ui::Card(up.transform(), "Card", vec2(0.f), vec2(420.f, 90.f));
  menu_ui::Caption(up.transform(), "Question", "Leave Vantor Drive?", vec2(0.f, 8.f), 30.f, true);
  menu_ui::Caption(up.transform(), "Note", "Your garage and progress are saved.", vec2(0.f, -24.f), 15.f, false,
                   menu_ui::kTextDim);
  Button& back = menu_ui::CaptionButton(down.transform(), "btnBack", "Button_blue", "BACK", vec2(-90.f, 0.f), vec2(150.f, 50.f));
  Button& quit = menu_ui::CaptionButton(down.transform(), "btnConfirm", "Button_red", "QUIT", vec2(90.f, 0.f), vec2(150.f, 50.f));
  back.onClick.Register(&exit, &UIExit::OnClickBack);
  quit.onClick.Register(&exit, &UIExit::OnClickConfirm);
  exit.btnBack = Ref<Button>(&back);
  exit.btnConfirm = Ref<Button>(&quit);
  exit.uiSpecialEffectPositionUp = Ref<UISpecialEffectPosition>(&up);
  exit.uiSpecialEffectPositionDown = Ref<UISpecialEffectPosition>(&down);
  // Registers the hidden screen with the control, through which it can be reached later.
  control.uiExit = UIControl::Screen(&go);
  go.SetActive(false);
  return exit;
}
