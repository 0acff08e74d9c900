#pragma once
// Scenes are built by registered builder functions, by name. A builder may be split into
// stages; an asynchronous load runs one stage per frame, reports progress (the share of
// the stages' weights done, times 0.9), and holds the new scene back (no Awake, no
// updates) until activation is allowed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  // Set by the scene manager only.
  void SetLoaded(bool loaded) { loaded_ = loaded; }

 private:
  std::string name_;
  bool loaded_ = false;
};

class AsyncOperation {
 public:
  // 0..0.9 while building, 0.9 while held back, 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  // Set by the scene manager only.
  void Report(float progress, bool done) {
    progress_ = progress;
    done_ = done;
  }

 private:
  float progress_ = 0.f;
  bool done_ = false;
};

using SceneStage = std::function<void()>;
// A stage with its share of the scene's work (any positive number), so a loading bar
// follows the real work: the stage that builds the navigation mesh weighs more than the one
// that places the lamps.
struct WeightedStage {
  SceneStage build;
  float weight = 1.f;
};

class SceneManager {
 public:
  static void RegisterScene(std::string name, SceneStage build);
  static void RegisterScene(std::string name, std::vector<SceneStage> stages);
  static void RegisterScene(std::string name, std::vector<WeightedStage> stages);
  static bool HasScene(std::string_view name);

  // Replaces the active scene at the end of this frame.
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Replaces the active scene right away (start-up, tests). Returns false for an unknown name.
  static bool LoadSceneNow(std::string_view name);

  static Scene& GetActiveScene();
  // The scene new objects go into: the one being built, else the active one.
  static Scene& CreationScene();
  static Scene& DontDestroyScene();

  // Raised after a scene was built and activated.
  static Event<Scene&>& sceneLoaded();

  // Called by the App once per frame, after the deferred destroys.
  static void ProcessPendingLoads();
  // Unloads everything and forgets the pending load (tests).
  static void Reset();
};

}  // namespace engine
