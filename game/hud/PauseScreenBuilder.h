#pragma once
// Builds the two screens the HUD opens, switched off, under the HUD's root, each in a panel
// drawn over the HUD and with its show and hide transitions: the pause screen
// ("UIRoot/UIPause": Panel/btnContinue, Panel/btnBack with its label labBackInfo,
// Panel/Music/btn_Floor, Panel/Sound/btn_Floor,
// Panel/Steer/btnSteerButton|btnSteerWheel|btnAcceleration, btnScreen) and the full map
// ("UIRoot/UIMap": btnScreen, picture, picture/playerPoint).
namespace engine {
class Transform;
}
class UIMap;
class UIPause;

class PauseScreenBuilder {
 public:
  static constexpr int kPauseDepth = 20;  // panels' drawing order over the HUD
  static constexpr int kMapDepth = 21;
  static constexpr float kShowSeconds = 0.2f;  // the transitions
  static UIPause& BuildPause(engine::Transform& root);
  static UIMap& BuildMap(engine::Transform& root);
};
