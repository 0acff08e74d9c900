/*
 * Overwrites a button's state tints with a single colour as the object awakes, so that its look no
 * longer depends on its state.
 */
#include "ui/effects/KeepButtonColor.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widget.h"

void KeepButtonColor::Awake() {
  engine::Selectable* button = GetComponent<engine::Selectable>();
  if (!button) {
    engine::Debug::LogWarning("KeepButtonColor: no button on " + gameObject().name() + "; nothing to keep");
    return;
  }
  engine::vec4 normal = button->normalColor;
  // A button without colours of its own takes the target widget's current colour; its normalColor
  // remains the fallback when there is no target.
  if (!button->colorsSet()) {
    const engine::Widget* target = button->target();
    normal = target ? target->color() : normal;
  }
  button->SetColors(normal);
  // Assigned after SetColors, so these three values have the last word.
  button->hoverColor = button->pressedColor = button->disabledColor = normal;
}
