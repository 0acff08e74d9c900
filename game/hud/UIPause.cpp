/*
 * Runs the pause screen from showing to leaving. Resume() and Leave() note the reason for closing
 * in currentButtonType and start the hide transition; the menu is loaded only when HelpHideBack()
 * finds Back there, while the other two reasons resume the drive straight away. The displayed
 * settings come from GameData and PlayerPossessData: setPanelInfo() reads them at each showing,
 * and the handlers save a change first and then refresh from what was saved.
 */
#include "hud/UIPause.h"

#include "data/GameEnums.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frame/GameControl.h"
#include "frame/GameData.h"
#include "frame/GlobalData.h"
#include "ui/SettingStateShow.h"
#include "hud/UIPlay.h"
#include "minigames/SmallGameFlow.h"
#include "platform/Platform.h"
#include "progress/PlayerPossessData.h"
#include "tutorial/TutorialManage.h"
#include "ui/UIControl.h"
#include "ui/UILoading.h"
#include "ui/effects/transitions/TransitionControl.h"

namespace {
void SetButtonSprite(engine::Ref<engine::Button>& button, const char* name) {
  engine::Button* b = button.get();
  if (!b) return;
  // The button's normal picture and the sprite now on display are both set, so that they agree.
  b->SetNormalSprite(name);
  if (auto* sprite = b->GetComponent<engine::Sprite>()) sprite->SetSpriteName(name);
}

// A level type other than Normal counts as a mini-game.
bool InSmallGame() { return GlobalData::GetGameLevelType() != GameLevelType::Normal; }
}  // namespace

void UIPause::Start() { Wire(); }

// Called from both Start() and Show(), so the handlers are in place whichever comes first. The
// flag keeps them from being registered twice, which could make one tap switch the music off and
// on again.
void UIPause::Wire() {
  if (wired_) return;
  wired_ = true;
  auto on = [this](engine::Ref<engine::Button>& b, void (UIPause::*method)(engine::Button&)) {
    if (engine::Button* button = b.get()) button->onClick.Register(this, method);
  };
  on(btnContinue, &UIPause::OnContinue);
  on(btnScreen, &UIPause::OnContinue);
  on(btnBack, &UIPause::OnBackClick);
  on(btnMusic, &UIPause::OnMusic);
  on(btnSound, &UIPause::OnSound);
  on(btnSteerButton, &UIPause::OnSteerButton);
  on(btnSteerWheel, &UIPause::OnSteerWheel);
  on(btnAcceleration, &UIPause::OnAcceleration);
}

bool UIPause::shown() const { return gameObject().activeSelf() && !isHideState; }

void UIPause::Show() {
  Wire();
  // Clears the reason of an earlier visit; a Back left over would load the menu when this showing
  // is hidden by a plain Hide().
  currentButtonType = UIPauseButtonType::Resume;
  if (UIControl* control = UIControl::Of(*this)) control->createPause();
  else SpecialEffectControl::SetActive(&gameObject(), true);
}

void UIPause::Hide() {
  // Does nothing if the screen is off or already on its way out, so the transition is not started
  // again.
  if (!gameObject().activeSelf() || isHideState) return;
  SpecialEffectControl::SetActive(&gameObject(), false);
}

void UIPause::HelpShowFront() {
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIPause::Resume);
  // The extra shade goes on at once, without waiting for the fade; HelpHideFront() takes it off
  // the same way.
  if (engine::GameObject* bg = backGround.get()) bg->SetActive(true);
  Platform::ShowFeatureView();
  setPanelInfo();
}

void UIPause::HelpHideFront() {
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
  Platform::HideFeatureView();
  if (engine::GameObject* bg = backGround.get()) bg->SetActive(false);
  // From here until HelpHideBack() shown() is false although the object may still be active, so
  // further taps on resume or leave are ignored.
  isHideState = true;
}

// After the screen has gone: leaving for the menu loads its car show through the loading
// screen (the drive is not resumed first).
void UIPause::HelpHideBack() {
  if (currentButtonType == UIPauseButtonType::Back) {
    // The load type is static and is set before the load, so it is already in place when the new
    // scene starts.
    UIControl::uiControlLoadType = UIControlLoadType::CarShow;
    UILoading::LoadScene("Main", LoadingType::Enter);
  }
  // Ready for the next showing: left set, shown() would stay false and Resume() would return
  // without doing anything.
  isHideState = false;
}

// Brings the widgets in line with the saved settings. The "02" picture marks the chosen steering
// mode and "01" the others: with the wheel chosen the three show arrow01, wheel02 and gravity01.
void UIPause::setPanelInfo() {
  if (engine::Label* info = labBackInfo.get()) info->SetText(InSmallGame() ? "BACK TO LEVEL" : "BACK TO MENU");
  if (auto* music = settingStateShowMusic.get()) music->SetState(GameData::GetMusicState());
  if (auto* sound = settingStateShowSound.get()) sound->SetState(GameData::GetSoundState());
  const CarSteerInputType type = PlayerPossessData::GetCarSteerInputType();
  SetButtonSprite(btnSteerButton, type == CarSteerInputType::UISteerButton ? "Control_arrow02" : "Control_arrow01");
  SetButtonSprite(btnSteerWheel, type == CarSteerInputType::UISteerWheel ? "Control_wheel02" : "Control_wheel01");
  SetButtonSprite(btnAcceleration, type == CarSteerInputType::Acceleration ? "Control_gravity02" : "Control_gravity01");
  const bool tilt = engine::Input::tiltAvailable();
  // Without a motion sensor the button is disabled, and the caption below it gives the reason from
  // tiltSource().
  if (engine::Button* b = btnAcceleration.get()) b->SetInteractable(tilt);
  if (engine::Label* info = labTiltInfo.get()) info->SetText(tilt ? "TILT" : "TILT OFF: " + engine::Input::tiltSource());
}

void UIPause::Resume() {
  if (!shown()) return;
  currentButtonType = UIPauseButtonType::Resume;
  Hide();
  if (GameControl* control = GameControl::Instance()) control->setResume();
}

// Leaves either the mini-game or the whole drive, depending on the level type. The first happens
// here at once; the second is only noted here and carried out by HelpHideBack() after the screen
// has gone.
void UIPause::Leave() {
  if (isHideState || !gameObject().activeSelf()) return;
  if (InSmallGame()) {
    currentButtonType = UIPauseButtonType::BackLevel;
    // setPlaySmallGameType() picks the panel by the current level type, so it runs before the
    // mini-game is left; with the type Normal it would switch nothing off.
    if (UIPlay* hud = UIPlay::Instance()) hud->setPlaySmallGameType(false);
    if (GameControl* control = GameControl::Instance()) control->setResume();
    // Back to the player's car in the drive, without a scene load.
    std::string error;
    // A failure is only logged, and the screen still closes.
    if (!SmallGameFlow::Leave(error)) engine::Debug::LogWarning("UIPause: the mini-game was not left: " + error);
  } else {
    currentButtonType = UIPauseButtonType::Back;
  }
  Hide();
}

void UIPause::OnMusic(engine::Button&) {
  // Flips the stored state between 1 and 0; the switch is then drawn from the value read back.
  GameData::SetMusicState(GameData::GetMusicState() ? 0 : 1);
  if (auto* music = settingStateShowMusic.get()) music->SetState(GameData::GetMusicState());
}

void UIPause::OnSound(engine::Button&) {
  GameData::SetSoundState(GameData::GetSoundState() ? 0 : 1);
  if (auto* sound = settingStateShowSound.get()) sound->SetState(GameData::GetSoundState());
}

// The one steering mode with no check, so it can be chosen during the driving lesson too.
void UIPause::OnSteerButton(engine::Button&) {
  PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::UISteerButton);
  setPanelInfo();
}

void UIPause::OnSteerWheel(engine::Button&) {
  // Refused before anything is saved, so the mode in use stays.
  if (TutorialManage::GetTutorialOperationState()) return ShowTip("FINISH THE DRIVING LESSON FIRST");
  PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::UISteerWheel);
  setPanelInfo();
}

void UIPause::OnAcceleration(engine::Button&) {
  if (TutorialManage::GetTutorialOperationState()) return ShowTip("FINISH THE DRIVING LESSON FIRST");
  if (!engine::Input::tiltAvailable()) return ShowTip("NO MOTION SENSOR");
  PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::Acceleration);
  setPanelInfo();
}

void UIPause::ShowTip(const char* text) {
  engine::Label* tip = labTip.get();
  if (!tip) return;
  tip->SetText(text);
  tip->gameObject().SetActive(true);
  // A new tip replaces the text of the one on show and starts the two seconds again.
  tipTime_ = kTipSeconds;
}

void UIPause::Update() {
  if (tipTime_ <= 0.f) return;
  // Unscaled time, so the tip still runs out if the pause has stopped the game's clock.
  tipTime_ -= engine::Time::unscaledDeltaTime();
  if (tipTime_ <= 0.f) {
    if (engine::Label* tip = labTip.get()) tip->gameObject().SetActive(false);
  }
}
