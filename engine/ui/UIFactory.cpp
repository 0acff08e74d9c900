/*
 * Builds ready-made interface objects in code: a call creates a game object, places it, adds its
 * component and sets it up. Image, Sliced, Text and Picture make the single pieces, and the larger
 * controls are put together from them. Buttons, check boxes, sliders and scroll bars have their
 * component on the back sprite's object, with the other parts as its children. Those parts take
 * depths next to the given one, so callers must leave room for them.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// The object is named, parented and placed before the component is added; the extra arguments go
// on to AddComponent.
template <class W, class... A>
W& Make(Transform& parent, const std::string& name, const vec2& position, A&&... args) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(vec3(position, 0.f));
  return go.AddComponent<W>(std::forward<A>(args)...);
}
}  // namespace

GameObject& UIFactory::Root(const std::string& name) {
  // Comes first, so that the UI system is there before a UIRoot is added.
  UISystem::Ensure();
  GameObject& go = GameObject::Create(name);
  go.AddComponent<UIRoot>();
  return go;
}

GameObject& UIFactory::Group(Transform& parent, const std::string& name, const vec2& position) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(vec3(position, 0.f));
  return go;
}

Sprite& UIFactory::Image(Transform& parent, const std::string& name, const std::string& sprite, const vec2& position,
                         const vec2& size, const vec4& color, int depth) {
  Sprite& s = Make<Sprite>(parent, name, position, sprite);
  s.SetSize(size);
  s.SetColor(color);
  s.SetDepth(depth);
  return s;
}

Sprite& UIFactory::Sliced(Transform& parent, const std::string& name, const std::string& sprite, const vec2& position,
                          const vec2& size, const vec4& color, int depth) {
  Sprite& s = Image(parent, name, sprite, position, size, color, depth);
  s.SetType(Sprite::Type::Sliced);
  return s;
}

Label& UIFactory::Text(Transform& parent, const std::string& name, const std::string& text, const vec2& position,
                       float fontSize, FontFace face, const vec4& color, int depth) {
  Label& l = Make<Label>(parent, name, position, text);
  l.SetFont(face);
  l.SetFontSize(fontSize);
  l.SetColor(color);
  l.SetDepth(depth);
  // Centred unless the caller changes it afterwards, as CheckBox does.
  l.SetAlignment(TextAlignment::Center);
  return l;
}

TextureWidget& UIFactory::Picture(Transform& parent, const std::string& name, std::shared_ptr<Texture2D> texture,
                                  const vec2& position, const vec2& size, int depth) {
  TextureWidget& t = Make<TextureWidget>(parent, name, position, std::move(texture));
  t.SetSize(size);
  t.SetDepth(depth);
  return t;
}

Button& UIFactory::TextButton(Transform& parent, const std::string& name, const std::string& caption,
                              const vec2& position, const vec2& size, const vec4& color, int depth) {
  Sprite& back = Sliced(parent, name, "Ui_RoundRect", position, size, color, depth);
  // The gloss covers the whole button, so it is no raycast target and leaves touches to the sprite
  // behind it.
  Sliced(back.transform(), "Gloss", "Ui_Gloss", vec2(0.f), size, vec4(1.f), depth + 1).raycastTarget = false;
  // The caption scales with the button: a height of 50 gives a font size of 23. With it the button
  // uses depth to depth + 2.
  Label& text = Text(back.transform(), "Label", caption, vec2(0.f), size.y * 0.46f, FontFace::Title, vec4(1.f), depth + 2);
  text.SetEffect(Label::Effect::Shadow, vec4(0.f, 0.f, 0.f, 0.35f), vec2(0.f, 1.5f));
  return back.gameObject().AddComponent<Button>();
}

Toggle& UIFactory::CheckBox(Transform& parent, const std::string& name, const std::string& caption,
                            const vec2& position, bool on, int depth) {
  Sprite& box = Sliced(parent, name, "Ui_RoundRect", position, vec2(30.f), vec4(0.93f, 0.95f, 1.f, 1.f), depth);
  Sprite& mark = Image(box.transform(), "Checkmark", "Ui_Check", vec2(0.f), vec2(24.f), vec4(1.f, 0.54f, 0.12f, 1.f), depth + 1);
  mark.raycastTarget = false;
  Label& text = Text(box.transform(), "Label", caption, vec2(22.f, 0.f), 15.f, FontFace::Body, vec4(0.86f, 0.89f, 0.95f, 1.f), depth + 1);
  // With the pivot at the middle of the left edge, the caption starts at x = 22 and grows to the
  // right, whatever its length.
  text.SetPivot(vec2(0.f, 0.5f));
  text.SetAlignment(TextAlignment::Left);
  Toggle& toggle = box.gameObject().AddComponent<Toggle>();
  // This call already hides or shows the mark for the toggle's starting value, off. SetValue below
  // then returns at once when `on` is false, and otherwise shows the mark without raising
  // onChange.
  toggle.SetCheckmark(&mark);
  toggle.SetValue(on, false);
  return toggle;
}

Slider& UIFactory::HorizontalSlider(Transform& parent, const std::string& name, const vec2& position, float width,
                                    float value, int depth) {
  Sprite& track = Sliced(parent, name, "Ui_RoundRect", position, vec2(width, 12.f), vec4(0.16f, 0.2f, 0.29f, 1.f), depth);
  // Starts at the track's left end and covers the share `value` of it, taken as 0 to 1: a width of
  // 200 and a value of 0.25 give a fill from -100 to -50. The left pivot set below is what keeps
  // that end in place.
  Sprite& fill = Sliced(track.transform(), "Fill", "Ui_RoundRect", vec2(-width * 0.5f, 0.f), vec2(width * value, 12.f),
                        vec4(1.f, 0.54f, 0.12f, 1.f), depth + 1);
  fill.SetPivot(vec2(0.f, 0.5f));
  fill.raycastTarget = false;
  Sprite& thumb = Image(track.transform(), "Thumb", "Ui_Circle", vec2(0.f), vec2(26.f), vec4(1.f), depth + 2);
  thumb.raycastTarget = false;
  // The track takes touches a little above and below its thin bar.
  Sprite& grip = Image(track.transform(), "Grip", "Ui_White", vec2(0.f), vec2(width + 26.f, 34.f), vec4(0.f), depth - 1);
  // Fully transparent, but 34 units high over a track of 12, so it reaches 11 units further above
  // and below. The extra 26 in width is 13 past each end, half the thumb.
  grip.raycastTarget = true;
  Slider& slider = track.gameObject().AddComponent<Slider>();
  // The fill and the thumb are handed over before SetValue, so the slider knows its parts when the
  // value arrives.
  slider.SetForeground(&fill);
  slider.SetThumb(&thumb.transform());
  slider.SetValue(value, false);
  return slider;
}

ScrollView& UIFactory::Scroller(Transform& parent, const std::string& name, const vec2& position, const vec2& size,
                                bool horizontal, int panelDepth) {
  GameObject& go = Group(parent, name, position);
  Panel& panel = go.AddComponent<Panel>();
  panel.depth = panelDepth;
  panel.clipping = Panel::Clipping::SoftClip;
  panel.SetClipRegion(vec4(0.f, 0.f, size.x, size.y));
  // The wide soft edge of 12 units lies along the scrolling axis and the narrow one of 2 across
  // it. The view's padding below takes the same numbers.
  panel.clipSoftness = vec2(horizontal ? 12.f : 2.f, horizontal ? 2.f : 12.f);
  ScrollView& view = go.AddComponent<ScrollView>();
  view.movement = horizontal ? ScrollView::Movement::Horizontal : ScrollView::Movement::Vertical;
  view.padding = panel.clipSoftness;
  return view;
}

ScrollBar& UIFactory::BarFor(ScrollView& view, Transform& parent, const std::string& name, const vec2& position,
                             const vec2& size, int depth) {
  Sprite& back = Sliced(parent, name, "Ui_RoundRect", position, size, vec4(1.f, 1.f, 1.f, 0.12f), depth);
  Sprite& thumb = Sliced(back.transform(), "Thumb", "Ui_RoundRect", vec2(0.f), size, vec4(1.f, 1.f, 1.f, 0.7f), depth + 1);
  thumb.raycastTarget = false;
  ScrollBar& bar = back.gameObject().AddComponent<ScrollBar>();
  // The longer side decides: 300 by 8 is horizontal, and so is a square. It must be set before the
  // bar is attached to the view below, which picks the slot by it.
  bar.direction = size.x >= size.y ? ScrollBar::Direction::Horizontal : ScrollBar::Direction::Vertical;
  bar.navigable = false;
  bar.SetForeground(&thumb);
  bar.SetColors(back.color());
  // SetScrollBars takes both bars at once, so the view's other bar is passed back in; a view can
  // thus get its two bars from two calls in either order.
  if (bar.direction == ScrollBar::Direction::Horizontal) view.SetScrollBars(&bar, view.verticalBar());
  else view.SetScrollBars(view.horizontalBar(), &bar);
  return bar;
}

}  // namespace engine
