#pragma once
// The driving-scene controller. This part is the pause and resume hub: two process-wide
// notification lists that outlive every driving scene. Pausing is cooperative; setPause
// and setResume only raise the lists, and each listener (car, cameras, traffic, clocks)
// stops and continues itself.
//
// Listeners are called in registration order; one registered twice is called twice;
// UnRegister removes its last registration (nothing when it is not registered). Each
// registering behaviour pairs its registration with a removal when it is disabled or
// destroyed.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "frame/Singleton.h"

class CarControl;

class GameControl : public Singleton<GameControl> {
 public:
  // The player's own car in this scene.
  engine::Ref<CarControl> currentCarControl;

  // Raised at scene start once the player car is placed and the cameras follow it: the
  // driving HUD and the traffic manager take the car from here.
  static inline engine::Event<CarControl&> OnPlayerCarHandOver;

  // Scene start: reuses the player car that drove in from another scene, or creates the
  // chosen car at the current garage's origin; then hands it to the cameras, the HUD and
  // the traffic, and activates it.
  void Start() override;
  // Creates car carID (1..8) at a position and Euler angles (degrees, z-x-y); null (logged)
  // when the car model is missing.
  static CarControl* SpawnPlayerCar(int carID, const engine::vec3& position, const engine::vec3& eulerAngles);
  // Hands the car to the scene's safety net (when the scene has one), which puts it back on
  // the road through CarSetting::SetPosition when it leaves the scene.
  static void WatchWithSafetyNet(CarControl& car);

  static inline engine::VoidEvent OnPauseGame;
  static inline engine::VoidEvent OnResumeGame;

  void setPause();
  void setResume();

  using Listener = std::function<void()>;
  static void RegisterOnPauseListener(engine::ListenerKey key, Listener listener) {
    OnPauseGame.Register(key, std::move(listener));
  }
  static void UnRegisterOnPauseListener(engine::ListenerKey key) { OnPauseGame.UnRegister(key); }
  static void RegisterOnResumeListener(engine::ListenerKey key, Listener listener) {
    OnResumeGame.Register(key, std::move(listener));
  }
  static void UnRegisterOnResumeListener(engine::ListenerKey key) { OnResumeGame.UnRegister(key); }
  template <class T>
  static void RegisterOnPauseListener(T* object, void (T::*method)()) { OnPauseGame.Register(object, method); }
  template <class T>
  static void UnRegisterOnPauseListener(T* object, void (T::*method)()) { OnPauseGame.UnRegister(object, method); }
  template <class T>
  static void RegisterOnResumeListener(T* object, void (T::*method)()) { OnResumeGame.Register(object, method); }
  template <class T>
  static void UnRegisterOnResumeListener(T* object, void (T::*method)()) { OnResumeGame.UnRegister(object, method); }
  static void RegisterOnPauseListener(void (*function)()) { OnPauseGame.Register(function); }
  static void UnRegisterOnPauseListener(void (*function)()) { OnPauseGame.UnRegister(function); }
  static void RegisterOnResumeListener(void (*function)()) { OnResumeGame.Register(function); }
  static void UnRegisterOnResumeListener(void (*function)()) { OnResumeGame.UnRegister(function); }

  // Drops every listener (tests only; the game never clears the lists as a whole).
  static void ResetListeners();
};
