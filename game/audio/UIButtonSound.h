#pragma once
// A button's sound: on the button's object it plays soundType when the button is pressed
// (on the press, not the release, so the click answers the finger at once).
//   buttonObject.AddComponent<UIButtonSound>(SoundType::UI_Back);
#include "audio/ButtonPressSound.h"
#include "audio/SoundType.h"

class UIButtonSound : public ButtonPressSound {
 public:
  SoundType soundType = SoundType::UI_Button;

  UIButtonSound() = default;
  explicit UIButtonSound(SoundType type) : soundType(type) {}
  void OnPress() override;
};
