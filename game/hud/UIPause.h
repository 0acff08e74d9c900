#pragma once
// The pause screen of a drive: resume (its button, the backdrop or the back key), leave
// ("BACK TO MENU" loads the main menu's car show; "BACK TO LEVEL" during a mini-game ends
// the mini-game and returns to the drive), the music and sound switches and the three
// steering modes. The wheel and tilt modes cannot be chosen during the driving lesson, and
// tilt is off with its reason where no motion sensor exists. While it shows, the back key
// resumes.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine
class SettingStateShow;

class UIPause : public UISpecialEffectUser {
 public:
  enum class UIPauseButtonType { Resume = 1, Back = 2, BackLevel = 3 };
  static constexpr float kTipSeconds = 2.f;

  engine::Ref<engine::Button> btnContinue, btnBack, btnMusic, btnSound, btnSteerButton, btnSteerWheel,
      btnAcceleration, btnScreen;
  engine::Ref<engine::Label> labBackInfo;
  engine::Ref<engine::Label> labTiltInfo;  // why tilt is off
  engine::Ref<engine::Label> labTip;       // the driving lesson's refusal
  engine::Ref<SettingStateShow> settingStateShowMusic, settingStateShowSound;
  engine::Ref<engine::GameObject> backGround;
  UIPauseButtonType currentButtonType = UIPauseButtonType::Resume;

  void Show();
  void Hide();
  bool shown() const;
  void setPanelInfo();
  void Resume();
  void Leave();

  void Start() override;
  void Update() override;

 private:
  void HelpShowFront() override;
  void HelpHideFront() override;
  void HelpHideBack() override;
  void Wire();
  void OnContinue(engine::Button&) { Resume(); }
  void OnBackClick(engine::Button&) { Leave(); }
  void OnMusic(engine::Button&);
  void OnSound(engine::Button&);
  void OnSteerButton(engine::Button&);
  void OnSteerWheel(engine::Button&);
  void OnAcceleration(engine::Button&);
  void ShowTip(const char* text);
  bool wired_ = false;
  float tipTime_ = 0.f;
};
