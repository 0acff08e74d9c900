/*
 * Turns steering buttons, an on-screen wheel or device tilt into steering on the bound car's
 * input. ApplySteerType is the one place that chooses which controls show and whether Update
 * steers per frame; it runs at start, for each newly bound car and from both change handlers.
 * Buttons act on press events through HoldScreenSteer, while wheel and tilt send values from
 * Update through MoveToSteerWheel. Until InitInfo has bound a car with an input, no steering goes
 * out.
 */
#include "hud/UIPlaySteer.h"

#include <cmath>

#include "cameras/CarCamera.h"
#include "car/CarControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/UISteerWheel.h"
#include "input/CarExtremeInputUI.h"
#include "progress/PlayerPossessData.h"

namespace {
void Show(engine::Ref<engine::GameObject>& object, bool visible) {
  if (engine::GameObject* go = object.get(); go && go->activeSelf() != visible) go->SetActive(visible);
}
}  // namespace

float UIPlaySteer::TiltStep(float smooth, float x, float dt) {
  if (std::fabs(x) < kTiltDeadZone) x = 0.f;
  // Moves a share of the way to the reading: from 0 towards 0.3 with dt 0.02 the share is 0.2,
  // giving 0.06. The clamp caps the share at 1, so a frame of 0.1 seconds or longer lands on the
  // reading instead of overshooting. Inside the dead zone the target is 0, so the value eases back
  // to centre.
  return smooth + (x - smooth) * engine::Mathf::Clamp01(kTiltSmoothing * dt);
}

void UIPlaySteer::Awake() {
  onSteerType_ = PlayerPossessData::OnChangeCarSteerInputType.Subscribe(this, &UIPlaySteer::OnChangeCarSteerInputType);
}

void UIPlaySteer::Start() {
  if (auto* left = btnLeft.get()) left->onPress.Register(this, &UIPlaySteer::OnPressDirectionLeft);
  if (auto* right = btnRight.get()) right->onPress.Register(this, &UIPlaySteer::OnPressDirectionRight);
  ApplySteerType();
}

void UIPlaySteer::InitInfo(CarControl& car) {
  m_carExtremeInputUI = engine::Ref<CarExtremeInputUI>(car.GetComponent<CarExtremeInputUI>());
  m_carCamera = engine::Ref<CarCamera>(car.GetComponent<CarCamera>());
  ApplySteerType();
  // The new car starts with no direction held. If a button is still down during the change, its
  // later release finds the lock open and does nothing.
  lockDirection = false;
  if (auto* input = m_carExtremeInputUI.get()) input->HoldScreenSteer(0.f);
}

void UIPlaySteer::OnChangeCarSteerInputType() { ApplySteerType(); }
void UIPlaySteer::OnChangeCarSwitchCameraListener() { ApplySteerType(); }

bool UIPlaySteer::insideView() const {
  const CarCamera* camera = m_carCamera.get();
  // Without a bound camera this is false, so the ordinary wheel is the one shown and read.
  return camera && camera->carCameraType == CarCameraType::LockInside;
}

void UIPlaySteer::ApplySteerType() {
  currentCarSteerInputType = PlayerPossessData::GetCarSteerInputType();
  // The player's choice stays Acceleration when no sensor is there; only the controls on show fall
  // back to the buttons.
  const bool tiltOff = currentCarSteerInputType == CarSteerInputType::Acceleration && !engine::Input::tiltAvailable();
  const bool buttons = currentCarSteerInputType == CarSteerInputType::UISteerButton || tiltOff;
  const bool wheel = currentCarSteerInputType == CarSteerInputType::UISteerWheel;
  Show(obj_UISteerButton, buttons);
  Show(obj_UISteerWheel, wheel && !insideView());
  Show(obj_UISteerWheelInside, wheel && insideView());
  if (engine::Label* info = labTiltInfo.get()) {
    info->gameObject().SetActive(tiltOff);
    if (tiltOff) info->SetText("TILT OFF: " + engine::Input::tiltSource());
  }
  // Tilt without a sensor counts as buttons here, which keeps Update from steering by tilt while
  // the type still says Acceleration.
  perFrame_ = !buttons;
  tiltOff_ = tiltOff;
}

void UIPlaySteer::OnPressDirectionLeft(engine::Button&, bool onPress) { PressDirection(-1.f, onPress); }
void UIPlaySteer::OnPressDirectionRight(engine::Button&, bool onPress) { PressDirection(1.f, onPress); }

void UIPlaySteer::PressDirection(float direction, bool onPress) {
  CarExtremeInputUI* input = m_carExtremeInputUI.get();
  // The lock lets one press count at a time: while left is held at -1, a press on the right
  // changes nothing.
  if (onPress && !lockDirection) {
    lockDirection = true;
    if (input) input->HoldScreenSteer(direction);
  } else if (!onPress && lockDirection) {
    lockDirection = false;
    if (input) input->HoldScreenSteer(0.f);
  }
}

void UIPlaySteer::Update() {
  // A gamepad with a motion sensor may come or go during the drive.
  if (currentCarSteerInputType == CarSteerInputType::Acceleration && tiltOff_ == engine::Input::tiltAvailable()) {
    // Equal flags mean the last decision is out of date: tilt was marked off and a sensor is now
    // there, or it was on and the sensor has gone.
    ApplySteerType();
  }
  if (!perFrame_ || !m_carExtremeInputUI) return;
  if (currentCarSteerInputType == CarSteerInputType::Acceleration) SteerByTilt();
  else SteerByWheel();
}

void UIPlaySteer::SteerByTilt() {
  smoothInput = TiltStep(smoothInput, engine::Input::acceleration().x, engine::Time::deltaTime());
  // Sent every frame, even near 0, so tilt steers continuously, unlike the wheel, which falls
  // silent at rest.
  m_carExtremeInputUI->MoveToSteerWheel(smoothInput);
}

// The wheel steers while it is turned; at rest it leaves the steering to the keys and the
// gamepad (it hands over its last 0 once).
void UIPlaySteer::SteerByWheel() {
  const UISteerWheel* wheel = (insideView() ? uiSteerWheelInside : uiSteerWheel).get();
  // The sign is flipped between the wheel and the car's input: a steerWheelX of 0.5 is handed over
  // as -0.5.
  const float steer = wheel ? -wheel->steerWheelX : 0.f;
  // A pressed wheel counts as held even at 0, so keeping it centred with a finger still sends 0
  // each frame.
  const bool held = wheel && (wheel->m_Press || steer != 0.f);
  if (held || wheelSteered_) m_carExtremeInputUI->MoveToSteerWheel(held ? steer : 0.f);
  // Stored after the test above, so the first frame at rest still sees the previous true and sends
  // the closing 0.
  wheelSteered_ = held;
}
