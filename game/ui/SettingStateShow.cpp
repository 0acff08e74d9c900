/*
 * Stores the state and shows it on whichever of the floor, knob and label are set; a missing part
 * is skipped.
 */
#include "ui/SettingStateShow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void SettingStateShow::SetState(bool state) {
  state_ = state;
  const char* name = state ? "ON" : "OFF";
  if (engine::Button* floor = btn_Floor.get()) {
    floor->SetNormalSprite(name);
    if (auto* sprite = floor->GetComponent<engine::Sprite>()) sprite->SetSpriteName(name);
  }
  if (engine::Sprite* sign = spr_Sign.get()) {
    // Sets the whole local position, so a y or z from the layout becomes 0.
    sign->transform().SetLocalPosition(engine::vec3(state ? kKnobX : -kKnobX, 0.f, 0.f));
  }
  if (engine::Label* label = lab_Sign.get()) {
    label->SetText(name);
    label->transform().SetLocalPosition(engine::vec3(state ? kLabelX : -kLabelX, 0.f, 0.f));
  }
}
