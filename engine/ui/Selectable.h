#pragma once
// The base of what a player operates (Button, Toggle, Slider): enabled or not, a look per
// state (tints and, for sprites, sprite names), and a place in keyboard and gamepad
// navigation (arrows or the D-pad move the focus, Enter or A operates it).
//
// States: Disabled when not interactable; else Pressed while a pointer holds it and is on
// it (or Enter holds it); Hover while the mouse is over it or it has the focus; Normal
// otherwise. The target widget (by default the widget on the same object) fades to the
// state's colour over tintDuration seconds; when the target is a Sprite, a state's sprite
// name (when not empty) replaces its sprite.
//
// The normal colour is taken from the target when the selectable starts, unless set
// before; hover, pressed and disabled colours that were not set follow from it. A screen
// that wants a button never to change colour copies normalColor into the other three.
//
// Subclasses hook OnClicked, OnPressChanged, OnHoverChanged and OnUpdate; one that
// overrides Start, OnEnable or OnDisable calls Selectable's as well.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class Widget;

class Selectable : public Behaviour,
                   public IPointerPressHandler,
                   public IPointerClickHandler,
                   public IPointerHoverHandler {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  // A disabled selectable shows its disabled look and ignores touches and keys.
  void SetInteractable(bool on);
  // Whether arrows and the D-pad can move the focus here (the driving HUD's pedals say no).
  bool navigable = true;

  Widget* target() const;
  void SetTarget(Widget* widget);

  vec4 normalColor{1.f}, hoverColor{1.f}, pressedColor{1.f}, disabledColor{1.f};
  // Sets the normal colour and derives the other three from it.
  void SetColors(const vec4& normal);
  // Whether the colours were set (else they follow the target's colour when it starts).
  bool colorsSet() const { return colorsSet_; }
  float tintDuration = 0.15f;  // seconds
  std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;  // empty: keep the sprite
  void SetNormalSprite(std::string name);

  State state() const;
  bool isPressed() const { return pressed_ || submitHeld_; }
  bool isHovered() const { return hovered_; }
  bool isFocused() const { return focused_; }

  // --- from the UI system ---
  void OnPointerPress(bool pressed, const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerHover(bool over, const PointerEvent& e) override;
  // Enter or A on the focused selectable: down, then up (which clicks).
  void OnSubmit(bool down);
  // An arrow on the focused selectable; true when it used it (a slider moves), else the
  // focus moves on.
  virtual bool OnNavigate(const vec2& direction) { return false; }
  void SetFocused(bool on);
  // Enabled selectables on active objects.
  static const std::vector<Selectable*>& All();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  ~Selectable() override;

 protected:
  // A click (pointer or Enter) on an interactable selectable.
  virtual void OnClicked(const PointerEvent& e) {}
  // Press state changes (pointer or Enter).
  virtual void OnPressChanged(bool pressed, const PointerEvent& e) {}
  virtual void OnHoverChanged(bool over, const PointerEvent& e) {}
  // Runs every frame while enabled, after the tint.
  virtual void OnUpdate() {}

 private:
  void ApplyLook(bool instant);
  vec4 ColorOf(State s) const;
  const std::string& SpriteOf(State s) const;
  void Unregister();

  bool interactable_ = true;
  bool pressed_ = false, hovered_ = false, focused_ = false, submitHeld_ = false;
  bool colorsSet_ = false, registered_ = false, started_ = false;
  Ref<Widget> target_;
  vec4 tintFrom_{1.f};
  float tintTime_ = 1.f;
  State shown_ = State::Normal;
};

}  // namespace engine
