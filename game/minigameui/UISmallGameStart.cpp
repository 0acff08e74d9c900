/*
 * Fills a mini-game's start screen from the current game record and turns its two buttons and
 * Escape into requests to SmallGameFlow. Awake wires the buttons once; each showing then refreshes
 * the labels and takes the Escape listener, and hiding gives that listener up again. The screen
 * holds no run state of its own: SmallGameFlow's phase decides whether a press counts, and a
 * refused request ends in a logged warning.
 */
#include "minigameui/UISmallGameStart.h"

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

namespace {
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  // A reference that is unset or whose label is gone yields null, and the text is then dropped.
  if (engine::Label* live = label.get()) live->SetText(text);
}
}  // namespace

void UISmallGameStart::Awake() {
  if (engine::Button* start = btnStart.get()) start->onClick.Register(this, &UISmallGameStart::OnClickStartButton);
  if (engine::Button* back = btnBack.get()) back->onClick.Register(this, &UISmallGameStart::OnClickBackButton);
}

bool UISmallGameStart::ShowInfo(const SmallGameInfoStruct& info) {
  SetText(labTitle, info.smallGameName);
  if (engine::Sprite* sign = sprSign.get()) sign->SetSpriteName(SmallGameTexts::SignSprite(info.smallGameType));
  switch (info.smallGameType) {
    case SmallGameType::Destruction:
      SetText(labBestScore, std::to_string(info.PlayerScore));
      // Only Destruction prefixes the reward: 50 gold reads "X50" here and "50" for the two timed
      // types.
      SetText(labReward, "X" + std::to_string(info.rewardGoldNum));
      return true;
    case SmallGameType::Trial:
    case SmallGameType::SafeDriving:
      SetText(labReward, std::to_string(info.rewardGoldNum));
      SetText(labBestScore, SmallGameTexts::BestTime(info.PlayerCrossTime));
      return true;
  }
  // Reached for a type outside the three; title and emblem are already set by then, while score
  // and reward keep their former texts.
  engine::Debug::LogWarning("UISmallGameStart SmallGameControl.GetCurrentSmallGameInfo ！！！");
  return false;
}

void UISmallGameStart::HelpShowFront() {
  // With no current record the labels stay as they were, but Escape is still hooked up below.
  if (const SmallGameInfoStruct* info = SmallGameControl::GetCurrentSmallGameInfo()) ShowInfo(*info);
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UISmallGameStart::OnClickBack);
}

void UISmallGameStart::HelpShowBack() { Platform::ShowFeatureView(); }

void UISmallGameStart::HelpHideFront() {
  // Undoes both show steps: the feature view from HelpShowBack and the Escape listener from
  // HelpShowFront.
  Platform::HideFeatureView();
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

// The mini-game HUD follows both: the run's start closes this screen and shows the HUD
// with the run's panel; leaving closes it and shows the HUD.
void UISmallGameStart::OnClickStart() {
  // A press that arrives in any other phase is ignored, so Begin is asked for only from the start
  // screen.
  if (SmallGameFlow::Phase() != SmallGamePhase::StartScreen) return;
  std::string error;
  if (!SmallGameFlow::Begin(error)) engine::Debug::LogWarning("UISmallGameStart: the run did not begin: " + error);
}

void UISmallGameStart::OnClickBack() {
  // Shared by the Back button and Escape, with the same phase guard as the start.
  if (SmallGameFlow::Phase() != SmallGamePhase::StartScreen) return;
  std::string error;
  if (!SmallGameFlow::Leave(error)) engine::Debug::LogWarning("UISmallGameStart: leaving failed: " + error);
}
