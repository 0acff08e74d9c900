#pragma once
// The exit dialog, opened by Escape on the main menu: Back closes it, Quit saves and
// closes the game. Its two halves slide in from the top and the bottom.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class UIControl;
class UISpecialEffectPosition;

class UIExit : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnBack, btnConfirm;
  engine::Ref<engine::GameObject> other;
  engine::Ref<UISpecialEffectPosition> uiSpecialEffectPositionUp, uiSpecialEffectPositionDown;
  // Set when the player chose to quit (the program closes at the end of the frame).
  static inline bool quitRequested = false;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void OnClickBack(engine::Button&);
  void OnClickConfirm(engine::Button&);
  void OnEscape();

  static UIExit& Build(engine::Transform& root, UIControl& control);
};
