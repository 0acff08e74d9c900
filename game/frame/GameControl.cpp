#include "frame/GameControl.h"

void GameControl::setPause() { OnPauseGame.Raise(); }

void GameControl::setResume() { OnResumeGame.Raise(); }

void GameControl::ResetListeners() {
  OnPauseGame.Clear();
  OnResumeGame.Clear();
}
