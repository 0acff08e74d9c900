#pragma once
// The main menu's daily-bonus popover: seven day cells, a hint when there is no network
// or no server time (then nothing can be claimed), and its close button.
#include <vector>

#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class DailyBonusSingle;
class UIMain;

class UIMainDailyBonus : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnExit;
  engine::Ref<engine::GameObject> checkNetworkAccess;
  engine::Ref<engine::Label> labHint;
  std::vector<engine::Ref<DailyBonusSingle>> cells;
  engine::Ref<UIMain> m_uiMain;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void OnEscape();

  static UIMainDailyBonus& Build(engine::Transform& parent, UIMain& main);

 private:
  void OnClickExit(engine::Button&);
};
