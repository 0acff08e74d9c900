#pragma once
// Shows and hides a screen (or a pop-up, or an overlay) with its transition effects. It sits
// on the screen's root object; obj_uiSpecialEffects lists the objects (the root itself or
// any below it) whose UISpecialEffect transitions play when the screen shows or hides.
//
//   SpecialEffectControl::SetActive(screen, true);   // show: switch on, HelpShowFront,
//                                                    // animations, HelpShowBack
//   SpecialEffectControl::SetActive(screen, false);  // hide: HelpHideFront, animations,
//                                                    // switch off, HelpHideBack
//
// SetActive is the only way screens are shown and hidden. An object without a control is
// simply switched on or off. A screen without transitions runs both hooks of a show (or a
// hide) in the same call. The opposite SetActive while a transition runs restarts the
// effects from their start values, so an interrupted show or hide still ends fully shown
// or switched off, never half-visible. The same one again (a show of a shown or showing
// screen, a hide of a hiding or hidden one) does nothing, so each open screen runs its
// front hooks, and registers its Escape handler, once.
//
// Screens are scene content built once: the control links its effects when it is first
// woken or first shown, whichever comes first (screens usually start switched off).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class UISpecialEffect;
class UISpecialEffectUser;

class SpecialEffectControl : public engine::Behaviour {
 public:
  enum class State { Inactive, Showing, Shown, Hiding };

  // Objects carrying the transitions, set when the scene is built (see AddEffectObject).
  std::vector<engine::Ref<engine::GameObject>> obj_uiSpecialEffects;
  bool isDestroy = false;  // destroy the screen once it has hidden
  engine::Ref<UISpecialEffectUser> uiSpecialEffectUser;  // the screen behaviour beside it, if any
  std::vector<engine::Ref<UISpecialEffect>> list_uiSpecialEffects;
  int countHideFinish = 0;  // effects finished in the current show or hide
  int countShowFinish = 0;  // kept at 0

  // Shows (state true) or hides the object; nullptr does nothing. isDestroy destroys the
  // object once it is hidden.
  static void SetActive(engine::GameObject* gameObject, bool state, bool isDestroy = false);

  void OnShow();
  void OnHide();
  void OnShowFinish();
  void OnHideFinish();

  // Adds an object whose transitions play with this screen (scene building); again after
  // adding more transitions to an object links those too.
  void AddEffectObject(engine::GameObject& object);

  // Where the screen is: showing and hiding while transitions run. A screen switched on
  // without SetActive (present when its scene starts) counts as shown.
  State state() const;
  static const char* StateName(State state);
  // Larger for a screen shown later (0: never shown through SetActive).
  std::uint64_t showOrder() const { return showOrder_; }
  // The screen's name: its screen behaviour's class, else its object's name.
  std::string screenName() const;

  // Every control on a live object, shown or not.
  static std::vector<SpecialEffectControl*> All();
  // Controls on active objects in show order (earliest first).
  static std::vector<SpecialEffectControl*> ActiveScreens();
  // Whether any active screen is still showing or hiding.
  static bool AnyTransitionRunning();

  void Awake() override { Link(); }

 private:
  void Link();
  void LinkObject(engine::GameObject& object);
  UISpecialEffectUser* User();
  bool linked_ = false;
  State state_ = State::Inactive;
  std::uint64_t showOrder_ = 0;
  static inline std::uint64_t nextShowOrder_ = 1;
};
