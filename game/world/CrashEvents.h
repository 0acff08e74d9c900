#pragma once
// The class-wide crash event of the crashable props: raised with the prop's crash type
// and its original position when the car knocks over a fire hydrant or a street light.
// The achievement statistics and the scene sound listen.
#include <utility>

#include "engine/core/Event.h"
#include "engine/math/Mathf.h"
#include "world/CrashType.h"

struct CrashEvents {
  static inline engine::Event<CrashType, engine::vec3> OnCrash;
  // A knocked-over fire hydrant splashes water over the screen: the interface's effect
  // layer shows the splash.
  static inline engine::VoidEvent OnScreenWaterSplash;
  template <class... A> static void RegisterCrashListener(A&&... a) { OnCrash.Register(std::forward<A>(a)...); }
  template <class... A> static void UnRegisterCrashListener(A&&... a) { OnCrash.UnRegister(std::forward<A>(a)...); }
  static void Reset() {
    OnCrash.Clear();
    OnScreenWaterSplash.Clear();
  }
};
