#pragma once
// Script commands and named values of the mini-games, for headless runs:
//   start-small-game NAME        enter the loaded scene's mini-game of that name (the prompt's
//                                start button): the cars are swapped, the start screen is up
//   small-game-begin             the start screen's start button: the run and its clock begin
//   small-game-retry             the finish screen's restart
//   small-game-leave             the back buttons: back to the player's car
//   small-game-trailer           the HUD's trailer button for the mini-game car
//   small-game-autopilot on|off  the mini-game car drives the course's line by itself
// Values:
//   small-games  [{"name", "type", "level", "best"}] of the loaded scene (best: the score, or
//                the time in seconds, null while there is none)
//   small-game   the current run: phase, name, type, score, time, remain, hits_left,
//                checkpoint, checkpoints, reward, and the last result once a run ended
class SmallGameScript {
 public:
  // Registers the commands and values (idempotent; also done at static start-up).
  static void Register();
};
