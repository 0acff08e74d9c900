/*
 * Runs the result screen from its opening to the hand-over to the finish screen. Showing it draws
 * the flow's last result and registers for Escape; a tap or Escape starts the hide, and
 * HelpHideBack then asks the screen controller for the finish screen. Between the closing tap and
 * the end of the hide, isHideState makes further taps do nothing.
 */
#include "minigameui/UISmallGameDecision.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/SmallGameInfoStruct.h"
#include "ui/UIControl.h"
#include "ui/effects/family/Alpha.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/family/NumberAdd.h"

void UISmallGameDecision::Awake() {
  if (engine::Button* screen = btnScreen.get()) screen->onClick.Register(this, &UISmallGameDecision::OnClickScreenButton);
}

void UISmallGameDecision::ShowResult(const SmallGameResult& result) {
  if (engine::Sprite* picture = sprResult.get()) picture->SetSpriteName(result.won ? kSuccessSprite : kFailedSprite);
  const int shown = result.won ? result.reward : 0;
  // The counter is preferred when present; without it the label gets the final amount at once, so
  // a won run paying 50 reads "+ 50" and a lost one "+ 0".
  if (SpecialEffectNumberAdd* count = numberAdd.get()) {
    count->setText(shown);
  } else if (engine::Label* number = labNumber.get()) {
    number->SetText("+ " + std::to_string(shown));
  }
  if (SpecialEffectAlpha* white = effectWhite.get()) white->StartAlphaChange();
}

void UISmallGameDecision::HelpShowFront() {
  isHideState = false;
  ShowResult(SmallGameFlow::LastResult());
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UISmallGameDecision::OnClickScreen);
}

void UISmallGameDecision::HelpHideFront() {
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UISmallGameDecision::OnClickScreen() {
  if (isHideState) return;
  isHideState = true;
  SpecialEffectControl::SetActive(&gameObject(), false);
}

void UISmallGameDecision::HelpHideBack() {
  isHideState = false;
  if (SmallGameFlow::Phase() != SmallGamePhase::Ended) return;  // left meanwhile
  if (UIControl* control = UIControl::Of(*this)) control->createSmallGameFinish();
}
