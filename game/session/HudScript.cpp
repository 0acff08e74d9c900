// Script commands of the driving HUD:
//   steer-mode buttons|wheel|tilt   the player's steering method (saved, as the pause
//                                   screen sets it)
//   print hud                       the HUD's state: pedal lock, steering method and whether
//                                   its per-frame steering runs, camera mode, the open
//                                   screens, the car input's requests, the speedometer and
//                                   the small map's window centre
#include <string>

#include "cameras/CarCamera.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/MiniMapCircle.h"
#include "hud/UIMap.h"
#include "hud/UIPause.h"
#include "hud/UIPlay.h"
#include "hud/UIPlaySmallMap.h"
#include "hud/UIPlaySpeedShow.h"
#include "hud/UIPlaySteer.h"
#include "input/CarExtremeInputUI.h"
#include "progress/PlayerPossessData.h"

namespace {
using engine::Json;
using engine::ScriptRunner;

// Sets the steering method through PlayerPossessData, the same place HudState reads it back from
// as steerType. The words are matched exactly, and an unknown word returns before any setter is
// called.
bool SteerMode(const ScriptRunner::Args& a, ScriptRunner&, std::string& e) {
  if (!ScriptRunner::ExpectArgs(a, 1, e)) return false;
  if (a[0] == "buttons") PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::UISteerButton);
  else if (a[0] == "wheel") PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::UISteerWheel);
  else if (a[0] == "tilt") PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::Acceleration);
  else return e = "the steering method is buttons, wheel or tilt: " + a[0], false;
  return true;
}

// Copies the car input's current requests. Without an input object the result is an empty object,
// so "input" is still present in the HUD value but has no fields.
Json InputState(const UIPlay& hud) {
  Json j = Json::object();
  const CarExtremeInputUI* input = hud.m_carExtremeInputUI.get();
  if (!input) return j;
  j["inputSteerAngle"] = input->inputSteerAngle;
  j["currentSteerAngle"] = input->currentSteerAngle;
  j["inputMotorTorque"] = input->inputMotorTorque;
  j["inputHandBrakeTorque"] = input->inputHandBrakeTorque;
  return j;
}

// Reports what the speedometer shows rather than the car's real speed: the gear and speed are the
// label texts, and the bar is the sprite's width. A missing label gives an empty text and a
// missing sprite gives 0.
Json SpeedState(const UIPlay& hud) {
  Json j = Json::object();
  const UIPlaySpeedShow* speed = hud.uiPlaySpeedShow.get();
  if (!speed) return j;
  j["gear"] = speed->lab_gearNum ? speed->lab_gearNum->text() : "";
  j["speed"] = speed->lab_maxSpeed ? speed->lab_maxSpeed->text() : "";
  j["bar"] = speed->spr_maxSpeed ? speed->spr_maxSpeed->width() : 0.f;
  return j;
}

Json HudState() {
  const UIPlay* hud = UIPlay::Instance();
  // Without a HUD the whole value is null, which a script can tell apart from a HUD that exists
  // but has "active" false.
  if (!hud) return Json();
  Json j = Json::object();
  j["active"] = hud->gameObject().activeInHierarchy();
  j["lockMove"] = hud->lockMove;
  j["steerType"] = static_cast<int>(PlayerPossessData::GetCarSteerInputType());
  // steerEachFrame, cameraType and mapCenter are left out when their object is missing, so a
  // reader must allow for absent keys.
  if (const UIPlaySteer* steer = hud->uiPlaySteer.get()) j["steerEachFrame"] = steer->steeringEachFrame();
  if (const CarCamera* camera = hud->m_carCamera.get()) j["cameraType"] = static_cast<int>(camera->carCameraType);
  // A missing screen counts as not shown, so these two keys are there whenever a HUD exists.
  j["pauseShown"] = hud->uiPause && hud->uiPause->shown();
  j["mapShown"] = hud->uiMap && hud->uiMap->shown();
  j["input"] = InputState(*hud);
  j["speedShow"] = SpeedState(*hud);
  // Both the small map and its circle must exist before the centre is read.
  if (const UIPlaySmallMap* small = hud->uiPlaySmallMap.get(); small && small->m_miniMapCircle) {
    // The order is X, then Y.
    Json centre = Json::array();
    centre.push_back(small->m_miniMapCircle->_centerX);
    centre.push_back(small->m_miniMapCircle->_centerY);
    j["mapCenter"] = centre;
  }
  return j;
}

struct Registration {
  Registration() {
    ScriptRunner::RegisterCommand("steer-mode", "steer-mode buttons|wheel|tilt", &SteerMode);
    ScriptRunner::RegisterValue("hud", &HudState);
  }
};
// Constructing this object at static start-up registers the command and the value; nothing else
// has to call into this file.
Registration registration;
}  // namespace
