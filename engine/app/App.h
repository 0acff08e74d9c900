#pragma once
// The frame loop. One App drives everything on one thread. A frame:
//   1. systems' BeginFrame (input, window events)
//   2. pending Start calls; for every 0.02 s of accumulated time (at most maxFixedSteps):
//      FixedUpdate of every behaviour, then each system's FixedStep (physics + callbacks)
//   3. pending Start calls, Update, due delayed calls, routines waiting a frame or seconds
//   4. LateUpdate, systems' AfterUpdates, Render
//   5. routines waiting for the end of the frame, deferred destroys, a pending scene load
// Headless runs use a simulated clock with a fixed frame length, so runs repeat exactly.
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"

namespace engine {

class App {
 public:
  static constexpr int maxFixedSteps = 5;

  // Advances the game by one frame of the given length in seconds (unscaled).
  static void RunFrame(float frameSeconds);
  // Simulated-clock helpers: frames of frameSeconds until the given time has passed.
  static void RunFrames(int frames, float frameSeconds = 1.f / 60.f);
  static void RunSeconds(float seconds, float frameSeconds = 1.f / 60.f);
  // Called before each frame RunFrames runs (nullptr: nothing). A window sets it while a
  // script drives the game, so simulated-clock frames also read window events and show.
  static void SetFramePump(std::function<void()> pump);

  static void AddSystem(std::shared_ptr<EngineSystem> system);
  static void RemoveSystem(const EngineSystem* system);
  template <class T>
  static T* GetSystem() {
    for (auto& s : Systems()) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  static void Quit();
  static bool QuitRequested();
  static void SetFocus(bool focus);

  // Ends the world: quit hooks, every object, every system (tests, program end).
  static void Shutdown();

 private:
  static std::vector<std::shared_ptr<EngineSystem>>& Systems();
  static void RunFixedSteps();
};

}  // namespace engine
