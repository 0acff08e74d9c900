/*
 * Shows an ended run's result and carries out the player's choice to leave or retry. The labels
 * are filled from the current mini-game's info and the flow's last result when the screen shows.
 * Back and Restart both go through Close, which lets just the first press act, and then hand over
 * to the flow. Showing the screen registers the Escape listener and brings up the platform's
 * feature view; hiding it withdraws both.
 */
#include "minigameui/UISmallGameFinish.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "minigameui/SmallGameTexts.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameFlow.h"
#include "platform/Platform.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

void UISmallGameFinish::Awake() {
  if (engine::Button* back = btnBack.get()) back->onClick.Register(this, &UISmallGameFinish::OnClickBackButton);
  if (engine::Button* restart = btnRestart.get()) {
    restart->onClick.Register(this, &UISmallGameFinish::OnClickRestartButton);
  }
}

void UISmallGameFinish::ShowInfo(const SmallGameInfoStruct& info, const SmallGameResult& result) {
  if (engine::Label* title = labTitle.get()) title->SetText(info.smallGameName);
  if (engine::Sprite* sign = sprSign.get()) sign->SetSpriteName(SmallGameTexts::SignSprite(info.smallGameType));
  if (engine::Label* score = labScore.get()) score->SetText(SmallGameTexts::FinishScore(info, result));
  if (engine::Label* best = labBestScore.get()) best->SetText(SmallGameTexts::FinishBest(info));
}

void UISmallGameFinish::HelpShowFront() {
  isHideState = false;
  // With no current mini-game the labels keep whatever they held.
  if (const SmallGameInfoStruct* info = SmallGameControl::GetCurrentSmallGameInfo()) {
    ShowInfo(*info, SmallGameFlow::LastResult());
  }
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UISmallGameFinish::OnClickBack);
}

void UISmallGameFinish::HelpShowBack() { Platform::ShowFeatureView(); }

void UISmallGameFinish::HelpHideFront() {
  Platform::HideFeatureView();
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

// The flag is set before the hide starts and cleared when the screen is next shown, so pressing
// Restart just after Back, while the screen is still going, does nothing.
bool UISmallGameFinish::Close() {
  if (isHideState) return false;
  isHideState = true;
  SpecialEffectControl::SetActive(&gameObject(), false);
  return true;
}

void UISmallGameFinish::OnClickBack() {
  // Close comes first, so a failure below is only logged and the screen does not come back.
  if (!Close()) return;
  std::string error;
  // Leaving an ended run resumes the game first.
  if (!SmallGameFlow::Leave(error)) engine::Debug::LogWarning("UISmallGameFinish: leaving failed: " + error);
}

void UISmallGameFinish::OnClickRestart() {
  if (!Close()) return;
  std::string error;
  // The retry resumes the game, puts the car back on the start and starts the clock; the
  // mini-game HUD shows the HUD and the run's panel again.
  if (!SmallGameFlow::Retry(error)) engine::Debug::LogWarning("UISmallGameFinish: the restart failed: " + error);
}
