#pragma once
// A button's sound: the screen calls OnPress from the button's press listener (on the
// press, not the release, so the click answers the finger at once).
//   button.onPress.Register(&sound, ...) -> sound.OnPress()
#include "audio/SoundType.h"
#include "engine/core/Component.h"

class UIButtonSound : public engine::Behaviour {
 public:
  SoundType soundType = SoundType::UI_Button;

  UIButtonSound() = default;
  explicit UIButtonSound(SoundType type) : soundType(type) {}
  void OnPress();
};
