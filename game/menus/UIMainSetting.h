#pragma once
// The main menu's settings popover: music, sound and notification switches, the credits
// panel, and the way on to the full settings screen.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class SettingStateShow;
class UIMain;

class UIMainSetting : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnMusic, btnSound, btnNotily, btnCredits, btnMore;
  engine::Ref<SettingStateShow> settingStateShowMusic, settingStateShowSound, settingStateShowNotily;
  engine::Ref<engine::GameObject> uiCredits;
  engine::Ref<UIMain> m_uiMain;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void OnEscape();
  void Refresh();

  static UIMainSetting& Build(engine::Transform& parent, UIMain& main);

 private:
  void OnClickMusic(engine::Button&);
  void OnClickSound(engine::Button&);
  void OnClickNotily(engine::Button&);
  void OnClickCredits(engine::Button&);
  void OnClickMore(engine::Button&);
};
