#pragma once
// Every screen of the menu scene, built once under one interface root with its screen
// controller (UIControl), switched off until the controller or a screen shows them.
namespace engine {
class Transform;
}
class UIControl;

class MenuScreens {
 public:
  static UIControl& Build();
  // The menu screens a driving scene opens over a paused drive (the box screens, the shop,
  // the rating dialog and the daily-gift wheel), under that scene's interface root and
  // into its controller.
  static void BuildDrivingScreens(engine::Transform& root, UIControl& control);
};
