/*
 * Keeps scene builders by name and swaps the active scene for a newly built one. A request from
 * LoadScene or LoadSceneAsync rests in one pending slot until ProcessPendingLoads picks it up,
 * while LoadSceneNow runs the same Begin, RunStage and Activate steps at once. During a stage,
 * CreationScene answers with the scene being built, and World holds the behaviours made there back
 * until Activate marks that scene loaded.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct PendingLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> operation;  // null for a plain LoadScene
  // Null until Begin has made the scene, which is how ProcessPendingLoads recognises the first
  // frame of an asynchronous load.
  Scene* building = nullptr;
  size_t stagesDone = 0;
};

struct State {
  std::map<std::string, std::vector<WeightedStage>, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> scenes;  // kept for the process so pointers stay valid
  Scene* active = nullptr;
  Scene* dontDestroy = nullptr;
  Scene* building = nullptr;
  std::unique_ptr<PendingLoad> pending;
  Event<Scene&> loaded;
};

State& S() {
  static State s;
  return s;
}

Scene* NewScene(std::string name) {
  S().scenes.push_back(std::make_unique<Scene>(std::move(name)));
  return S().scenes.back().get();
}

// Points CreationScene at the new scene for one stage, then restores the previous target, since a
// stage may itself call LoadSceneNow. The name must be registered, because the lookup is not
// checked.
void RunStage(PendingLoad& load) {
  const auto& stages = S().builders.find(load.name)->second;
  Scene* previous = S().building;
  S().building = load.building;
  stages[load.stagesDone].build();
  S().building = previous;
  ++load.stagesDone;
}

// The order matters. The old scene's hooks run while it is still the active one, and the new scene
// is marked loaded before ReleaseHeld, which passes over behaviours whose scene is not. The
// operation reads done before sceneLoaded is raised.
void Activate(PendingLoad& load) {
  Scene* old = S().active;
  if (old) {
    World::DestroyScene(*old);
    old->SetLoaded(false);
  }
  S().active = load.building;
  load.building->SetLoaded(true);
  if (!load.operation) World::EndBatch();
  World::ReleaseHeld();  // Awake and OnEnable of the new scene's objects
  if (load.operation) {
    load.operation->Report(1.f, true);
  }
  S().loaded.Raise(*load.building);
}

std::unique_ptr<PendingLoad> Begin(std::string_view name, std::shared_ptr<AsyncOperation> operation) {
  auto load = std::make_unique<PendingLoad>();
  load->name = std::string(name);
  load->operation = std::move(operation);
  load->building = NewScene(load->name);
  if (!load->operation) World::BeginBatch();  // an asynchronous load holds its objects by scene instead
  return load;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : World::Objects()) {
    if (&o->scene() == this && !o->transform().parent()) roots.push_back(o.get());
  }
  return roots;
}

void SceneManager::RegisterScene(std::string name, SceneStage build) {
  RegisterScene(std::move(name), std::vector<SceneStage>{std::move(build)});
}

void SceneManager::RegisterScene(std::string name, std::vector<SceneStage> stages) {
  std::vector<WeightedStage> weighted;
  for (auto& stage : stages) weighted.push_back(WeightedStage{std::move(stage), 1.f});
  RegisterScene(std::move(name), std::move(weighted));
}

void SceneManager::RegisterScene(std::string name, std::vector<WeightedStage> stages) {
  for (WeightedStage& stage : stages) {
    // A NaN weight fails this test too and becomes 1, so the total that ProcessPendingLoads
    // divides by stays above zero.
    if (stage.weight > 0.f) continue;
    Debug::LogWarning("SceneManager: a stage of \"" + name + "\" weighs " + std::to_string(stage.weight) +
                      "; it counts as 1");
    stage.weight = 1.f;
  }
  S().builders.insert_or_assign(std::move(name), std::move(stages));
}

bool SceneManager::HasScene(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

void SceneManager::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Debug::LogError("SceneManager: no scene named \"" + std::string(name) + "\"");
    return;
  }
  if (S().pending) {
    Debug::LogWarning("SceneManager: a load of \"" + S().pending->name + "\" is under way; \"" +
                      std::string(name) + "\" waits for it");
  }
  S().pending = std::make_unique<PendingLoad>(PendingLoad{std::string(name), nullptr, nullptr, 0});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!HasScene(name)) {
    Debug::LogError("SceneManager: no scene named \"" + std::string(name) + "\"");
    return op;
  }
  if (S().pending) {
    Debug::LogWarning("SceneManager: a load of \"" + S().pending->name + "\" is under way; ignoring \"" +
                      std::string(name) + "\"");
    return op;
  }
  S().pending = std::make_unique<PendingLoad>(PendingLoad{std::string(name), op, nullptr, 0});
  return op;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  if (!HasScene(name)) {
    Debug::LogError("SceneManager: no scene named \"" + std::string(name) + "\"");
    return false;
  }
  auto load = Begin(name, nullptr);
  size_t stages = S().builders.find(name)->second.size();
  while (load->stagesDone < stages) RunStage(*load);
  Activate(*load);
  return true;
}

void SceneManager::ProcessPendingLoads() {
  if (!S().pending) return;
  PendingLoad& p = *S().pending;
  if (!p.operation) {  // a plain load: everything now
    // Copied because the reset below frees the PendingLoad that p refers to. Emptying the slot
    // first also keeps a load requested during this one.
    std::string name = p.name;
    S().pending.reset();
    LoadSceneNow(name);
    return;
  }
  if (!p.building) {  // first frame of an asynchronous load
    auto started = Begin(p.name, p.operation);
    // Frees the old PendingLoad, so p must not be used after this. With two stages, one call
    // begins, two build and the fourth can activate.
    S().pending = std::move(started);
    return;
  }
  const auto& stages = S().builders.find(p.name)->second;
  if (p.stagesDone < stages.size()) {
    RunStage(p);
    // With weights 1 and 3, the first stage brings progress to 0.9 * 1 / 4 = 0.225.
    float done = 0.f, total = 0.f;
    for (size_t i = 0; i < stages.size(); ++i) {
      total += stages[i].weight;
      if (i < p.stagesDone) done += stages[i].weight;
    }
    // Exactly 0.9 once every stage is built, as callers compare with it.
    p.operation->Report(p.stagesDone == stages.size() ? 0.9f : 0.9f * done / total, false);
    return;
  }
  if (!p.operation->allowSceneActivation) return;
  // Taken out of the slot before activation, so a load requested by an Awake or a sceneLoaded
  // listener waits there for the next call.
  auto load = std::move(S().pending);
  Activate(*load);
}

Scene& SceneManager::GetActiveScene() {
  if (!S().active) {
    S().active = NewScene("Untitled");
    S().active->SetLoaded(true);
  }
  return *S().active;
}

Scene& SceneManager::CreationScene() { return S().building ? *S().building : GetActiveScene(); }

Scene& SceneManager::DontDestroyScene() {
  if (!S().dontDestroy) {
    S().dontDestroy = NewScene("DontDestroyOnLoad");
    S().dontDestroy->SetLoaded(true);
  }
  return *S().dontDestroy;
}

Event<Scene&>& SceneManager::sceneLoaded() { return S().loaded; }

// Registered builders and sceneLoaded listeners survive a reset. The Scene objects stay in the
// list as well, so old pointers to them remain valid.
void SceneManager::Reset() {
  S().pending.reset();
  World::Clear();
  for (auto& scene : S().scenes) scene->SetLoaded(false);
  S().active = nullptr;
  S().building = nullptr;
  // A fresh start also gets a fresh scene for the objects that survive loads; the old one
  // is unloaded and would hold every behaviour moved into it.
  S().dontDestroy = nullptr;
}

}  // namespace engine
