#pragma once
// Builds the mini-game interface of a driving scene by code:
//   BuildScreens  the start, result and finish screens under the screen controller
//                 ("UIRoot/UISmallGameStart", "UIRoot/UISmallGameDecision",
//                 "UIRoot/UISmallGameFinish"), filling its three fields
//   BuildHud      the prompt and the three run panels with their host (SmallGameHud),
//                 under a given parent: the driving HUD's object, or the root when the
//                 scene has no HUD
//   Build         both, in the scene being built, on its screen controller (null: a
//                 "UIRoot" with a UIControl is made); the HUD part goes under the
//                 controller's uiPlay when it has one. Pass the controller the scene's
//                 builder made: while a scene is built its behaviours are not awake yet,
//                 so UIControl::Instance() does not know it.
//
// Paths the scripts use (under the HUD part's parent, "UIRoot" or "UIRoot/UIPlay"):
// SmallGameHud/UIPlaySmallGame/normal/btnStart|labTitle|sprSign,
// SmallGameHud/UIPlayDestruction/labTime|labScore, SmallGameHud/UIPlayTrial/labTime,
// SmallGameHud/UIPlaySafeDriving/labTime|labHitsLeft|labHitsCaption; and
// UIRoot/UISmallGameStart/Panel/btnStart|btnBack|labTitle|sprSign|labBestScore|labReward,
// UIRoot/UISmallGameDecision/btnScreen|sprResult|labNumber|White,
// UIRoot/UISmallGameFinish/Panel/btnBack|btnRestart|labTitle|sprSign|labScore|labBestScore.
namespace engine {
class Transform;
}
class SmallGameHud;
class UIControl;

class SmallGameScreensBuilder {
 public:
  static constexpr float kShowSeconds = 0.25f;  // the screens' fade and pop
  static constexpr int kScreenDepth = 40;       // the screens draw over the HUD
  static constexpr int kHudDepth = 6;

  static void BuildScreens(UIControl& control);
  static SmallGameHud& BuildHud(engine::Transform& parent);
  // Returns the prompt's and panels' host (a driving HUD points its panel fields at them).
  static SmallGameHud& Build(UIControl* control);
};
