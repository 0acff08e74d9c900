/*
 * Shows or hides the mini-game prompt and turns a press on its button into an entry to the
 * mini-game. setSmallGameInfo fills the title and emblem, switches the object, then picks the
 * content or the tutorial tip. The press asks the flow which mini-game is at hand rather than
 * relying on the stored info, which here only supplies the name for a warning.
 */
#include "minigameui/UIPlaySmallGame.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frame/GlobalData.h"
#include "minigameui/SmallGameTexts.h"
#include "minigames/SmallGameFlow.h"
#include "tutorial/TutorialManage.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectTip.h"

void UIPlaySmallGame::Awake() {
  if (engine::Button* start = btnStart.get()) start->onClick.Register(this, &UIPlaySmallGame::OnClickStartButton);
}

void UIPlaySmallGame::setSmallGameInfo(const SmallGameInfoStruct& smallGameInfo, bool state) {
  if (GlobalData::GetGameLevelType() != GameLevelType::Normal) return;
  m_smallGameInfo = smallGameInfo;
  if (engine::Label* title = labTitle.get()) title->SetText(smallGameInfo.smallGameName);
  if (engine::Sprite* sign = sprSign.get()) sign->SetSpriteName(SmallGameTexts::SignSprite(smallGameInfo.smallGameType));
  // Read before the switch below, which can change activeSelf. Only a prompt that was hidden
  // counts as starting, so repeated calls with state true do not replay the tip.
  const bool starting = state && !gameObject().activeSelf();
  // A call that asks for the state the object already has starts no new transition.
  if (gameObject().activeSelf() != state) SpecialEffectControl::SetActive(&gameObject(), state);
  if (state) ShowContentOrTutorialTip(starting);
}

void UIPlaySmallGame::ShowContentOrTutorialTip(bool starting) {
  // The first drive is the tutorial's: no mini-game then, only a tip that it comes later.
  const bool inTutorial = TutorialManage::GetTutorialOperationState();
  if (engine::GameObject* content = normal.get()) content->SetActive(!inTutorial);
  if (!inTutorial || !starting) return;
  UIEffect* effects = UIEffect::Instance();
  if (UIEffectTip* tip = effects ? effects->uiEffectTip.get() : nullptr) tip->Play(TipType::Tutorial);
}

void UIPlaySmallGame::OnClickStart() {
  SmallGameIndivid* individ = SmallGameFlow::PromptedSmallGame();
  if (!individ) {
    engine::Debug::LogWarning("UIPlaySmallGame: start pressed with no mini-game at hand; nothing starts");
    return;
  }
  std::string error;
  // On failure the prompt is left as it is and the reason goes to the log.
  if (!SmallGameFlow::Enter(*individ, error)) {
    engine::Debug::LogWarning("UIPlaySmallGame: '" + m_smallGameInfo.smallGameName + "' did not start: " + error);
    return;
  }
  // The mini-game HUD follows the entry: the prompt goes, the start screen opens.
}
