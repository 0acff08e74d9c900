/*
 * Moves the menu camera between its framings for scripts and reports what the menu scene shows.
 * The command and the menu.camera value both go through MenuCamera, which finds the CamUICar on
 * the main camera at the moment of use, so they follow scene changes.
 */
#include "session/MenuScript.h"

#include <string>

#include "cameras/CamUICar.h"
#include "cameras/ShowCarControl.h"
#include "engine/app/ScriptRunner.h"
#include "engine/render/Camera.h"

namespace {
using engine::Json;
using engine::ScriptRunner;
using Args = ScriptRunner::Args;

CamUICar* MenuCamera() {
  // Null both when there is no main camera and when it carries no CamUICar, as in a scene other
  // than the menu.
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->GetComponent<CamUICar>() : nullptr;
}

const char* FramingName(CamUICar::UICarType type) {
  switch (type) {
    case CamUICar::UICarType::Main: return "main";
    case CamUICar::UICarType::CarShow: return "carshow";
    case CamUICar::UICarType::LookCar: return "lookcar";
    case CamUICar::UICarType::ChangeMap: return "changemap";
    // NULL_ leaves the switch and ends as "none", so a menu camera without a framing still differs
    // from the null of a missing camera.
    case CamUICar::UICarType::NULL_: break;
  }
  return "none";
}

bool FlyTo(const Args& a, ScriptRunner&, std::string& e) {
  CamUICar* fly = MenuCamera();
  // The camera is checked before the arguments, so outside the menu this reason is given even for
  // a wrong word.
  if (!fly) return e = "no menu camera in the loaded scene", false;
  if (a.size() != 1) return e = "expects main|carshow|lookcar|changemap", false;
  if (a[0] == "main") fly->EnterMain();
  else if (a[0] == "carshow") fly->EnterCarShowUI();
  else if (a[0] == "lookcar") fly->EnterLookCar();
  else if (a[0] == "changemap") fly->EnterChangeMap();
  else return e = "unknown framing " + a[0] + " (main, carshow, lookcar, changemap)", false;
  return true;
}

const bool g_registered = (MenuScript::Register(), true);
}  // namespace

void MenuScript::Register() {
  // Guards against a second registration when Register is called again after static start-up.
  static bool done = false;
  if (done) return;
  done = true;
  ScriptRunner::RegisterCommand("menu-camera", "menu-camera main|carshow|lookcar|changemap", &FlyTo);
  ScriptRunner::RegisterValue("menu.camera", [] {
    CamUICar* fly = MenuCamera();
    return fly ? Json(FramingName(fly->currentUICarType)) : Json(nullptr);
  });
  ScriptRunner::RegisterValue("menu.showCar", [] {
    ShowCarControl* show = ShowCarControl::Instance();
    if (!show) return Json(nullptr);
    Json out = Json::object();
    out["car"] = show->lastCarID;
    out["models"] = show->loadedModels;
    return out;
  });
}
