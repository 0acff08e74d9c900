#pragma once
// The store of every live game object and behaviour, and the lifecycle machinery: the
// order of hooks, deferred destroys, construction batches (lifecycle held until a whole
// scene or prefab is built), coroutines and delayed calls. The App drives it each frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace engine {

class Scene;

enum class BehaviourHook { FixedUpdate, Update, LateUpdate };

class World {
 public:
  // --- objects ---
  static GameObject& NewObject(std::string name, Scene* scene);
  static const std::vector<std::unique_ptr<GameObject>>& Objects();
  static void DestroyLater(Object* object, double atTime);
  static void DestroyNow(GameObject* object);
  static void DestroyNow(Component* component);
  // Moves an object (with its children) into another scene.
  static void MoveToScene(GameObject& object, Scene& scene);
  // Destroys every object of a scene at once (scene unload).
  static void DestroyScene(Scene& scene);

  // --- lifecycle ---
  // While a batch is open, new components wait for Awake/OnEnable until it closes.
  static void BeginBatch();
  static void EndBatch();
  static bool InBatch();
  // Runs Awake/OnEnable of held behaviours whose scene is now loaded (outside batches).
  static void ReleaseHeld();
  static void OnComponentAttached(Component& component);
  static void OnActiveChanged(GameObject& object);
  static void OnEnabledChanged(Behaviour& behaviour);

  // --- the frame (called by the App) ---
  static void RunStarts();
  static void RunHook(BehaviourHook hook);
  static void RunDueInvokes();
  static void ResumeCoroutines(WaitKind phase);
  static void RunDueDestroys();
  static void BroadcastApplicationFocus(bool focus);
  static void BroadcastApplicationPause(bool pause);
  static void BroadcastApplicationQuit();

  // --- coroutines and delayed calls ---
  static void StartRoutine(Behaviour& owner, std::string name, Coroutine routine);
  static void StopRoutines(const Behaviour& owner, std::string_view name, bool all);
  static bool HasRoutine(const Behaviour& owner, std::string_view name);
  static void AddInvoke(Behaviour& owner, std::string name, double at, float repeat, std::function<void()> call);
  static void CancelInvokes(const Behaviour& owner, std::string_view name, bool all);
  static bool HasInvoke(const Behaviour& owner, std::string_view name, bool any);

  // Drops every object, routine and delayed call (tests, app shutdown).
  static void Clear();

  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& object : Objects()) {
      if (object->IsDestroyPending() || (!includeInactive && !object->activeInHierarchy())) continue;
      if (T* t = object->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& object : Objects()) {
      if (object->IsDestroyPending() || (!includeInactive && !object->activeInHierarchy())) continue;
      for (T* t : object->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

  // Engine bookkeeping: the behaviour's slot in the world's behaviour list (-1 when it has none).
  static int& ListIndex(Behaviour& b);
  static int& HookIndex(Behaviour& b, size_t hook);

 private:
  static void Awaken(Behaviour& b);
  static void Activate(Behaviour& b);
  static void Deactivate(Behaviour& b);
  static void RefreshTree(GameObject& object);
  static void TearDown(GameObject& object);
  static void TearDown(Component& component);
};

template <class T> T* FindObjectOfType(bool includeInactive = false) { return World::FindObjectOfType<T>(includeInactive); }
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
