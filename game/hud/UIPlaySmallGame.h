#pragma once
// The HUD's mini-game prompt: while the car stands in a mini-game's entrance during free
// driving it shows the mini-game's name and a start button. Start enters the mini-game (the
// cars are swapped and the course is built); when the scene has no start screen to begin
// the run from, the run begins at once, so the player is never left waiting.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class UIPlaySmallGame : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> normal;  // the prompt's card
  engine::Ref<engine::Button> btnStart;
  engine::Ref<engine::Label> labTitle;

  bool shown() const;
  void Start() override;
  void Update() override;

 private:
  void OnStart(engine::Button&);
};
