/*
 * Asks how to drive and acts on the answer once the dialog has gone. Each choice is only stored in
 * currentButtonType by Choose, which then hides the screen; HelpHideBack reads it afterwards and
 * either does nothing, opens the garage choice or sets the traffic mode and loads the garage's
 * scene. HelpShowFront puts the choice back to Exit on each opening.
 */
#include "menus/UIStartGame.h"

#include "data/GarageStruct.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "frame/GlobalData.h"
#include "menus/MenuWidgets.h"
#include "menus/UICarShow.h"
#include "progress/GarageManage.h"
#include "ui/UIControl.h"
#include "ui/UILoading.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

void UIStartGame::HelpShowFront() {
  // A choice from the last opening must not survive: if the dialog were hidden without a new one,
  // HelpHideBack would carry out the old one.
  currentButtonType = ButtonType::Exit;
  if (GameObject* o = other.get()) o->SetActive(true);
  if (Label* l = labGarage.get()) {
    const GarageStruct* garage = GarageManage::CurrentGarage();
    // Without a current garage the line is left empty; the dialog still opens, and the missing
    // garage is reported only when a drive is chosen.
    l->SetText(garage ? "From your garage in the " + garage->senceName : "");
  }
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIStartGame::OnEscape);
}

void UIStartGame::HelpHideFront() {
  if (GameObject* o = other.get()) o->SetActive(false);
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UIStartGame::OnEscape() { Choose(ButtonType::Exit); }

void UIStartGame::Choose(ButtonType type) {
  // Stored before hiding starts, because HelpHideBack acts on this value when the hiding is done.
  currentButtonType = type;
  SpecialEffectControl::SetActive(&gameObject(), false);
}

void UIStartGame::HelpHideBack() {
  if (currentButtonType == ButtonType::Exit) return;
  if (currentButtonType == ButtonType::ChangeGarage) {
    if (UICarShow* show = m_uiCarShow.get()) show->OpenGarageChoice();
    return;
  }
  // Exit and ChangeGarage have returned by now, so what is left must be one of the two drives.
  // Anything else is logged with its number and starts nothing, instead of slipping through as
  // free mode below.
  if (currentButtonType != ButtonType::DriveTraffic && currentButtonType != ButtonType::DriveFree) {
    Debug::LogError("UIStartGame: unknown choice " + std::to_string(static_cast<int>(currentButtonType)));
    return;
  }
  // The mode is set before the scene is requested, so it is in place when loading begins. It stays
  // set even if the garage check below stops the drive.
  GlobalData::SetCurrentSceneAIType(currentButtonType == ButtonType::DriveTraffic ? SceneAIType::TrafficMode
                                                                                  : SceneAIType::FreeMode);
  const GarageStruct* garage = GarageManage::CurrentGarage();
  if (!garage) {
    Debug::LogError("UIStartGame: no current garage, the drive cannot start");
    return;
  }
  UILoading::LoadScene(garage->senceName, LoadingType::Enter);
}

UIStartGame& UIStartGame::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UIStartGame", 30, 0.15f);
  auto& start = go.AddComponent<UIStartGame>();
  GameObject& other = UIFactory::Group(go.transform(), "other");
  menu_ui::Dimmer(other.transform());
  start.other = Ref<GameObject>(&other);
  GameObject& body = UIFactory::Group(go.transform(), "Body");
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(460.f, 250.f), "HOW DO YOU WANT TO DRIVE?");
  start.labGarage = Ref<Label>(&menu_ui::Caption(body.transform(), "labGarage", "", vec2(0.f, 62.f), 15.f, false, menu_ui::kTextDim));
  Button& traffic = menu_ui::IconButton(body.transform(), "btnDriveTraffic", "Button_orange", "Icon_traffic", vec2(-105.f, -5.f),
                                        vec2(180.f, 96.f), "IN TRAFFIC");
  Button& free = menu_ui::IconButton(body.transform(), "btnDriveFree", "Button_green", "Icon_free", vec2(105.f, -5.f),
                                     vec2(180.f, 96.f), "EMPTY ROADS");
  Button& exit = menu_ui::RoundButton(body.transform(), "btnExit", "Button_close", vec2(220.f, 115.f), 40.f);
  traffic.onClick.Register(&start, &UIStartGame::OnClickTraffic);
  free.onClick.Register(&start, &UIStartGame::OnClickFree);
  exit.onClick.Register(&start, &UIStartGame::OnClickExit);
  start.btnDriveTraffic = Ref<Button>(&traffic);
  start.btnDriveFree = Ref<Button>(&free);
  start.btnExit = Ref<Button>(&exit);
  Button& garage = menu_ui::IconButton(body.transform(), "btnGarage", "Button_blue", "Icon_map", vec2(0.f, -100.f), vec2(220.f, 38.f));
  // This button has its icon and a caption side by side: the icon moves 82 to the left, and the
  // caption is added by hand, shifted 14 to the right of the centre.
  garage.transform().Find("Icon")->SetLocalPosition(vec3(-82.f, 0.f, 0.f));
  menu_ui::Caption(garage.transform(), "Label", "CHANGE GARAGE", vec2(14.f, 1.f), 18.f, true).SetDepth(4);
  garage.onClick.Register(&start, &UIStartGame::OnClickGarage);
  start.btnGarage = Ref<Button>(&garage);
  auto& scale = body.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  // Only the body scales in and out. The dimmer sits in "other", outside the body, and is switched
  // by HelpShowFront and HelpHideFront instead.
  go.GetComponent<SpecialEffectControl>()->AddEffectObject(body);
  control.uiStartGame = UIControl::Screen(&go);
  // Left inactive once everything is wired and stored in the UIControl, so the dialog waits hidden
  // until it is asked for.
  go.SetActive(false);
  return start;
}
