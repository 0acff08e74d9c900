/*
 * Sounds on the press and uses the click only as a fallback, with pressSounded_ linking the two so
 * that one tap sounds once.
 */
#include "audio/ButtonPressSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void ButtonPressSound::OnEnable() {
  engine::Button* button = GetComponent<engine::Button>();
  if (!button) return;  // a screen calls OnPress itself
  onPress_ = button->onPress.Subscribe(this, &ButtonPressSound::OnButtonPress);
  onClick_ = button->onClick.Subscribe(this, &ButtonPressSound::OnButtonClick);
}

void ButtonPressSound::OnDisable() {
  onPress_.Reset();
  onClick_.Reset();
  // A press whose click never came must not mute the first click after the button is enabled
  // again.
  pressSounded_ = false;
}

void ButtonPressSound::OnButtonPress(engine::Button&, bool pressed) {
  if (!pressed) return;
  pressSounded_ = true;
  OnPress();
}

void ButtonPressSound::OnButtonClick(engine::Button&) {
  if (!pressSounded_) OnPress();
  pressSounded_ = false;
}
