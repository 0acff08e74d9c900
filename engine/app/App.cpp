/*
 * Turns frame lengths into game time and calls the world's hooks and the systems in a fixed order.
 * RunFrame adds the scaled time to an accumulator, and RunFixedSteps spends it in whole steps and
 * leaves the rest for the next frame. The state is static and has no locks, so all calls belong on
 * one thread. Shutdown resets it, after which frames can run again.
 */
#include "engine/app/App.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
double g_accumulator = 0.0;
bool g_quit = false;
bool g_focus = true;
std::function<void()> g_pump;
}  // namespace

std::vector<std::shared_ptr<EngineSystem>>& App::Systems() {
  static std::vector<std::shared_ptr<EngineSystem>> systems;
  return systems;
}

void App::AddSystem(std::shared_ptr<EngineSystem> system) { Systems().push_back(std::move(system)); }

void App::RemoveSystem(const EngineSystem* system) {
  std::erase_if(Systems(), [system](const std::shared_ptr<EngineSystem>& s) { return s.get() == system; });
}

void App::RunFixedSteps() {
  int steps = 0;
  const double step = Time::fixedDeltaTime_;
  // The small margin lets a sum that rounding left just short of a step still count as one.
  while (g_accumulator + 1e-9 >= step && steps < maxFixedSteps) {
    Time::inFixedStep_ = true;
    Time::fixedTime_ += step;
    World::RunHook(BehaviourHook::FixedUpdate);
    auto systems = Systems();  // a system may add or remove systems
    for (auto& s : systems) s->FixedStep(static_cast<float>(step));
    Time::inFixedStep_ = false;
    g_accumulator -= step;
    ++steps;
    World::RunStarts();
  }
  // With 0.30 s waiting and 0.02 s steps, five steps use 0.10 s and the remaining 0.20 s is cut to
  // 0.02 s.
  if (steps == maxFixedSteps && g_accumulator > step) g_accumulator = step;  // drop what cannot be caught up
}

void App::RunFrame(float frameSeconds) {
  // A copy keeps the loop valid and the systems alive if a hook changes the list. It is taken
  // again after the updates, so a system added there joins this frame from AfterUpdates on.
  auto systems = Systems();
  for (auto& s : systems) s->BeginFrame();

  float unscaled = frameSeconds < 0.f ? 0.f : frameSeconds;
  float clamped = std::min(unscaled, Time::maximumDeltaTime);
  Time::unscaledDeltaTime_ = unscaled;
  Time::unscaledTime_ += unscaled;
  Time::deltaTime_ = clamped * Time::timeScale_;
  Time::time_ += Time::deltaTime_;
  g_accumulator += Time::deltaTime_;

  World::RunStarts();
  RunFixedSteps();

  World::RunStarts();
  World::RunHook(BehaviourHook::Update);
  World::RunDueInvokes();
  World::ResumeCoroutines(WaitKind::NextFrame);
  World::RunHook(BehaviourHook::LateUpdate);
  systems = Systems();
  for (auto& s : systems) s->AfterUpdates();
  for (auto& s : systems) s->Render();
  World::ResumeCoroutines(WaitKind::EndOfFrame);
  World::RunDueDestroys();
  SceneManager::ProcessPendingLoads();
  for (auto& s : systems) s->EndFrame();
  ++Time::frameCount_;
}

void App::RunFrames(int frames, float frameSeconds) {
  for (int i = 0; i < frames && !g_quit; ++i) {
    if (g_pump) g_pump();
    // Asked again because the pump itself may call Quit.
    if (!g_quit) RunFrame(frameSeconds);
  }
}

void App::SetFramePump(std::function<void()> pump) { g_pump = std::move(pump); }

void App::RunSeconds(float seconds, float frameSeconds) {
  // Adding a half rounds to the nearest frame, so a quotient of 5.99 gives 6 frames and not 5.
  int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
  RunFrames(frames, frameSeconds);
}

void App::Quit() { g_quit = true; }
bool App::QuitRequested() { return g_quit; }

void App::SetFocus(bool focus) {
  if (focus == g_focus) return;
  g_focus = focus;
  World::BroadcastApplicationFocus(focus);
}

void App::Shutdown() {
  World::BroadcastApplicationQuit();
  SceneManager::Reset();
  Systems().clear();
  g_accumulator = 0.0;
  g_quit = false;
  g_focus = true;
  g_pump = nullptr;
}

}  // namespace engine
