#pragma once
// Shorthands for building screens by code: each makes a child object of `parent` at a
// position (interface units in the parent's space) with its widget and returns the widget.
//
//   GameObject& root = UIFactory::Root("UIRoot");
//   Sprite& panel = UIFactory::Sliced(root.transform(), "Panel", "Ui_RoundRect", {0, 0}, {300, 200});
//   Label& title = UIFactory::Text(panel.transform(), "Title", "GARAGE", {0, 80}, 32, FontFace::Title);
//   Button& start = UIFactory::TextButton(panel.transform(), "btnStart", "START", {0, -60}, {160, 48});
//   start.onClick.Register(this, &UIMain::OnClickStart);
//
// Everything they set can be changed afterwards through the widgets' own setters.
#include <memory>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/Font.h"

namespace engine {

class Button;
class GameObject;
class Label;
class Panel;
class ScrollBar;
class ScrollView;
class Slider;
class Sprite;
class Texture2D;
class TextureWidget;
class Toggle;
class Transform;

class UIFactory {
 public:
  // A root object with a UIRoot (and the UI system added to the App when it has none).
  static GameObject& Root(const std::string& name);
  // An empty child object (a group to move, show or hide together).
  static GameObject& Group(Transform& parent, const std::string& name, const vec2& position = vec2(0.f));

  static Sprite& Image(Transform& parent, const std::string& name, const std::string& sprite, const vec2& position,
                       const vec2& size, const vec4& color = vec4(1.f), int depth = 0);
  static Sprite& Sliced(Transform& parent, const std::string& name, const std::string& sprite, const vec2& position,
                        const vec2& size, const vec4& color = vec4(1.f), int depth = 0);
  static Label& Text(Transform& parent, const std::string& name, const std::string& text, const vec2& position,
                     float fontSize, FontFace face = FontFace::Body, const vec4& color = vec4(1.f), int depth = 1);
  static TextureWidget& Picture(Transform& parent, const std::string& name, std::shared_ptr<Texture2D> texture,
                                const vec2& position, const vec2& size, int depth = 0);

  // A rounded, tinted button background with a centred caption (a child "Label").
  static Button& TextButton(Transform& parent, const std::string& name, const std::string& caption,
                            const vec2& position, const vec2& size, const vec4& color = vec4(1.f, 0.54f, 0.12f, 1.f),
                            int depth = 0);
  // A box with a check mark (child "Checkmark") and a caption to its right.
  static Toggle& CheckBox(Transform& parent, const std::string& name, const std::string& caption,
                          const vec2& position, bool on, int depth = 0);
  // A track with a filled foreground (child "Fill") and a round thumb (child "Thumb").
  static Slider& HorizontalSlider(Transform& parent, const std::string& name, const vec2& position, float width,
                                  float value, int depth = 0);
  // A clipped panel with a scroll view; fill its object with the content.
  static ScrollView& Scroller(Transform& parent, const std::string& name, const vec2& position, const vec2& size,
                              bool horizontal, int panelDepth);
  // A thin bar for a scroll view, hooked to it.
  static ScrollBar& BarFor(ScrollView& view, Transform& parent, const std::string& name, const vec2& position,
                           const vec2& size, int depth = 0);
};

}  // namespace engine
