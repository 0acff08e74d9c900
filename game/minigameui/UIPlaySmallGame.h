#pragma once
// The HUD's mini-game prompt: while the player's car stands in a mini-game's entrance it
// shows the mini-game's name and emblem with a start button. Start enters the mini-game
// (its car and course come in); the mini-game HUD then switches the prompt off at once,
// hides the HUD and opens the start screen. During the tutorial's drive the prompt shows
// no content; the effect layer's tutorial tip plays instead (when the scene has one).
#include "engine/core/Object.h"
#include "minigames/SmallGameInfoStruct.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace engine
class SmallGameHud;

class UIPlaySmallGame : public UISpecialEffectUser {
 public:
  engine::Ref<engine::GameObject> normal;  // the prompt's content
  engine::Ref<engine::Button> btnStart;
  engine::Ref<engine::Label> labTitle;
  engine::Ref<engine::Sprite> sprSign;
  engine::Ref<SmallGameHud> m_uiPlay;  // the mini-game HUD that holds the prompt
  SmallGameInfoStruct m_smallGameInfo;

  // Shows (state true) or hides the prompt for a mini-game; ignored while one is played.
  void setSmallGameInfo(const SmallGameInfoStruct& smallGameInfo, bool state);
  void OnClickStart();

  void Awake() override;

 private:
  // The content outside the tutorial; in it, none (and the tip when the prompt appears).
  void ShowContentOrTutorialTip(bool starting);
  void OnClickStartButton(engine::Button&) { OnClickStart(); }
};
