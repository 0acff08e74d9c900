#pragma once
// The HUD's steering controls for the method the player chose: two steering buttons, the
// steering wheel (its inside-view twin replaces it while the camera looks from the driver's
// seat) or tilting the device. Buttons press and release through the car's input; the
// wheel and tilt hand it a steering value every frame while they steer.
//
// Tilt reads the device's sideways acceleration (in g, positive to the right) with a dead
// zone of 0.05 and a smoothing of 10 per second. Where no motion sensor exists the buttons
// stand in and a short line says why tilt is off, so a touch screen can always steer.
#include "data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine
class CarCamera;
class CarControl;
class CarExtremeInputUI;
class UISteerWheel;

class UIPlaySteer : public engine::Behaviour {
 public:
  static constexpr float kTiltDeadZone = 0.05f;  // g
  static constexpr float kTiltSmoothing = 10.f;  // per second

  engine::Ref<engine::GameObject> obj_UISteerButton, obj_UISteerWheel, obj_UISteerWheelInside;
  engine::Ref<engine::Button> btnRight, btnLeft;
  engine::Ref<engine::Label> labTiltInfo;  // why tilt is off (hidden while it works)
  bool lockDirection = false;
  engine::Ref<UISteerWheel> uiSteerWheel, uiSteerWheelInside;
  CarSteerInputType currentCarSteerInputType = CarSteerInputType::UISteerButton;
  float smoothInput = 0.f;
  engine::Ref<CarExtremeInputUI> m_carExtremeInputUI;
  engine::Ref<CarCamera> m_carCamera;

  // One frame of the tilt smoothing: the new smoothed value for a sideways reading x (g).
  static float TiltStep(float smooth, float x, float dt);

  void InitInfo(CarControl& car);
  void OnChangeCarSteerInputType();
  void OnChangeCarSwitchCameraListener();
  void OnPressDirectionLeft(engine::Button& button, bool onPress);
  void OnPressDirectionRight(engine::Button& button, bool onPress);
  bool insideView() const;
  // Whether the per-frame steering (wheel or tilt) runs.
  bool steeringEachFrame() const { return perFrame_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ApplySteerType();
  void PressDirection(float direction, bool onPress);
  void SteerByWheel();
  void SteerByTilt();
  bool perFrame_ = false;
  bool tiltOff_ = false;       // tilt was chosen but no sensor feeds it
  bool wheelSteered_ = false;  // the wheel handed a non-zero value last frame
  engine::Subscription onSteerType_;
};
