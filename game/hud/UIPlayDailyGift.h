#pragma once
// The HUD's daily-gift button: counts unpaused driving time towards the next gift and shows
// the wait left as "mm:ss"; when the wait is over the gift is made ready ("Roll", glowing),
// and once all of today's gifts are drawn it reads "End". A click pauses the drive and
// opens the daily-gift screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class UIPlayDailyGift : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnDailyGift;
  engine::Ref<engine::Label> labCountDownTime;
  engine::Ref<engine::GameObject> glow;  // the button's glow, shown while a gift is ready
  int lastPastTime = -1;  // whole seconds of pastTime last shown
  float pastTime = 0.f;   // seconds driven towards the next gift
  bool running = true;    // false while the game is paused
  std::string strEnd = "End";
  std::string strRoll = "Roll";

  // "mm:ss" of a wait in seconds (whole minutes, then the seconds within the minute).
  static std::string FormatWait(float seconds);
  // One frame of the counter (dt seconds of driving).
  void Step(float dt);
  bool glowing() const { return glowing_; }

  void Start() override;
  void LateUpdate() override;

 private:
  void SetGlow(bool on);
  void SetLabel(const std::string& text);
  void OnClick(engine::Button&);
  void OnPauseGame();
  void OnResumeGame() { running = true; }
  bool glowing_ = false;
  engine::Subscription onPause_, onResume_;
};
