#pragma once
// The driving-scene controller's pause and resume hub: two process-wide notification lists
// that outlive every driving scene. Pausing is cooperative; setPause
// and setResume only raise the lists, and each listener (car, cameras, traffic, clocks)
// stops and continues itself.
//
// Listeners are called in registration order; one registered twice is called twice;
// UnRegister removes its last registration (nothing when it is not registered). Each
// registering behaviour pairs its registration with a removal when it is disabled or
// destroyed.
#include <functional>

#include "engine/core/Event.h"
#include "frame/Singleton.h"

class GameControl : public Singleton<GameControl> {
 public:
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
