#pragma once
// The main menu: the game's title over the stage with the selected car, Start (on to the
// car show), the settings and daily-bonus popovers (at most one open; a second press on
// the same button closes it), more games, the shop entrance, and the exit dialog on
// Escape. The daily-bonus popover opens by itself once per run when a bonus waits.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class CamUICar;
class UIControl;
class UIMainDailyBonus;
class UIMainSetting;

enum class UIMainButtonType { Setting = 1, Daily = 2 };

class UIMain : public UISpecialEffectUser {
 public:
  UIMainButtonType currentBottonType = UIMainButtonType::Setting;
  engine::Ref<engine::Button> btnStart, btnSetting, btnDaily, btnScreen, btnMoreGames;
  engine::Ref<UIMainSetting> m_uiMainSetting;
  engine::Ref<UIMainDailyBonus> m_uiMainDailyBonus;
  engine::Ref<engine::GameObject> settingsScreen;  // the full settings screen (may be empty)
  bool uiHideState = false;

  void HelpShowFront() override;
  void HelpShowBack() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void OnEscape();
  void Update() override;

  void OnClickStart(engine::Button&);
  void OnClickSetting(engine::Button&);
  void OnClickDaily(engine::Button&);
  void OnClickScreen(engine::Button&);
  void OpenSettingsScreen();

  static UIMain& Build(engine::Transform& root, UIControl& control);

 private:
  engine::GameObject* Popover(UIMainButtonType type) const;
  void StartPopover(UIMainButtonType type);
  void HidePopovers();
  bool pendingPopover_ = false;
};

// The menu camera of the scene (nullptr outside the menu scene).
CamUICar* MenuCamera();
