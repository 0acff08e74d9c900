/*
 * Connects the HUD's controls to the car being driven and shows that car's state on buttons and
 * lamps. setCarUIInteractive() swaps the references to the car's parts, and the handlers look them
 * up at each press, so they act on the current car and do nothing for a part that is absent.
 * Clicks on the lights and the assists change the car first and then redraw from it. Opening the
 * pause screen or the map pauses the drive; those screens resume it when they close.
 */
#include "hud/UIPlay.h"

#include "cameras/CarCamera.h"
#include "cameras/CarCameraAround.h"
#include "cameras/CarCameraLookInput.h"
#include "car/CarControl.h"
#include "car/CarGearDetect.h"
#include "car/CarLights.h"
#include "car/CarSetting.h"
#include "car/PlayerCarHandOver.h"
#include "data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "frame/GameControl.h"
#include "frame/GlobalData.h"
#include "hud/UIJoyStick.h"
#include "hud/UIMap.h"
#include "hud/UIPause.h"
#include "hud/UIPlayDailyGift.h"
#include "hud/UIPlaySmallMap.h"
#include "hud/UIPlaySpeedShow.h"
#include "hud/UIPlaySteer.h"
#include "hud/UIPlayTreasureBox.h"
#include "input/CarExtremeInputUI.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

namespace {
void SetButtonSprite(engine::Button* b, const char* name) {
  if (!b) return;
  b->SetNormalSprite(name);
  if (auto* sprite = b->GetComponent<engine::Sprite>()) sprite->SetSpriteName(name);
}
void SetSprite(engine::Sprite* s, const char* name) {
  // Writes only on a change, as ShowAssists() calls this for three lamps in each frame.
  if (s && s->spriteName() != name) s->SetSpriteName(name);
}
void SetShown(engine::Ref<engine::GameObject>& object, bool shown) {
  // Leaves an object that is already in the wanted state alone.
  if (engine::GameObject* go = object.get(); go && go->activeSelf() != shown) go->SetActive(shown);
}
}  // namespace

// Grey when the assist is switched off, whatever `working` says; green when it is on but idle; red
// while it is stepping in.
const char* UIPlay::LampSprite(bool switchedOn, bool working) {
  if (!switchedOn) return "Light_gray";
  return working ? "Light_red" : "Light_green";
}

void UIPlay::InitOnAwake() {
  onHandOver_ = PlayerCarHandOver::OnPlayerCarHandOver.Subscribe(this, &UIPlay::OnHandOver);
}

// Lets go of the subscription from InitOnAwake(), so that the event does not call a HUD that is
// gone.
void UIPlay::OnDestroyInstance() { onHandOver_.Reset(); }

void UIPlay::Start() {
  WireButtons();
  // The back key pauses the drive while no screen is open over the HUD.
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIPlay::OnBack);
}

// Held controls use onPress, which reports both the press and the release; single actions use
// onClick. Buttons that are not set are skipped.
void UIPlay::WireButtons() {
  auto press = [this](engine::Ref<engine::Button>& b, void (UIPlay::*m)(engine::Button&, bool)) {
    if (engine::Button* button = b.get()) button->onPress.Register(this, m);
  };
  auto click = [this](engine::Ref<engine::Button>& b, void (UIPlay::*m)(engine::Button&)) {
    if (engine::Button* button = b.get()) button->onClick.Register(this, m);
  };
  press(btnMoveForward, &UIPlay::OnPressForward);
  press(btnMoveBack, &UIPlay::OnPressBack);
  press(btnHandBrake, &UIPlay::OnPressHandBrake);
  press(btnJoyStick, &UIPlay::OnPressJoyStick);
  click(btnTrailer, &UIPlay::OnClickTrailer);
  click(btnRepair, &UIPlay::OnClickRepair);
  click(btnSwtichCamera, &UIPlay::OnClickSwitchCamera);
  click(btnForwardLight, &UIPlay::OnClickForwardLight);
  click(btnCarESP, &UIPlay::OnClickESP);
  click(btnCarTC, &UIPlay::OnClickTC);
  click(btnCarABS, &UIPlay::OnClickABS);
  click(btnPause, &UIPlay::OnClickPauseButton);
  if (UIPlaySmallMap* map = uiPlaySmallMap.get()) map->openMap = [this] { OpenMap(); };
  // The full map shows the car being driven: the player's, or the mini-game car meanwhile.
  if (UIMap* map = uiMap.get()) {
    // Captures the address of the HUD's reference and not the car itself, so the map follows when
    // setCarUIInteractive() changes the car. A missing or inactive car gives null, and the map
    // then hides its marker.
    map->shownCar = [car = &m_carControl]() -> engine::GameObject* {
      CarControl* c = car->get();
      return c && c->gameObject().activeInHierarchy() ? &c->gameObject() : nullptr;
    };
  }
}

// Points the HUD at another car. Null is ignored and the present car stays. Parts the car does not
// have become empty references, which the handlers check for.
void UIPlay::setCarUIInteractive(CarControl* car) {
  if (!car) return;
  m_carControl = engine::Ref<CarControl>(car);
  m_carExtremeInputUI = engine::Ref<CarExtremeInputUI>(car->GetComponent<CarExtremeInputUI>());
  m_carSetting = engine::Ref<CarSetting>(car->GetComponent<CarSetting>());
  m_carCamera = engine::Ref<CarCamera>(car->GetComponent<CarCamera>());
  if (UIPlaySmallMap* map = uiPlaySmallMap.get()) map->InitInfo(*car);
  if (UIPlaySteer* steer = uiPlaySteer.get()) steer->InitInfo(*car);
  if (UIPlaySpeedShow* speed = uiPlaySpeedShow.get()) speed->Bind(car->GetComponent<CarGearDetect>());
  // The free look reads the HUD's stick while it is held, else the mouse and the gamepad.
  if (CarCamera* camera = m_carCamera.get(); camera && camera->cameraLockSelfAround) {
    if (auto* around = camera->cameraLockSelfAround->GetComponent<CarCameraAround>()) {
      // Holds its own copy of the stick's reference, so it does not need the HUD itself. If the
      // stick is gone or off, the other look input is read.
      around->joyStick = [stick = vision_JoyStick] {
        const UIJoyStick* s = stick.get();
        if (s && s->stickOn()) return engine::vec2(s->joyStickPosX, s->joyStickPosY);
        return CarCameraLookInput::Stick();
      };
    }
  }
  // A pedal held during the change would otherwise keep the new car's pedals locked until it is
  // let go.
  lockMove = false;
  ShowAssists();
  ShowLights();
}

void UIPlay::OnPressForward(engine::Button&, bool pressed) { PressPedal(pressed, true); }
void UIPlay::OnPressBack(engine::Button&, bool pressed) { PressPedal(pressed, false); }

// The two pedals share one lock: a second pedal pressed while one is held is ignored, and
// releasing either lets go of the pedal input.
void UIPlay::PressPedal(bool pressed, bool forward) {
  CarExtremeInputUI* input = m_carExtremeInputUI.get();
  using Pedal = CarExtremeInputUI::ScreenPedal;
  // Example: forward is held and back is pressed, which is ignored. Letting go of back then opens
  // the lock and sends None, so the later release of forward finds the lock open and sends
  // nothing.
  if (pressed && !lockMove) {
    lockMove = true;
    if (input) input->HoldScreenPedal(forward ? Pedal::Forward : Pedal::Back);
  } else if (!pressed && lockMove) {
    lockMove = false;
    if (input) input->HoldScreenPedal(Pedal::None);
  }
}

void UIPlay::OnPressHandBrake(engine::Button&, bool pressed) {
  using Pedal = CarExtremeInputUI::ScreenPedal;
  // Neither checks nor sets lockMove, so the hand brake is passed on even while a pedal is held.
  if (CarExtremeInputUI* input = m_carExtremeInputUI.get()) input->HoldScreenPedal(pressed ? Pedal::HandBrake : Pedal::None);
}

void UIPlay::OnPressJoyStick(engine::Button& button, bool pressed) {
  UIJoyStick* stick = vision_JoyStick.get();
  CarCamera* camera = m_carCamera.get();
  if (pressed) {
    if (stick) {
      // Switched on first, because the stick ignores OnPress()'s move to the pointer while it is
      // off.
      stick->SetStickOn(true);
      stick->OnPress(true);
    }
    SetButtonSprite(&button, "Icon_eye02");
    if (camera) camera->OpenLockSelf();
  } else {
    if (stick) {
      // Thumb and outputs go to zero at once. The two calls below start the spring again, but it
      // finds a distance of 0 and ends at the stick's next Update().
      stick->ZeroPosition();
      stick->OnPress(false);
      stick->SetStickOn(false);
    }
    SetButtonSprite(&button, "NULL");
    if (camera) camera->CloseLockSelf();
  }
}

void UIPlay::OnClickTrailer(engine::Button&) {
  if (CarExtremeInputUI* input = m_carExtremeInputUI.get()) input->UseTrailer();
}

void UIPlay::OnClickRepair(engine::Button&) {
  if (CarExtremeInputUI* input = m_carExtremeInputUI.get()) input->UseRepair();
}

void UIPlay::OnClickSwitchCamera(engine::Button&) {
  if (CarCamera* camera = m_carCamera.get()) camera->switchCameraType();
  // The steering display is told after the camera has switched, and also when the car has no
  // camera.
  if (UIPlaySteer* steer = uiPlaySteer.get()) steer->OnChangeCarSwitchCameraListener();
}

// Goes through the car at each call, so the lights are those of the car now being driven.
CarLights* UIPlay::Lights() const {
  CarControl* car = m_carControl.get();
  return car ? car->m_carLights.get() : nullptr;
}

void UIPlay::OnClickForwardLight(engine::Button&) {
  CarLights* lights = Lights();
  if (!lights) return;
  // Any state other than OFF counts as lit, here as in ShowLights(), so the button's picture and
  // its next action agree.
  if (lights->forwardLightsState == CarLightState::OFF) lights->OpenCarForwardLights();
  else lights->CloseCarForwardLights();
  ShowLights();
}

void UIPlay::ShowLights() {
  const CarLights* lights = Lights();
  // Without a car or lights the button shows the "off" picture.
  const bool on = lights && lights->forwardLightsState != CarLightState::OFF;
  SetButtonSprite(btnForwardLight.get(), on ? "Icon_light01" : "Icon_light02");
}

void UIPlay::OnClickESP(engine::Button&) {
  // ESP, TC and ABS are each flipped from the car's present setting, so the HUD keeps no copy that
  // could differ from it.
  if (CarSetting* s = m_carSetting.get()) s->setCarESP(!s->m_espLevel);
  ShowAssists();
}

void UIPlay::OnClickTC(engine::Button&) {
  // m_autoMotorMax is the TC switch; ShowAssists() reads the same field for the TC button and
  // lamp.
  if (CarSetting* s = m_carSetting.get()) s->setCarTC(!s->m_autoMotorMax);
  ShowAssists();
}

void UIPlay::OnClickABS(engine::Button&) {
  // m_autoBrakeMax plays the same part for ABS.
  if (CarSetting* s = m_carSetting.get()) s->setCarABS(!s->m_autoBrakeMax);
  ShowAssists();
}

// The buttons show whether an assist is switched on, while the lamps also show from the car's
// outputs whether it is working now. Without a car or its settings the pictures stay as they were.
void UIPlay::ShowAssists() {
  const CarSetting* s = m_carSetting.get();
  const CarControl* car = m_carControl.get();
  if (!s || !car) return;
  const CarDriveOutputs& out = car->outputs();
  SetButtonSprite(btnCarABS.get(), s->m_autoBrakeMax ? "Icon_ABS01" : "Icon_ABS02");
  SetButtonSprite(btnCarESP.get(), s->m_espLevel ? "Icon_ESP01" : "Icon_ESP02");
  SetButtonSprite(btnCarTC.get(), s->m_autoMotorMax ? "Icon_TC01" : "Icon_TC02");
  SetSprite(carABSState.get(), LampSprite(s->m_autoBrakeMax, out.ABSActive));
  SetSprite(carESPState.get(), LampSprite(s->m_espLevel, out.ESPActive));
  SetSprite(carTCSState.get(), LampSprite(s->m_autoMotorMax, out.TCSActive));
}

// Refreshed in each frame because an assist starts and stops working without any click.
void UIPlay::LateUpdate() { ShowAssists(); }

void UIPlay::OnClickPause() {
  UIPause* pause = uiPause.get();
  // With no pause screen the drive is not paused, as there would be no screen to resume it. One
  // already on show is not opened twice.
  if (!pause || pause->shown()) return;
  fullScreenAdsConditions.TryShowPauseInterstitial();
  pause->Show();
  if (GameControl* control = GameControl::Instance()) control->setPause();
}

void UIPlay::OpenMap() {
  UIMap* map = uiMap.get();
  if (!map || map->shown()) return;
  // UIMap::Close() is the counterpart that resumes the drive.
  if (GameControl* control = GameControl::Instance()) control->setPause();
  map->Show();
}

// Closes the pause screen if it is open, else the map, and only with neither open does it pause
// the drive. While the HUD is inactive that last step is skipped.
void UIPlay::OnBack() {
  if (UIPause* pause = uiPause.get(); pause && pause->shown()) return pause->Resume();
  if (UIMap* map = uiMap.get(); map && map->shown()) return map->Close();
  if (gameObject().activeInHierarchy()) OnClickPause();
}

// Shows or hides the panel of the current mini-game, chosen by the level type, so it has to be
// called while that type is still set. With Normal nothing changes.
void UIPlay::setPlaySmallGameType(bool state) {
  switch (GlobalData::GetGameLevelType()) {
    case GameLevelType::SafeDriving:
      SetShown(uiPlaySafeDriving, state);
      // Works the opposite way to the panel: the camera button is hidden during safe driving and
      // comes back when it ends.
      if (engine::Button* camera = btnSwtichCamera.get()) camera->gameObject().SetActive(!state);
      break;
    case GameLevelType::Trial: SetShown(uiPlayTrial, state); break;
    case GameLevelType::Destruction: SetShown(uiPlayDestruction, state); break;
    default: break;
  }
}

void UIPlay::setActive(bool state) {
  // The HUD goes through its transition, unlike the small map below, which is switched directly. A
  // call with the state it already has starts nothing.
  if (gameObject().activeSelf() != state) SpecialEffectControl::SetActive(&gameObject(), state);
}

void UIPlay::setSmallMapActive(bool state) {
  if (UIPlaySmallMap* map = uiPlaySmallMap.get(); map && map->gameObject().activeSelf() != state) {
    map->gameObject().SetActive(state);
  }
}
