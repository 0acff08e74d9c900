#pragma once
// The pick-up sound of a treasure box, on the box: plays UI_GetItem when the player's car
// drives in and the box inventory has room, once until the box is shown again (enabled).
// A full inventory leaves the box where it stands, and silent.
#include "engine/core/Component.h"

class Sound_GetItem : public engine::Behaviour {
 public:
  bool isHited = false;  // sounded since the box was last enabled

  void OnEnable() override { isHited = false; }
  void OnTriggerEnter(engine::Collider& other) override;
};
