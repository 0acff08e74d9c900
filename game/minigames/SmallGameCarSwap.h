#pragma once
// The swap of the player's car for the mini-game car, done by the driving-scene controller
// (it owns the cars, the cameras, the HUD and the traffic). The controller plugs itself in
// with SmallGameFlow::SetCarSwap while its scene runs; without one the flow only builds
// and removes the course, so the rules run in scenes without cars.
//   StartSmallGame    the mini-game car stands at the start marker with its engine off, the
//                     course is built (SmallGameControl::SmallGameStart), the traffic is
//                     emptied, the camera preview starts and the world's boxes are hidden
//   RestartSmallGame  the same car back at the start marker, the course built again
//                     (SmallGameControl::SmallGameRestart), the traffic emptied
//   FinishSmallGame   the mini-game car is gone and the player's car drives again from the
//                     return marker; the course is removed (SmallGameControl::SmallGameFinish)
//   EndPreview        the start button ends the camera's preview flight
class SmallGameCarSwap {
 public:
  virtual ~SmallGameCarSwap() = default;
  // False (logged) when the mini-game car could not be made; nothing changed then.
  virtual bool StartSmallGame() = 0;
  virtual void RestartSmallGame() = 0;
  virtual void FinishSmallGame() = 0;
  virtual void EndPreview() = 0;
};
