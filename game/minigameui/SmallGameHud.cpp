/*
 * Drives the mini-game interface from the SmallGameEvents, so the flow needs no knowledge of
 * screens or panels. The handlers subscribed on awake open and close the screens held by
 * UIControl, and show or hide the driving HUD and the panel that matches the global level type.
 * Screens and panels change through their transitions, except the prompt on entering, which is cut
 * off at once. References are checked before use, so a scene may lack some of the parts.
 */
#include "minigameui/SmallGameHud.h"

#include "engine/core/GameObject.h"
#include "frame/GlobalData.h"
#include "minigameui/UIPlayDestruction.h"
#include "minigameui/UIPlaySafeDriving.h"
#include "minigameui/UIPlaySmallGame.h"
#include "minigameui/UIPlayTrial.h"
#include "minigames/SmallGameEvents.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

namespace {
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& panel) {
  T* live = panel.get();
  return live ? &live->gameObject() : nullptr;
}

// Acts only on a change of the active flag, so asking again for the state an object already has
// does not touch its transition.
void SetShown(engine::GameObject* object, bool state) {
  if (object && object->activeSelf() != state) SpecialEffectControl::SetActive(object, state);
}

// Closes a screen that is open and not already going.
void CloseScreen(const engine::Ref<engine::GameObject>& screen) {
  engine::GameObject* object = screen.get();
  if (!object || !object->activeSelf()) return;
  const SpecialEffectControl* control = object->GetComponent<SpecialEffectControl>();
  // A screen stays active while its hide transition plays, so the active flag alone would let a
  // second close restart it.
  if (control && control->state() == SpecialEffectControl::State::Hiding) return;
  SpecialEffectControl::SetActive(object, false);
}
}  // namespace

void SmallGameHud::InitOnAwake() {
  onPrompt_ = SmallGameEvents::OnSmallGamePrompt.Subscribe(this, &SmallGameHud::setSmallGameInfo);
  onEnter_ = SmallGameEvents::OnSmallGameEnter.Subscribe(this, &SmallGameHud::OnEnter);
  onStart_ = SmallGameEvents::OnSmallGameStart.Subscribe(this, &SmallGameHud::OnStart);
  onEnded_ = SmallGameEvents::OnSmallGameEnded.Subscribe(this, &SmallGameHud::OnEnded);
  onLeave_ = SmallGameEvents::OnSmallGameLeave.Subscribe(this, &SmallGameHud::OnLeave);
}

void SmallGameHud::OnDestroyInstance() {
  // Ends the subscriptions with the instance, so that no later event calls into a destroyed HUD.
  onPrompt_.Reset();
  onEnter_.Reset();
  onStart_.Reset();
  onEnded_.Reset();
  onLeave_.Reset();
}

void SmallGameHud::setActive(bool state) {
  UIControl* control = UIControl::Of(*this);
  SetShown(control ? control->uiPlay.get() : nullptr, state);
}

engine::GameObject* SmallGameHud::CurrentPanel() const {
  // The choice rests on the global level type, which therefore has to name the mini-game when a
  // run starts and still do so when it ends.
  switch (GlobalData::GetGameLevelType()) {
    case GameLevelType::Destruction: return ObjectOf(uiPlayDestruction);
    case GameLevelType::Trial: return ObjectOf(uiPlayTrial);
    case GameLevelType::SafeDriving: return ObjectOf(uiPlaySafeDriving);
    default: return nullptr;
  }
}

void SmallGameHud::setPlaySmallGameType(bool state) { SetShown(CurrentPanel(), state); }

void SmallGameHud::setSmallGameInfo(const SmallGameInfoStruct& smallGameInfo, bool state) {
  if (UIPlaySmallGame* prompt = uiPlaySmallGame.get()) prompt->setSmallGameInfo(smallGameInfo, state);
}

void SmallGameHud::OnEnter(SmallGameType, int) {
  if (UIPlaySmallGame* prompt = uiPlaySmallGame.get()) {
    // The flags are cleared and the object is switched off directly, not through SetShown, so no
    // transition delays it.
    prompt->isShowState = prompt->isHideState = false;
    prompt->gameObject().SetActive(false);
  }
  setActive(false);
  UIControl* control = UIControl::Of(*this);
  // A start screen that is already open is not opened again; without a live reference to one
  // nothing is opened.
  if (control && control->uiSmallGameStart.get() && !control->uiSmallGameStart->activeSelf()) {
    control->createSmallGameStart();
  }
}

void SmallGameHud::OnStart(SmallGameType, int) {
  // On a retry the start screen is closed already and CloseScreen returns without doing anything.
  if (UIControl* control = UIControl::Of(*this)) CloseScreen(control->uiSmallGameStart);
  setActive(true);
  setPlaySmallGameType(true);
}

void SmallGameHud::OnEnded(const SmallGameResult&) {
  // The flow has stopped the clock: the panel shows the final time (zeros for a countdown).
  if (UIPlayDestruction* panel = uiPlayDestruction.get()) panel->Redraw();
  if (UIPlayTrial* panel = uiPlayTrial.get()) panel->Redraw();
  if (UIPlaySafeDriving* panel = uiPlaySafeDriving.get()) panel->Redraw();
  setPlaySmallGameType(false);
  setActive(false);
  if (UIControl* control = UIControl::Of(*this)) control->createSmallGameDecision();
}

void SmallGameHud::OnLeave() {
  // Hides all three by reference and not through CurrentPanel, which finds nothing once the level
  // type is back to Normal.
  HideAllPanels();
  if (UIControl* control = UIControl::Of(*this)) {
    CloseScreen(control->uiSmallGameStart);
    CloseScreen(control->uiSmallGameDecision);
    CloseScreen(control->uiSmallGameFinish);
  }
  setActive(true);
}

void SmallGameHud::HideAllPanels() {
  SetShown(ObjectOf(uiPlayDestruction), false);
  SetShown(ObjectOf(uiPlayTrial), false);
  SetShown(ObjectOf(uiPlaySafeDriving), false);
}
