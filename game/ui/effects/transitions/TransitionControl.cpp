/*
 * Takes a screen through Inactive, Showing, Shown and Hiding. OnShow and OnHide set the state,
 * call the front hook and start the linked effects; each effect reports back through its callback
 * to OnShowFinish or OnHideFinish, and the last report settles the state and calls the back hook.
 * Effects must be linked before they start, since a run ends only when as many reports have come
 * in as there are linked effects. The show order stamped in OnShow later sorts the active screens.
 */
#include "ui/effects/transitions/TransitionControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/effects/transitions/Transition.h"
#include "ui/effects/transitions/TransitionHooks.h"

void SpecialEffectControl::SetActive(engine::GameObject* gameObject, bool state, bool isDestroy) {
  if (!gameObject) return;
  if (auto* control = gameObject->GetComponent<SpecialEffectControl>()) {
    if (state) {
      control->OnShow();
    } else {
      // Stored before OnHide, because a screen without effects finishes hiding inside that call. A
      // repeated hide request also replaces the flag, so the latest request decides.
      control->isDestroy = isDestroy;
      control->OnHide();
    }
    return;
  }
  gameObject->SetActive(state);
  if (isDestroy) engine::Destroy(gameObject);
}

void SpecialEffectControl::Link() {
  if (linked_) return;
  linked_ = true;
  for (const auto& object : obj_uiSpecialEffects) {
    if (engine::GameObject* o = object.get()) LinkObject(*o);
  }
}

// Looked up when first needed: the screen behaviour may be added after the control.
UISpecialEffectUser* SpecialEffectControl::User() {
  if (!uiSpecialEffectUser.get()) uiSpecialEffectUser = GetComponent<UISpecialEffectUser>();
  return uiSpecialEffectUser.get();
}

void SpecialEffectControl::LinkObject(engine::GameObject& object) {
  for (UISpecialEffect* effect : object.GetComponents<UISpecialEffect>()) {
    // An effect listed twice would raise the number of reports needed while still reporting once,
    // and the run would never finish.
    const bool known = std::any_of(list_uiSpecialEffects.begin(), list_uiSpecialEffects.end(),
                                   [&](const auto& e) { return e.get() == effect; });
    if (known) continue;
    // The callbacks hold a Ref rather than a bare this, so a report that comes when the control is
    // gone does nothing.
    engine::Ref<SpecialEffectControl> self(this);
    effect->OnShowUIFinish = [self] {
      if (SpecialEffectControl* c = self.get()) c->OnShowFinish();
    };
    effect->OnHideUIFinish = [self] {
      if (SpecialEffectControl* c = self.get()) c->OnHideFinish();
    };
    list_uiSpecialEffects.emplace_back(effect);
  }
}

void SpecialEffectControl::AddEffectObject(engine::GameObject& object) {
  const bool listed = std::any_of(obj_uiSpecialEffects.begin(), obj_uiSpecialEffects.end(),
                                  [&](const auto& o) { return o.get() == &object; });
  if (!listed) obj_uiSpecialEffects.emplace_back(&object);
  // Before the first Link, listing the object is enough, as Link goes through the whole list.
  if (linked_) LinkObject(object);  // effects added to it since are linked too
}

void SpecialEffectControl::OnShow() {
  Link();
  // Shown already, or on its way: a second show would run the front hook twice (two Escape
  // registrations for one open screen).
  if ((state_ == State::Showing || state_ == State::Shown) && gameObject().activeSelf()) return;
  // The same counter serves shows and hides, so each run starts it from zero and drops the reports
  // of a run it interrupts.
  countHideFinish = 0;
  state_ = State::Showing;
  showOrder_ = nextShowOrder_++;
  gameObject().SetActive(true);
  if (UISpecialEffectUser* user = User()) user->HelpShowFront();
  if (state_ != State::Showing) return;  // the front hook hid the screen again
  // An instant effect reports from inside ShowUI, so HelpShowBack can run during this loop. Going
  // through a copy keeps the iteration valid if that hook links further effects.
  const auto effects = list_uiSpecialEffects;
  for (const auto& effect : effects) {
    if (UISpecialEffect* e = effect.get()) e->ShowUI();
  }
  // With no effect to report, the finish is called by hand: the count becomes 1, which is not
  // below 0, and the screen is shown.
  if (effects.empty()) OnShowFinish();
}

void SpecialEffectControl::OnShowFinish() {
  // A show report that arrives once the screen has turned to hiding belongs to an abandoned run
  // and must not count towards the hide.
  if (state_ != State::Showing) return;
  ++countHideFinish;
  // With three effects the first two reports stop here at counts 1 and 2; the third goes on.
  if (countHideFinish < static_cast<int>(list_uiSpecialEffects.size())) return;
  state_ = State::Shown;
  if (UISpecialEffectUser* user = User()) user->HelpShowBack();
}

void SpecialEffectControl::OnHide() {
  Link();
  // Hiding already, or hidden: a second close (a double tap on "close") must not run the
  // front hook again and unregister the Escape handler of the screen below.
  if (state_ == State::Hiding || (state_ == State::Inactive && !gameObject().activeSelf())) {
    // A screen that is already hidden gets no further finish report, so a destroy request is
    // carried out here. While hiding, the flag waits for OnHideFinish.
    if (isDestroy && state_ == State::Inactive) engine::Destroy(&gameObject());
    return;
  }
  countHideFinish = 0;
  state_ = State::Hiding;
  if (UISpecialEffectUser* user = User()) user->HelpHideFront();
  if (state_ != State::Hiding) return;  // the front hook showed the screen again
  const auto effects = list_uiSpecialEffects;
  for (const auto& effect : effects) {
    if (UISpecialEffect* e = effect.get()) e->HideUI();
  }
  if (effects.empty()) OnHideFinish();
}

void SpecialEffectControl::OnHideFinish() {
  if (state_ != State::Hiding) return;
  ++countHideFinish;
  if (countHideFinish < static_cast<int>(list_uiSpecialEffects.size())) return;
  // The state is settled and the object switched off before HelpHideBack, so the hook sees a
  // finished hide and may show a screen from there.
  state_ = State::Inactive;
  gameObject().SetActive(false);
  if (UISpecialEffectUser* user = User()) user->HelpHideBack();
  if (isDestroy) engine::Destroy(&gameObject());
}

SpecialEffectControl::State SpecialEffectControl::state() const {
  if (state_ == State::Inactive && gameObject().activeInHierarchy()) return State::Shown;
  return state_;
}

const char* SpecialEffectControl::StateName(State state) {
  switch (state) {
    case State::Inactive: return "inactive";
    case State::Showing: return "showing";
    case State::Shown: return "shown";
    case State::Hiding: return "hiding";
  }
  return "inactive";
}

std::string SpecialEffectControl::screenName() const {
  if (const UISpecialEffectUser* user = GetComponent<UISpecialEffectUser>()) return user->screenName();
  return gameObject().name();
}

std::vector<SpecialEffectControl*> SpecialEffectControl::All() {
  std::vector<SpecialEffectControl*> out;
  for (const auto& object : engine::World::Objects()) {
    if (object->IsDestroyPending()) continue;
    for (SpecialEffectControl* c : object->GetComponents<SpecialEffectControl>()) out.push_back(c);
  }
  return out;
}

std::vector<SpecialEffectControl*> SpecialEffectControl::ActiveScreens() {
  std::vector<SpecialEffectControl*> out;
  for (SpecialEffectControl* c : All()) {
    if (c->gameObject().activeInHierarchy()) out.push_back(c);
  }
  // Screens never shown through SetActive share order 0, so they come first, and the stable sort
  // keeps them in the order All found them.
  std::stable_sort(out.begin(), out.end(), [](const SpecialEffectControl* a, const SpecialEffectControl* b) {
    return a->showOrder_ < b->showOrder_;
  });
  return out;
}

bool SpecialEffectControl::AnyTransitionRunning() {
  for (SpecialEffectControl* c : ActiveScreens()) {
    const State s = c->state();
    if (s == State::Showing || s == State::Hiding) return true;
  }
  return false;
}
