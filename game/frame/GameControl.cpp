/*
 * Passes pause and resume on to the registered listeners, and registers the clearing of both lists
 * as a startup reset.
 */
#include "frame/GameControl.h"

#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::GameControl, &GameControl::ResetListeners);
}  // namespace

void GameControl::setPause() { OnPauseGame.Raise(); }

void GameControl::setResume() { OnResumeGame.Raise(); }

void GameControl::ResetListeners() {
  OnPauseGame.Clear();
  OnResumeGame.Clear();
}
