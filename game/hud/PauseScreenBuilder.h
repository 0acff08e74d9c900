#pragma once
// Builds the two screens the HUD opens, hidden, under the HUD's interface root: the pause
// screen ("UIPause": btnContinue, btnBack with labBackInfo, Music/btn_Floor,
// Sound/btn_Floor, Steer/btnSteerButton|btnSteerWheel|btnAcceleration, btnScreen) and the
// full map ("UIMap": btnScreen, picture, playerPoint).
namespace engine {
class Transform;
}
class UIMap;
class UIPause;

class PauseScreenBuilder {
 public:
  static UIPause& BuildPause(engine::Transform& root);
  static UIMap& BuildMap(engine::Transform& root);
};
