#pragma once
// The menu screens' shared building blocks, so every screen looks alike: a screen root that
// fades in and out through the special-effect framework, a dimmer behind pop-ups, buttons
// on the game's button sprites with a caption or an icon, and the performance bars.
#include <string>

#include "engine/math/Mathf.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Sprite;
class Transform;
}  // namespace engine

namespace menu_ui {

inline const engine::vec4 kTextLight{0.92f, 0.95f, 1.f, 1.f};
inline const engine::vec4 kTextDim{0.62f, 0.68f, 0.78f, 1.f};
inline const engine::vec4 kGold{1.f, 0.82f, 0.25f, 1.f};
inline const engine::vec4 kRed{1.f, 0.f, 0.f, 1.f};

// A switched-off screen object under the interface root with its own panel (drawn at
// depth), a SpecialEffectControl and a fade of fadeSeconds.
engine::GameObject& ScreenRoot(engine::Transform& root, const std::string& name, int depth, float fadeSeconds = 0.18f);
// A full-screen dark veil that takes the touches behind a pop-up.
engine::Sprite& Dimmer(engine::Transform& parent, float alpha = 0.55f);
// A panel background (Panel_bg) with an optional title strip.
engine::Sprite& Card(engine::Transform& parent, const std::string& name, const engine::vec2& position,
                     const engine::vec2& size, const std::string& title = "");
// A button on a sliced button sprite ("Button_orange", ...) with a caption in the title face.
engine::Button& CaptionButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                              const std::string& caption, const engine::vec2& position, const engine::vec2& size,
                              float fontSize = 22.f);
// A button on a sliced button sprite with a white icon glyph (and a caption under it when
// one is given).
engine::Button& IconButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                           const std::string& icon, const engine::vec2& position, const engine::vec2& size,
                           const std::string& caption = "");
// A round sprite button (Button_close, Button_back, Button_next, ...).
engine::Button& RoundButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                            const engine::vec2& position, float size = 44.f);
// A label in the given face and size, centred, with a soft shadow.
engine::Label& Caption(engine::Transform& parent, const std::string& name, const std::string& text,
                       const engine::vec2& position, float size, bool title = false,
                       const engine::vec4& color = kTextLight);
// A bar groove of the given width with a fill (child "Fill", pivot at its left end) whose
// width the screens set; the groove returned.
engine::Sprite& Bar(engine::Transform& parent, const std::string& name, const engine::vec2& position, float width,
                    const engine::vec4& fillColor);
// The fill of a bar made by Bar.
engine::Sprite* BarFill(engine::Sprite& bar);
// Keeps a button one colour in every state except disabled (buttons drawn in full colour).
void KeepColors(engine::Button& button);

}  // namespace menu_ui
