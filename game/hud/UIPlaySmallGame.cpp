/*
 * Polls the mini-game flow every frame rather than listening for events, so the card follows the
 * prompted game, the phase and the level type by itself. A click looks the prompted game up
 * afresh, enters it, and then opens the start screen or begins the run directly. Neither of those
 * happens unless Enter succeeded.
 */
#include "hud/UIPlaySmallGame.h"

#include <string>

#include "data/GameEnums.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/GlobalData.h"
#include "minigames/SmallGameFlow.h"
#include "ui/UIControl.h"

bool UIPlaySmallGame::shown() const {
  const engine::GameObject* card = normal.get();
  return card && card->activeSelf();
}

void UIPlaySmallGame::Start() {
  if (engine::Button* start = btnStart.get()) start->onClick.Register(this, &UIPlaySmallGame::OnStart);
}

void UIPlaySmallGame::Update() {
  SmallGameIndivid* prompted = SmallGameFlow::PromptedSmallGame();
  const bool show = prompted && SmallGameFlow::Phase() == SmallGamePhase::Free &&
                    GlobalData::GetGameLevelType() == GameLevelType::Normal;
  if (engine::GameObject* card = normal.get(); card && card->activeSelf() != show) card->SetActive(show);
  // Beyond this return prompted cannot be null, because show requires it.
  if (!show) return;
  if (engine::Label* title = labTitle.get(); title && title->text() != prompted->smallGameInfoStruct.smallGameName) {
    title->SetText(prompted->smallGameInfoStruct.smallGameName);
  }
}

void UIPlaySmallGame::OnStart(engine::Button&) {
  SmallGameIndivid* prompted = SmallGameFlow::PromptedSmallGame();
  // The prompt may have gone between the last Update and the click.
  if (!prompted) return;
  std::string error;
  if (!SmallGameFlow::Enter(*prompted, error)) {
    engine::Debug::LogWarning("UIPlaySmallGame: the mini-game was not entered: " + error);
    return;
  }
  UIControl* control = UIControl::Of(*this);
  // With a start screen present Begin is not called here; without one the condition of the else
  // branch makes the call itself and fills error when it fails.
  if (control && control->uiSmallGameStart) {
    control->createSmallGameStart();
  } else if (!SmallGameFlow::Begin(error)) {
    engine::Debug::LogWarning("UIPlaySmallGame: the run did not begin: " + error);
  }
}
