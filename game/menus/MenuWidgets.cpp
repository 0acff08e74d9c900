/*
 * Builds the shared parts of the menu screens: roots, veils, cards, buttons, captions and bars,
 * with one look and a fixed layering. Depths rise from the veil at -5 through cards at 0 and
 * button backs at 2 to captions at 3. The functions keep no state; the returned references let
 * callers adjust a part. Child names such as "Label" and "Fill" matter, as other code finds parts
 * by them.
 */
#include "menus/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/AlphaTransition.h"

using namespace engine;

namespace menu_ui {

// Besides the panel depth, each screen root gets a fade lasting fadeSeconds, registered with the
// effect controller on the same object.
GameObject& ScreenRoot(Transform& root, const std::string& name, int depth, float fadeSeconds) {
  GameObject& go = UIFactory::Group(root, name);
  go.AddComponent<Panel>().depth = depth;
  auto& control = go.AddComponent<SpecialEffectControl>();
  auto& fade = go.AddComponent<UISpecialEffectAlpha>();
  fade.durationTime = fadeSeconds;
  control.AddEffectObject(go);
  return go;
}

Sprite& Dimmer(Transform& parent, float alpha) {
  Sprite& veil = UIFactory::Image(parent, "Dimmer", "Panel_white", vec2(0.f), vec2(100.f), vec4(0.02f, 0.03f, 0.06f, alpha), -5);
  // The size of 100 given above does not matter in the end: stretching the anchors from 0 to 1
  // ties the veil to the whole parent.
  veil.AnchorStretch(vec2(0.f), vec2(1.f));
  return veil;
}

Sprite& Card(Transform& parent, const std::string& name, const vec2& position, const vec2& size, const std::string& title) {
  Sprite& card = UIFactory::Sliced(parent, name, "Panel_bg", position, size, vec4(1.f), 0);
  if (!title.empty()) {
    // The offset of 22 is half the strip's height of 44, which puts its top edge on the card's. On
    // a card 400 high the strip is centred at 178 and spans 156 to 200.
    Sprite& strip = UIFactory::Sliced(card.transform(), "Header", "Panel_header", vec2(0.f, size.y * 0.5f - 22.f),
                                      vec2(size.x, 44.f), vec4(1.f), 1);
    strip.raycastTarget = false;
    Caption(strip.transform(), "Title", title, vec2(0.f), 26.f, true);
  }
  return card;
}

// SetColors comes first and the separate tints after it, so that the values assigned here are the
// ones that remain.
void KeepColors(Button& button) {
  const vec4 normal(1.f);
  button.SetColors(normal);
  button.hoverColor = vec4(1.f, 0.86f, 0.5f, 1.f);  // a warm tint: the keyboard focus shows
  button.pressedColor = vec4(0.78f, 0.78f, 0.78f, 1.f);
  button.disabledColor = vec4(0.45f, 0.45f, 0.48f, 0.85f);
}

Button& CaptionButton(Transform& parent, const std::string& name, const std::string& sprite, const std::string& caption,
                      const vec2& position, const vec2& size, float fontSize) {
  Sprite& back = UIFactory::Sliced(parent, name, sprite, position, size, vec4(1.f), 2);
  // The label is made even for an empty caption, so callers can find "Label" and fill it later, as
  // the upgrade rows do.
  Label& text = Caption(back.transform(), "Label", caption, vec2(0.f, 1.f), fontSize, true);
  text.SetDepth(3);
  Button& button = back.gameObject().AddComponent<Button>();
  KeepColors(button);
  return button;
}

Button& IconButton(Transform& parent, const std::string& name, const std::string& sprite, const std::string& icon,
                   const vec2& position, const vec2& size, const std::string& caption) {
  Sprite& back = UIFactory::Sliced(parent, name, sprite, position, size, vec4(1.f), 2);
  // A caption makes the icon smaller and moves it up to leave room below. For a height of 100 the
  // icon is 62 and centred without one, or 48 and raised by 13 with the text 28 below the centre.
  // Without a caption there is no "Label" child.
  const float iconSize = caption.empty() ? size.y * 0.62f : size.y * 0.48f;
  const vec2 iconAt = caption.empty() ? vec2(0.f) : vec2(0.f, size.y * 0.13f);
  Sprite& glyph = UIFactory::Image(back.transform(), "Icon", icon, iconAt, vec2(iconSize), vec4(1.f), 3);
  glyph.raycastTarget = false;
  if (!caption.empty()) Caption(back.transform(), "Label", caption, vec2(0.f, -size.y * 0.28f), 14.f, true).SetDepth(3);
  Button& button = back.gameObject().AddComponent<Button>();
  KeepColors(button);
  return button;
}

Button& RoundButton(Transform& parent, const std::string& name, const std::string& sprite, const vec2& position, float size) {
  Sprite& back = UIFactory::Image(parent, name, sprite, position, vec2(size), vec4(1.f), 4);
  Button& button = back.gameObject().AddComponent<Button>();
  KeepColors(button);
  return button;
}

// The text is centred by default. A caller that wants it to start at a fixed left edge must change
// both pivot and alignment, as the upgrade rows do.
Label& Caption(Transform& parent, const std::string& name, const std::string& text, const vec2& position, float size,
               bool title, const vec4& color) {
  Label& label = UIFactory::Text(parent, name, text, position, size, title ? FontFace::Title : FontFace::Body, color, 3);
  label.SetAlignment(TextAlignment::Center);
  label.SetEffect(Label::Effect::Shadow, vec4(0.f, 0.f, 0.f, 0.45f), vec2(0.f, 1.5f));
  return label;
}

// Returns the groove, not the fill; BarFill gets the fill. The groove is 6 units larger each way,
// leaving a 3-unit rim: a width of 190 gives a groove of 196.
Sprite& Bar(Transform& parent, const std::string& name, const vec2& position, float width, const vec4& fillColor) {
  Sprite& groove = UIFactory::Sliced(parent, name, "Bar_bg", position, vec2(width + 6.f, 16.f), vec4(1.f), 2);
  groove.raycastTarget = false;
  Sprite& fill = UIFactory::Sliced(groove.transform(), "Fill", "Bar_fill", vec2(-width * 0.5f, 0.f), vec2(width, 10.f), fillColor, 4);
  // With the pivot at the left end and x at minus half the width, changing the fill's width moves
  // only its right end.
  fill.SetPivot(vec2(0.f, 0.5f));
  fill.raycastTarget = false;
  return groove;
}

// Looks the fill up by the name Bar gives it, and returns null for a sprite that has no such
// child.
Sprite* BarFill(Sprite& bar) {
  Transform* fill = bar.transform().Find("Fill");
  return fill ? fill->gameObject().GetComponent<Sprite>() : nullptr;
}

}  // namespace menu_ui
