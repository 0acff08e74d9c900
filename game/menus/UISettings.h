#pragma once
// The full settings screen, reached from the settings popover: display (window or full
// screen, window size, vsync, graphics level), sound (master, music and sound volumes)
// and steering, and a page that lists the keyboard and gamepad controls. Changes are
// saved and applied at once; Back (and Escape) returns to the main menu.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Slider;
class Transform;
}  // namespace engine
class UIControl;

class UISettings : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Button> btnBack, btnControls;
  engine::Ref<engine::GameObject> settingsPage, controlsPage;
  engine::Ref<engine::Slider> sldMaster, sldMusic, sldSound;

  void HelpShowFront() override;
  void HelpHideFront() override;
  void OnEscape();
  void Refresh();

  static UISettings& Build(engine::Transform& root, UIControl& control);

 private:
  struct Cycler {
    engine::Ref<engine::Label> value;
    std::function<std::string()> text;
    std::function<void(int)> step;  // -1 or +1
  };
  void AddCycler(engine::Transform& page, const std::string& name, const std::string& caption, float x, float y,
                 std::function<std::string()> text, std::function<void(int)> step);
  engine::Slider& AddVolume(engine::Transform& page, const std::string& name, const std::string& caption, float x, float y);
  void OnClickControls(engine::Button&);
  void OnVolume(engine::Slider& slider, float value);
  std::vector<Cycler> cyclers_;
};
