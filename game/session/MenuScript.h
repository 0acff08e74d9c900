#pragma once
// Script commands and values of the menu scene, for headless runs and window scripts:
//   menu-camera main|carshow|lookcar|changemap   fly the menu camera to a framing
// Values: menu.camera (the framing, or null outside the menu scene), menu.showCar
// ({"car": id shown, "models": show models made in this visit}).
class MenuScript {
 public:
  // Registers the commands and values (idempotent; also done at static start-up).
  static void Register();
};
