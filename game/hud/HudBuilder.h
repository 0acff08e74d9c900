#pragma once
// Builds the driving HUD's widget tree by code under the scene's screen controller
// (UIControl on "UIRoot"): the HUD itself ("UIRoot/UIPlay"), the pause screen
// ("UIRoot/UIPause") and the full map ("UIRoot/UIMap"), and wires the behaviours' and the
// controller's fields. The layout is designed on the 480-unit-high reference
// screen with every group pinned to a corner or an edge, so one layout serves 4:3 to 21:9.
//
// Paths the scripts use (under UIRoot/UIPlay): Pedals/btnMoveForward, Pedals/btnMoveBack,
// Pedals/btnHandBrake, Buttons/btnPause, Buttons/btnSwtichCamera, Buttons/btnForwardLight,
// Buttons/btnTrailer, Buttons/btnRepair, Assists/btnCarESP|btnCarTC|btnCarABS (lamp child
// "state"), Steer/SteerButton/btnLeft|btnRight, Steer/SteerWheel, Steer/SteerWheelInside,
// Look/btnJoyStick, Speed/labSpeed|labGear|sprBar, Top/TreasureBox/btnTreasureBox,
// Top/DailyGift/btnDailyGift, SmallMap/btnListener.
class UIPlay;

class HudBuilder {
 public:
  // Builds the HUD in the current scene; returns its controller.
  static UIPlay& Build();
};
