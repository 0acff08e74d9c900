#pragma once
// The mini-game finish screen, after the result screen (the game is still paused): the
// name and emblem, this run's result and the best.
//   Destruction  "score / requirement" and the best score
//   Trial        this run's time "1:15:500" and the best time (or "- : -- : ---")
//   SafeDriving  "Fail" when the hits ran out, else this run's time; the best time
// Back (and Escape) resumes the game and leaves the mini-game (the best is stored then);
// Restart resumes and runs the same mini-game again from its start, with the HUD and the
// run's panel back.
#include "engine/core/Object.h"
#include "ui/effects/transitions/TransitionHooks.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine
struct SmallGameInfoStruct;
struct SmallGameResult;

class UISmallGameFinish : public UISpecialEffectUser {
 public:
  engine::Ref<engine::Label> labTitle;
  engine::Ref<engine::Sprite> sprSign;
  engine::Ref<engine::Label> labScore;      // this run
  engine::Ref<engine::Label> labBestScore;  // the best
  engine::Ref<engine::Button> btnBack, btnRestart;

  void ShowInfo(const SmallGameInfoStruct& info, const SmallGameResult& result);
  void OnClickBack();
  void OnClickRestart();

  void Awake() override;
  void HelpShowFront() override;
  void HelpShowBack() override;
  void HelpHideFront() override;

 private:
  void OnClickBackButton(engine::Button&) { OnClickBack(); }
  void OnClickRestartButton(engine::Button&) { OnClickRestart(); }
  // Hides the screen unless it is already going; false when it was.
  bool Close();
};
