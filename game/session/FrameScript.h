#pragma once
// Script commands and named values of the game frame (settings, clock, pause hub,
// analytics bridge), for headless runs:
//   set-car ID | set-music 0|1 | set-sound 0|1 | more-games-opened
//   pause | resume                      raise the pause hub's lists
//   log-event TITLE NAME VALUE          one analytics event through the bridge
//   event-count TITLE [NAME [VALUE]]    prints how many such events were logged
// Values: playerCarID, musicState, soundState, moreGameState, bonusCount, serverTime,
// dailyBonusCount, tutorialOperationState, tutorialPurchaseState, state.
class FrameScript {
 public:
  // Registers the commands and values (idempotent; also done at static start-up).
  static void Register();
};
