#pragma once
// The two bases of the game's per-type controllers.
//
//   Singleton<T>             lives with its scene (GameControl, UIControl, ...)
//   SingletonDontDestroy<T>  survives scene loads (sound, music, analytics, ...)
//
// Usage: class GameControl : public Singleton<GameControl> { void InitOnAwake() override; };
//
// Registration happens in Awake: the first live object of a type registers itself and
// then runs its initialisation hook. A second one logs
//   "one instance already created :" + registered name + " destroy this new one!"
// and destroys its whole game object without running the hook. Instance() is never
// created on demand: it is null when no object is registered or the registered one was
// destroyed (the weak handle reads null once its target is gone).
//
// Awake and OnDestroy belong to the base. A subclass puts its creation-time set-up in the
// initialisation hook and its clean-up in OnDestroyInstance(), which runs only for an
// object whose initialisation hook ran (a rejected duplicate has nothing to undo).
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace singleton_detail {
// Logs the duplicate warning and destroys the newcomer's game object.
void RejectDuplicate(engine::Behaviour& newcomer, const std::string& registeredName);

// Registers self in slot when the slot is empty (or its object is gone); true when self
// is the registered one afterwards. A duplicate is rejected and destroyed.
template <class T>
bool TryRegister(engine::Ref<T>& slot, T* self) {
  T* current = slot.get();
  if (!current) {
    slot = engine::Ref<T>(self);
    return true;
  }
  if (current == self) return true;
  RejectDuplicate(*self, current->name());
  return false;
}

// The registration shared by both bases; survivesLoads marks the object to outlive
// scene loads before the hook runs.
template <class T, bool survivesLoads>
class SingletonBase : public engine::Behaviour {
 public:
  static T* Instance() { return _instance.get(); }

  void Awake() final {
    if (!TryRegister(_instance, static_cast<T*>(this))) return;
    VANTOR_ASSERT(_instance.get() == static_cast<T*>(this), "the registered instance is the one being woken");
    if constexpr (survivesLoads) engine::DontDestroyOnLoad(gameObject());
    initialised_ = true;
    RunInitHook();
  }
  void OnDestroy() final {
    if (initialised_) OnDestroyInstance();
    if (_instance.get() == static_cast<T*>(this)) _instance.reset();
  }

 protected:
  // Clean-up when the registered instance is destroyed.
  virtual void OnDestroyInstance() {}
  virtual void RunInitHook() = 0;

  static inline engine::Ref<T> _instance;

 private:
  bool initialised_ = false;
};
}  // namespace singleton_detail

template <class T>
class Singleton : public singleton_detail::SingletonBase<T, false> {
 protected:
  // Creation-time set-up of the registered instance (listener registration and the like).
  virtual void InitOnAwake() {}

 private:
  void RunInitHook() final { InitOnAwake(); }
};

template <class T>
class SingletonDontDestroy : public singleton_detail::SingletonBase<T, true> {
 protected:
  virtual void InitAwake() {}

 private:
  void RunInitHook() final { InitAwake(); }
};
