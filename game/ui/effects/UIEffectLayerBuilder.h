#pragma once
// Builds the overlay layer of a scene under a parent (usually the interface root): the
// UIEffect object with its seven overlays, each switched off with its transitions, drawn
// above every screen, and the collected-box trail when a HUD box button is given.
namespace engine {
class Transform;
}
class UIEffect;

class UIEffectLayerBuilder {
 public:
  static constexpr int kPanelDepth = 100;  // above the screens' panels
  static UIEffect& Build(engine::Transform& parent);
  // Adds the collected-box trail flying to `boxButton` (the HUD's box button).
  static void AddTreasureTrail(UIEffect& layer, engine::Transform& boxButton);
};
