/*
 * Builds a settings row with an icon, a caption and a switch, and redraws the switch for on or
 * off. Build keeps references to the parts that SetState later changes. No click listener is added
 * here; the switch button is reachable through btn_Floor.
 */
#include "menus/SettingStateShow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/MenuWidgets.h"

using namespace engine;

// Only stores and shows the value, so whoever changes the setting has to call it. Each part is
// checked on its own, and a missing one does not stop the others.
void SettingStateShow::SetState(bool on) {
  state = on;
  if (Button* b = btn_Floor.get()) {
    b->SetNormalSprite(on ? "ON" : "OFF");
    if (auto* s = b->GetComponent<Sprite>()) s->SetSpriteName(on ? "ON" : "OFF");
  }
  // Knob and label swap sides: on puts them at 17 and -8, off at -17 and 8.
  if (Sprite* knob = spr_Sign.get()) knob->transform().SetLocalPosition(vec3(on ? kKnobX : -kKnobX, 0.f, 0.f));
  if (Label* label = lab_Sign.get()) {
    label->SetText(on ? "ON" : "OFF");
    label->transform().SetLocalPosition(vec3(on ? kLabelX : -kLabelX, 0.f, 0.f));
  }
}

SettingStateShow& SettingStateShow::Build(Transform& parent, const char* name, const char* caption, const char* icon,
                                          float y) {
  GameObject& row = UIFactory::Group(parent, name, vec2(0.f, y));
  UIFactory::Image(row.transform(), "Icon", icon, vec2(-110.f, 0.f), vec2(28.f), menu_ui::kTextLight, 2).raycastTarget = false;
  Label& text = menu_ui::Caption(row.transform(), "Caption", caption, vec2(-88.f, 0.f), 17.f);
  // With the pivot at its left end the caption grows to the right from x = -88, so captions of
  // different lengths line up.
  text.SetPivot(vec2(0.f, 0.5f));
  text.SetAlignment(TextAlignment::Left);
  Sprite& floor = UIFactory::Image(row.transform(), "btn_Floor", "ON", vec2(80.f, 0.f), vec2(76.f, 34.f), vec4(1.f), 2);
  Button& button = floor.gameObject().AddComponent<Button>();
  menu_ui::KeepColors(button);
  Sprite& knob = UIFactory::Image(floor.transform(), "spr_Sign", "Switch_knob", vec2(kKnobX, 0.f), vec2(30.f), vec4(1.f), 4);
  knob.raycastTarget = false;
  Label& sign = menu_ui::Caption(floor.transform(), "lab_Sign", "ON", vec2(kLabelX, 0.f), 14.f, true);
  // The parts are created in the on look while state starts false; SetState brings both to the
  // real setting.
  auto& show = row.AddComponent<SettingStateShow>();
  show.btn_Floor = Ref<Button>(&button);
  show.spr_Sign = Ref<Sprite>(&knob);
  show.lab_Sign = Ref<Label>(&sign);
  return show;
}
