/*
 * Builds a pop-up that starts hidden and gets its picture and text from setRewardInfo. Only the
 * body takes part in the scale transition; the dimmed background is a sibling that the two front
 * hooks switch on and off. Confirm hides the pop-up through the transition control, which the same
 * object carries.
 */
#include "menus/UIGetNewCar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/MenuWidgets.h"
#include "progress/PlayerCarManage.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

void UIGetNewCar::setRewardInfo(int carID) {
  // Car ids start at 1 and the arrays at 0, so car 3 reads index 2. An id out of range is clamped,
  // not refused: 0 gives index 0 and 12 gives index 7.
  const int i = Mathf::Clamp(carID, 1, 8) - 1;
  if (Sprite* s = sprRewardInfo.get()) s->SetSpriteName(car_SpriteNames[i]);
  if (Label* l = labName.get()) l->SetText(PlayerCarManage::CAR_NAME[i] + " is in your garage!");
}

void UIGetNewCar::HelpShowFront() {
  if (GameObject* o = other.get()) o->SetActive(true);
}

void UIGetNewCar::HelpHideFront() {
  if (GameObject* o = other.get()) o->SetActive(false);
}

void UIGetNewCar::OnClickConfirm(Button&) { SpecialEffectControl::SetActive(&gameObject(), false); }

UIGetNewCar& UIGetNewCar::Build(Transform& parent) {
  GameObject& go = UIFactory::Group(parent, "UIGetNewCar");
  auto& control = go.AddComponent<SpecialEffectControl>();
  auto& popup = go.AddComponent<UIGetNewCar>();
  GameObject& other = UIFactory::Group(go.transform(), "other");
  menu_ui::Dimmer(other.transform());
  popup.other = Ref<GameObject>(&other);
  GameObject& body = UIFactory::Group(go.transform(), "Body");
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(380.f, 260.f), "NEW CAR!");
  Sprite& picture = UIFactory::Image(body.transform(), "sprRewardInfo", "Car_01", vec2(0.f, 20.f), vec2(200.f, 100.f), vec4(1.f), 3);
  picture.raycastTarget = false;
  popup.sprRewardInfo = Ref<Sprite>(&picture);
  // The name stays empty, and the picture on the first car, until setRewardInfo runs.
  popup.labName = Ref<Label>(&menu_ui::Caption(body.transform(), "labName", "", vec2(0.f, -50.f), 20.f, true));
  Button& ok = menu_ui::CaptionButton(body.transform(), "btnConfirm", "Button_green", "GREAT!", vec2(0.f, -96.f), vec2(150.f, 46.f));
  ok.onClick.Register(&popup, &UIGetNewCar::OnClickConfirm);
  popup.btnConfirm = Ref<Button>(&ok);
  auto& scale = body.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.2f;
  // Registers the body alone, so the dimmer keeps its full size while the card scales.
  control.AddEffectObject(body);
  go.SetActive(false);
  return popup;
}
