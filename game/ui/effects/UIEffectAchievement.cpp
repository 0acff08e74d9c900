/*
 * Feeds queued achievement ids to a single label, one at a time. setShowAchievement adds to the
 * queue and brings the banner up if needed; HelpShowFront starts the ShowAll coroutine, which
 * empties the queue and then hides the banner. isRunning ties them together and keeps it to one
 * routine.
 */
#include "ui/effects/UIEffectAchievement.h"

#include "data/AchievementData.h"
#include "data/AchievementStruct.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "ui/effects/transitions/TransitionControl.h"

void UIEffectAchievement::setShowAchievement(int achievementID) {
  show_achievementID.push_back(achievementID);
  // A banner already up keeps running and takes the new one in turn (no second fade-in).
  const auto* control = GetComponent<SpecialEffectControl>();
  // A banner that is on its way out counts as not up, so an id arriving then brings it back.
  const bool up =
      control && gameObject().activeInHierarchy() && control->state() != SpecialEffectControl::State::Hiding;
  if (!up || !isRunning) SpecialEffectControl::SetActive(&gameObject(), true);
}

void UIEffectAchievement::HelpShowFront() {
  // A second routine would take ids from the same queue and overwrite the text of the first.
  if (isRunning || !isActiveAndEnabled()) return;
  isRunning = true;
  StartCoroutine("ShowAll", ShowAll());
}

engine::Coroutine UIEffectAchievement::ShowAll() {
  while (!show_achievementID.empty()) {
    const int id = show_achievementID.front();
    // The id leaves the queue before its wait begins; ids added during the wait are found by the
    // outer loop's next test.
    show_achievementID.pop_front();
    const AchievementStruct* a = AchievementData::GetAchievementStruct(id);
    // An unknown id shows an empty text and still takes its full showTime.
    if (engine::Label* label = lab_AchievementInfo.get()) label->SetText(a ? a->describeInfo : "");
    time = 0.f;
    while (time <= showTime) {
      co_await engine::NextFrame{};
      time += engine::Time::deltaTime();
    }
  }
  // Cleared before the hide, so that HelpShowFront can start a new routine for an id that arrives
  // while the banner is leaving.
  isRunning = false;
  SpecialEffectControl::SetActive(&gameObject(), false);
}
