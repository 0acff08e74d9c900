#pragma once
// The effects card of the widget gallery (vantor-drive --ui-gallery): running effects (a
// blinking lamp, turning rays, a light running round a frame, a floating icon) and keys
// that play the others:
//   1 pop-up in and out (a screen transition)   2 shake   3 pulse   4 pop   5 turn over
//   Q count up   E tip banner   R water   T white flash   M coin burst
// Registered with the gallery when the game is linked.
namespace engine {
class Transform;
}

class EffectsGallerySection {
 public:
  static void Build(engine::Transform& area);
};
