/*
 * Writes one of the fixed texts into the banner and keeps it up with a single coroutine that
 * counts the time. Play and ShowFor share time and isRunning: Play sets the count back, and
 * ShowFor tests it anew each frame.
 */
#include "ui/effects/UIEffectTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "ui/effects/transitions/TransitionControl.h"

void UIEffectTip::Play(TipType tipType) {
  if (engine::Label* label = lab_Info.get()) {
    switch (tipType) {
      case TipType::Version: label->SetText(tipVersion); break;
      case TipType::TreasureBox: label->SetText(tipTreasureBox); break;
      case TipType::Tutorial: label->SetText(tipTutorial); break;
    }
  }
  // Reset before the running test: with showTime at 3 s, a second Play after 2 s keeps the banner
  // up for about 5 s in all.
  time = 0.f;
  if (isRunning) return;
  SpecialEffectControl::SetActive(&gameObject(), true);
  if (!isActiveAndEnabled()) return;  // under a hidden interface: nothing would run it
  isRunning = true;
  StartCoroutine("ShowFor", ShowFor());
}

engine::Coroutine UIEffectTip::ShowFor() {
  while (time <= showTime) {
    co_await engine::NextFrame{};
    time += engine::Time::deltaTime();
  }
  // Cleared before the hide, so that a Play during the way out shows the banner again instead of
  // returning early.
  isRunning = false;
  SpecialEffectControl::SetActive(&gameObject(), false);
}
