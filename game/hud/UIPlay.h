#pragma once
// The driving HUD: pedals, handbrake, look-around stick, the buttons for recovery, repair,
// camera, headlights and the three assists with their lamps, pause, and the sub-panels
// (speedometer, box and daily-gift buttons, small map, steering controls, the mini-game
// prompt and the mini-game panels' slot). It holds no game state: every control forwards
// to the bound car's input, set-up, camera or lights, or opens a screen; every frame it
// reads the car to redraw the assist lamps.
//
// It binds to the player's car when the drive hands it over, and the mini-game control
// rebinds it (setCarUIInteractive) for the length of a mini-game.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"
#include "platform/FullScreenAdsConditions.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
}  // namespace engine
class CarCamera;
class CarControl;
class CarExtremeInputUI;
class CarLights;
class CarSetting;
class UIJoyStick;
class UIMap;
class UIPause;
class UIPlayDailyGift;
class UIPlaySmallMap;
class UIPlaySpeedShow;
class UIPlaySteer;
class UIPlayTreasureBox;

class UIPlay : public Singleton<UIPlay> {
 public:
  engine::Ref<engine::Button> btnMoveForward, btnMoveBack, btnHandBrake, btnTrailer, btnRepair, btnCarESP, btnCarTC,
      btnCarABS, btnPause, btnForwardLight, btnJoyStick, btnSwtichCamera;
  // The mini-game prompt and the three mini-game panels (slots the mini-game screens fill).
  engine::Ref<engine::GameObject> uiPlaySmallGame, uiPlayDestruction, uiPlayTrial, uiPlaySafeDriving;
  engine::Ref<UIPlaySmallMap> uiPlaySmallMap;
  engine::Ref<UIPlaySpeedShow> uiPlaySpeedShow;
  engine::Ref<UIPlayTreasureBox> uiPlayTreasureBox;
  engine::Ref<UIPlayDailyGift> uiPlayDailyGift;
  engine::Ref<UIPlaySteer> uiPlaySteer;
  engine::Ref<engine::Sprite> carESPState, carTCSState, carABSState;  // the lamps ("state")
  engine::Ref<UIJoyStick> vision_JoyStick;
  VantorAds::FullScreenAdsConditions fullScreenAdsConditions;
  bool lockMove = false;  // a pedal is held
  engine::Ref<CarControl> m_carControl;
  engine::Ref<CarExtremeInputUI> m_carExtremeInputUI;
  engine::Ref<CarSetting> m_carSetting;
  engine::Ref<CarCamera> m_carCamera;
  // The screens the HUD opens in this scene.
  engine::Ref<UIPause> uiPause;
  engine::Ref<UIMap> uiMap;

  // The sprite of an assist's lamp: gray when switched off, red while it works, else green.
  static const char* LampSprite(bool switchedOn, bool working);

  void setCarUIInteractive(CarControl* carControl);
  void setPlaySmallGameType(bool state);
  void setActive(bool state);
  void setSmallMapActive(bool state);
  // The pause button: the pause advertisement when its pacing allows, then the pause screen.
  void OnClickPause();
  // The small map's tap: the drive pauses and the full map opens.
  void OpenMap();
  // The back key: closes the open screen, else pauses.
  void OnBack();
  void ShowAssists();

  void Start() override;
  void LateUpdate() override;

 protected:
  void InitOnAwake() override;
  void OnDestroyInstance() override;

 private:
  void WireButtons();
  void OnPressForward(engine::Button&, bool pressed);
  void OnPressBack(engine::Button&, bool pressed);
  void PressPedal(bool pressed, bool forward);
  void OnPressHandBrake(engine::Button&, bool pressed);
  void OnPressJoyStick(engine::Button&, bool pressed);
  void OnClickTrailer(engine::Button&);
  void OnClickRepair(engine::Button&);
  void OnClickSwitchCamera(engine::Button&);
  void OnClickForwardLight(engine::Button&);
  void OnClickESP(engine::Button&);
  void OnClickTC(engine::Button&);
  void OnClickABS(engine::Button&);
  void OnClickPauseButton(engine::Button&) { OnClickPause(); }
  void OnHandOver(CarControl& car) { setCarUIInteractive(&car); }
  void ShowLights();
  CarLights* Lights() const;  // the bound car's lights (null without)
  engine::Subscription onHandOver_;
};
