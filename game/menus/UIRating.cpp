/*
 * Asks for a rating while the drive stands still. Build makes the dialog hidden and hands it to
 * the UIControl. Showing it pauses GameControl and takes over Escape; both buttons end in Close,
 * which raises an event, hides the dialog and resumes the drive.
 */
#include "menus/UIRating.h"

#include "achievements/AchievementHooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameControl.h"
#include "menus/MenuWidgets.h"
#include "platform/Platform.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

void UIRating::HelpShowFront() {
  if (GameControl* drive = GameControl::Instance()) drive->setPause();
  // The empty listener is what makes Escape do nothing here; HelpHideFront removes it again.
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener([] {});
}

void UIRating::HelpHideFront() {
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

// Resuming happens here and not in HelpHideFront, so the dialog has to be closed through this
// method for the drive to go on.
void UIRating::Close() {
  AchievementHooks::OnRatingScreenClick.Raise();
  SpecialEffectControl::SetActive(&gameObject(), false);
  if (GameControl* drive = GameControl::Instance()) drive->setResume();
}

void UIRating::OnClickRate(Button&) {
  Platform::Rating();
  Close();
}

UIRating& UIRating::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UIRating", 55, 0.15f);
  auto& rating = go.AddComponent<UIRating>();
  menu_ui::Dimmer(go.transform(), 0.6f);
  GameObject& body = UIFactory::Group(go.transform(), "Body");
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(420.f, 240.f), "ENJOYING VANTOR DRIVE?");
  for (int i = 0; i < 5; ++i) {
    // The stars stand 50 apart around x = 0: i = 0 gives -100, i = 2 gives 0 and i = 4 gives 100.
    UIFactory::Image(body.transform(), "Star" + std::to_string(i + 1), "Star_gold", vec2(-100.f + 50.f * i, 30.f), vec2(40.f), vec4(1.f), 3)
        .raycastTarget = false;
  }
  menu_ui::Caption(body.transform(), "Ask", "A rating helps other drivers find the game.", vec2(0.f, -20.f), 16.f);
  Button& later = menu_ui::CaptionButton(body.transform(), "btnExit", "Button_blue", "LATER", vec2(-90.f, -75.f), vec2(150.f, 46.f));
  Button& rate = menu_ui::CaptionButton(body.transform(), "btnRate", "Button_green", "RATE", vec2(90.f, -75.f), vec2(150.f, 46.f));
  later.onClick.Register(&rating, &UIRating::OnClickExit);
  rate.onClick.Register(&rating, &UIRating::OnClickRate);
  rating.btnExit = Ref<Button>(&later);
  rating.btnRate = Ref<Button>(&rate);
  auto& scale = body.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  // The scale effect sits on the body, so the dimmer, its sibling, keeps its full size.
  go.GetComponent<SpecialEffectControl>()->AddEffectObject(body);
  control.uiRating = UIControl::Screen(&go);
  go.SetActive(false);
  return rating;
}
