/*
 * Builds a paint cell and switches its parts to match one colour. The swatch object carries both
 * the picture and the button, with the ring, padlock and star as its children. SetColor sets the
 * whole look and clears the selection, so SetSelect(true) has to come after it.
 */
#include "menus/CarColorSingle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"

using namespace engine;

void CarColorSingle::SetColor(bool isDefault, const vec4& color, bool unlocked) {
  Button* button = thisButton.get();
  auto* swatch = button ? button->GetComponent<Sprite>() : nullptr;
  if (swatch) swatch->SetSpriteName(isDefault ? spriteNameDefault : spriteNameColor);
  if (GameObject* sign = obj_Sign.get()) sign->SetActive(isDefault);
  if (button) {
    // The factory swatch is tinted white, which leaves its own picture unchanged; the plain swatch
    // takes the paint colour.
    const vec4 tint = isDefault ? vec4(1.f) : color;
    // All four button states share the tint, so hovering, pressing or disabling the cell does not
    // misrepresent the paint.
    button->normalColor = button->hoverColor = button->pressedColor = button->disabledColor = tint;
    if (swatch) swatch->SetColor(tint);
  }
  if (GameObject* lock = obj_Unlock.get()) lock->SetActive(!unlocked);
  SetSelect(false);
}

void CarColorSingle::SetSelect(bool selected) {
  if (GameObject* ring = obj_Select.get()) ring->SetActive(selected);
}

CarColorSingle& CarColorSingle::Build(Transform& parent, int colorID, const vec2& position) {
  Sprite& swatch = UIFactory::Image(parent, "CarColorSingle_" + std::to_string(colorID), "Color_white", position, vec2(48.f),
                                    vec4(1.f), 3);
  auto& cell = swatch.gameObject().AddComponent<CarColorSingle>();
  cell.paintColorID = colorID;
  Sprite& ring = UIFactory::Image(swatch.transform(), "obj_Select", "Color_select", vec2(0.f), vec2(60.f), vec4(1.f), 2);
  // The ring, padlock and star ignore the pointer, so they do not take clicks meant for the swatch
  // beneath.
  ring.raycastTarget = false;
  Sprite& lock = UIFactory::Image(swatch.transform(), "obj_Unlock", "Guide_Lock02", vec2(14.f, -14.f), vec2(22.f), vec4(1.f), 5);
  lock.raycastTarget = false;
  Sprite& star = UIFactory::Image(swatch.transform(), "obj_Sign", "Star_gold", vec2(16.f, 16.f), vec2(18.f), vec4(1.f), 5);
  star.raycastTarget = false;
  cell.obj_Select = Ref<GameObject>(&ring.gameObject());
  cell.obj_Unlock = Ref<GameObject>(&lock.gameObject());
  cell.obj_Sign = Ref<GameObject>(&star.gameObject());
  // No click handler is registered here; the owner of the cell reaches the button through
  // thisButton.
  cell.thisButton = Ref<Button>(&swatch.gameObject().AddComponent<Button>());
  return cell;
}
