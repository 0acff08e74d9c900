#pragma once
// Keyboard and gamepad control of the interface: the arrows (the D-pad arrives as arrows)
// move the focus to the nearest selectable in that direction that a touch could reach
// (so a popup's buttons, not those under it); the first arrow with no focus takes the top
// left one. Holding an arrow repeats it. Enter or A operates the focused selectable,
// Escape or B raises the back key. A slider with the focus takes the arrows along its
// direction itself. Part of the UI system.
#include <array>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {

class Selectable;
class UISystem;

class KeyNavigation {
 public:
  static constexpr float kRepeatDelay = 0.45f;     // seconds an arrow is held before it repeats
  static constexpr float kRepeatInterval = 0.12f;  // seconds between repeats

  void Process(UISystem& ui);
  Selectable* focused() const;
  void SetFocus(Selectable* selectable);

 private:
  enum Key { Up, Down, Left, Right, Submit, Back, KeyCount };
  void ReadKeys(bool (&down)[KeyCount], bool (&up)[KeyCount]);
  void Navigate(UISystem& ui, const vec2& direction);
  bool Reachable(UISystem& ui, Selectable& s) const;

  Ref<Selectable> focus_;
  Ref<Selectable> submitted_;
  std::array<bool, KeyCount> held_{};
  float heldFor_ = 0.f, nextRepeat_ = 0.f;
};

}  // namespace engine
