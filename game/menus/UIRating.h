#pragma once
// The rating dialog shown when the guided first drive ends: Rate opens the store's rating
// page through the bridge, Close just closes; both resume the drive. Escape is ignored
// while it is open. Any scene with a screen controller can carry it (Build).
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class UIControl;

class UIRating : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnRate, btnExit;

  void HelpShowFront() override;
  void HelpHideFront() override;

  static UIRating& Build(engine::Transform& root, UIControl& control);

 private:
  void Close();
  void OnClickRate(engine::Button&);
  void OnClickExit(engine::Button&) { Close(); }
};
