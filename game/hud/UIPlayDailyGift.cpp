/*
 * Runs the daily-gift button as three states tested in order each frame: all gifts opened, a gift
 * ready, or still counting. Step holds the whole decision; DailyGiftManage supplies the gift state
 * and the wait, and only the elapsed time is kept here. While the game is paused LateUpdate skips
 * Step, so pastTime keeps its value and the count goes on from there after the resume.
 */
#include "hud/UIPlayDailyGift.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/GameControl.h"
#include "progress/DailyGiftManage.h"
#include "ui/UIControl.h"

std::string UIPlayDailyGift::FormatWait(float seconds) {
  // The cast drops the fraction and negative waits become 0: 125.9 seconds gives 125, shown as
  // "02:05".
  const int whole = std::max(0, static_cast<int>(seconds));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

void UIPlayDailyGift::Start() {
  onPause_ = GameControl::OnPauseGame.Subscribe(this, &UIPlayDailyGift::OnPauseGame);
  onResume_ = GameControl::OnResumeGame.Subscribe(this, &UIPlayDailyGift::OnResumeGame);
  if (auto* button = btnDailyGift.get()) button->onClick.Register(this, &UIPlayDailyGift::OnClick);
  SetGlow(false);
}

void UIPlayDailyGift::LateUpdate() {
  if (running) Step(engine::Time::deltaTime());
}

void UIPlayDailyGift::Step(float dt) {
  if (DailyGiftManage::IsOpenAllDailyGift()) {
    pastTime = 0.f;
    SetLabel(strEnd);
    SetGlow(false);
    DailyGiftManage::EnableDailyGiftState();
    return;
  }
  if (DailyGiftManage::DailyGiftEnableState) {
    pastTime = 0.f;
    SetGlow(true);
    SetLabel(strRoll);
    return;
  }
  pastTime += dt;
  const float remaining = static_cast<float>(DailyGiftManage::GetCurrentWaitOpenGiftTime()) - pastTime;
  // A remainder of exactly 0 still counts as waiting; only a negative one falls through to make
  // the gift ready.
  if (remaining >= 0.f) {
    const int whole = static_cast<int>(pastTime);
    // The text is rebuilt only when the whole second changes. lastPastTime starts at -1, which
    // matches no elapsed second, so the first counted frame writes the label.
    if (whole != lastPastTime) {
      SetLabel(FormatWait(remaining));
      SetGlow(false);
      lastPastTime = whole;
    }
    return;
  }
  pastTime = 0.f;
  SetGlow(true);
  SetLabel(strRoll);
  DailyGiftManage::EnableDailyGiftState();
}

void UIPlayDailyGift::SetGlow(bool on) {
  glowing_ = on;
  if (engine::GameObject* g = glow.get(); g && g->activeSelf() != on) g->SetActive(on);
}

void UIPlayDailyGift::SetLabel(const std::string& text) {
  if (engine::Label* label = labCountDownTime.get(); label && label->text() != text) label->SetText(text);
}

// The glow needs no restoring on resume, since the next Step sets it again if a gift is ready.
void UIPlayDailyGift::OnPauseGame() {
  running = false;
  SetGlow(false);
}

void UIPlayDailyGift::OnClick(engine::Button&) {
  UIControl* control = UIControl::Of(*this);
  // Checked before the pause below, so a scene without the screen is not left paused with nothing
  // open.
  if (!control || !control->uiDailyGift) {
    engine::Debug::LogWarning("UIPlayDailyGift: this scene has no daily-gift screen to open; the drive goes on");
    return;
  }
  if (GameControl* game = GameControl::Instance()) game->setPause();
  control->createDailyGift();
}
