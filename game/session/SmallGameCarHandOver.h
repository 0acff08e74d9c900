#pragma once
// The driving-scene controller's side of a mini-game: swaps the player's car for the
// mini-game car at the start marker, puts it back there on a retry, and swaps back to the
// player's car at the return marker when the mini-game is left. Lives on the scene's
// "GameControl" object beside DriveSession and plugs itself into the mini-game flow.
//
// While a mini-game runs the player's car stands inactive where it was; the cameras, the
// HUD and the traffic follow the mini-game car (PlayerCarHandOver is raised for it), the
// world's treasure boxes are hidden, and SafeDriving traffic is born along the course.
#include "data/GameEnums.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"
#include "minigames/SmallGameCarSwap.h"

class CarControl;

class SmallGameCarHandOver : public Singleton<SmallGameCarHandOver>, public SmallGameCarSwap {
 public:
  engine::Ref<CarControl> smallGameCar;  // the mini-game car while a mini-game is on

  bool StartSmallGame() override;
  void RestartSmallGame() override;
  void FinishSmallGame() override;
  void EndPreview() override;

 protected:
  void InitOnAwake() override;
  void OnDestroyInstance() override;

 private:
  CarControl* CreateSmallGameCar();
  void PlaceAtStart(CarControl& car);
  void HandCarTo(CarControl& car);
  void OnSmallGameStart(SmallGameType type, int level);
  engine::Ref<CarControl> playerCar_;  // the player's car, waiting while a mini-game is on
  engine::Subscription onStart_;
};
