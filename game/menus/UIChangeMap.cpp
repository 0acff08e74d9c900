/*
 * Lets the player pick a garage and then either loads its scene with the wanted traffic mode or
 * goes back to the car show. All three buttons and Escape meet in Choose, which records the choice
 * in currentButtonType and starts hiding the screen. The hide hooks then read that field to decide
 * what follows, so the scene load or the return happens there and not in the click handlers.
 */
#include "menus/UIChangeMap.h"

#include "cameras/CamUICar.h"
#include "data/GarageStruct.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GlobalData.h"
#include "menus/MenuWidgets.h"
#include "menus/ScrollViewGarage.h"
#include "menus/UIMain.h"
#include "platform/Platform.h"
#include "progress/GarageManage.h"
#include "ui/UIControl.h"
#include "ui/UILoading.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

void UIChangeMap::HelpShowFront() {
  if (GameObject* o = other.get()) o->SetActive(true);
  // Garage IDs count from 1 and list items from 0, so garage 3 selects item 2.
  if (ScrollViewGarage* list = m_scrollViewControl.get()) list->setCurrentItem(GarageManage::currentGarageID - 1);
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIChangeMap::OnEscape);
}

// Shown here and taken down in HelpHideFront; the two calls must stay paired, or the view would
// remain over the next screen.
void UIChangeMap::HelpShowBack() { Platform::ShowFeatureView(); }

void UIChangeMap::HelpHideFront() {
  if (currentButtonType == UIChangeMapButtonType::Back) {
    if (CamUICar* cam = MenuCamera()) cam->EnterCarShowUI();
  }
  if (GameObject* o = other.get()) o->SetActive(false);
  Platform::HideFeatureView();
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UIChangeMap::HelpHideBack() {
  // Back ends here with the return, so the code below runs only for the two drive buttons. That is
  // why a plain test for DriveTraffic is enough, with DriveFree as the other case.
  if (currentButtonType == UIChangeMapButtonType::Back) {
    if (UIControl* control = UIControl::Of(*this)) control->createCarShow();
    if (CamUICar* cam = MenuCamera()) cam->EnterCarShowUI();
    return;
  }
  GlobalData::SetCurrentSceneAIType(currentButtonType == UIChangeMapButtonType::DriveTraffic ? SceneAIType::TrafficMode
                                                                                            : SceneAIType::FreeMode);
  const GarageStruct* garage = GarageManage::CurrentGarage();
  // Without a current garage there is no scene name to load. The mode has already been stored by
  // then, but no loading starts and the error goes to the log.
  if (!garage) {
    Debug::LogError("UIChangeMap: no current garage, the drive cannot start");
    return;
  }
  UILoading::LoadScene(garage->senceName, LoadingType::Enter);
}

void UIChangeMap::OnEscape() { Choose(UIChangeMapButtonType::Back); }

void UIChangeMap::Choose(UIChangeMapButtonType type) {
  // The choice must be stored before the hide begins, because both hide hooks read it. In the
  // other order they would act on the previous choice, or on the default DriveTraffic.
  currentButtonType = type;
  SpecialEffectControl::SetActive(&gameObject(), false);
}

UIChangeMap& UIChangeMap::Build(Transform& root) {
  GameObject& go = menu_ui::ScreenRoot(root, "UIChangeMap", 12);
  auto& screen = go.AddComponent<UIChangeMap>();
  GameObject& other = UIFactory::Group(go.transform(), "other");
  menu_ui::Dimmer(other.transform(), 0.35f);
  screen.other = Ref<GameObject>(&other);
  GameObject& body = UIFactory::Group(go.transform(), "Body", vec2(0.f, -10.f));
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(640.f, 400.f), "CHOOSE YOUR GARAGE");
  screen.m_scrollViewControl = Ref<ScrollViewGarage>(&ScrollViewGarage::Build(body.transform()));
  Button& traffic = menu_ui::IconButton(body.transform(), "btnDriveTraffic", "Button_orange", "Icon_traffic", vec2(-110.f, -150.f),
                                        vec2(200.f, 56.f));
  // The icon moves to the left part of the 200-unit button to make room for the caption, which is
  // centred slightly to the right. Find is used unchecked, so IconButton has to name its child
  // "Icon".
  traffic.transform().Find("Icon")->SetLocalPosition(vec3(-70.f, 0.f, 0.f));
  menu_ui::Caption(traffic.transform(), "Label", "IN TRAFFIC", vec2(16.f, 1.f), 22.f, true).SetDepth(4);
  Button& free = menu_ui::IconButton(body.transform(), "btnDriveFree", "Button_green", "Icon_free", vec2(110.f, -150.f),
                                     vec2(200.f, 56.f));
  free.transform().Find("Icon")->SetLocalPosition(vec3(-70.f, 0.f, 0.f));
  menu_ui::Caption(free.transform(), "Label", "EMPTY ROADS", vec2(16.f, 1.f), 22.f, true).SetDepth(4);
  Button& back = menu_ui::RoundButton(body.transform(), "btnBack", "Button_back", vec2(-300.f, 180.f), 42.f);
  traffic.onClick.Register(&screen, &UIChangeMap::OnClickTraffic);
  free.onClick.Register(&screen, &UIChangeMap::OnClickFree);
  back.onClick.Register(&screen, &UIChangeMap::OnClickBack);
  screen.btnDriveTraffic = Ref<Button>(&traffic);
  screen.btnDriveFree = Ref<Button>(&free);
  screen.btnBack = Ref<Button>(&back);
  auto& scale = body.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  // Only Body is given to the effect, so the card and its contents scale while the dimmer in
  // "other" is simply switched on and off by the hooks.
  go.GetComponent<SpecialEffectControl>()->AddEffectObject(body);
  go.SetActive(false);
  // Nothing here records the screen in a UIControl; the caller has to keep the returned reference.
  return screen;
}
