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
#include "ui/effects/SpecialEffectControl.h"

void UIPlaySmallGame::Awake() {
  if (engine::Button* start = btnStart.get()) start->onClick.Register(this, &UIPlaySmallGame::OnClickStartButton);
}

void UIPlaySmallGame::setSmallGameInfo(const SmallGameInfoStruct& smallGameInfo, bool state) {
  if (GlobalData::GetGameLevelType() != GameLevelType::Normal) return;
  m_smallGameInfo = smallGameInfo;
  if (engine::Label* title = labTitle.get()) title->SetText(smallGameInfo.smallGameName);
  if (engine::Sprite* sign = sprSign.get()) sign->SetSpriteName(SmallGameTexts::SignSprite(smallGameInfo.smallGameType));
  if (engine::GameObject* content = normal.get()) content->SetActive(true);
  if (gameObject().activeSelf() != state) SpecialEffectControl::SetActive(&gameObject(), state);
}

void UIPlaySmallGame::OnClickStart() {
  SmallGameIndivid* individ = SmallGameFlow::PromptedSmallGame();
  if (!individ) {
    engine::Debug::LogWarning("UIPlaySmallGame: start pressed with no mini-game at hand; nothing starts");
    return;
  }
  std::string error;
  if (!SmallGameFlow::Enter(*individ, error)) {
    engine::Debug::LogWarning("UIPlaySmallGame: '" + m_smallGameInfo.smallGameName + "' did not start: " + error);
    return;
  }
  // The mini-game HUD follows the entry: the prompt goes, the start screen opens.
}
