#pragma once
// Every screen of the menu scene, built once under one interface root with its screen
// controller (UIControl), switched off until the controller or a screen shows them.
class UIControl;

class MenuScreens {
 public:
  static UIControl& Build();
};
