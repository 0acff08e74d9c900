#pragma once
// Builds the two screens the HUD opens, hidden, each on its own interface root drawn over
// the HUD: the pause screen ("UIPause": Panel/btnContinue, Panel/btnBack with its label
// labBackInfo, Panel/Music/btn_Floor, Panel/Sound/btn_Floor,
// Panel/Steer/btnSteerButton|btnSteerWheel|btnAcceleration, btnScreen) and the full map
// ("UIMap": btnScreen, picture, picture/playerPoint).
class UIMap;
class UIPause;

class PauseScreenBuilder {
 public:
  static constexpr int kPauseOrder = 20;  // roots' drawing order over the HUD (0)
  static constexpr int kMapOrder = 21;
  static UIPause& BuildPause();
  static UIMap& BuildMap();
};
