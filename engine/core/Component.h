#pragma once
// Components live on game objects. Behaviour adds the enabled flag and the lifecycle hooks:
//
//   Awake        once, when the object is first active (even if the behaviour is disabled)
//   OnEnable     each time it becomes enabled and its object active in the hierarchy
//   Start        once, before its first FixedUpdate or Update
//   FixedUpdate  every fixed step (0.02 s), before the physics step
//   Update       every frame; LateUpdate after all Updates
//   OnDisable    when disabled, deactivated or destroyed (only after an OnEnable)
//   OnDestroy    when destroyed (only if Awake ran)
//
// Destroy is deferred to the end of the frame. Coroutines of a behaviour stop when it is
// disabled or destroyed; its delayed calls (Invoke) stop when it is destroyed.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Behaviour;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
  // False while the component is being constructed, before it joins its object.
  bool attached() const { return transform_ != nullptr; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // This component as a Behaviour, nullptr when it is none (cheaper than a dynamic_cast).
  Behaviour* AsBehaviour();

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's, which it keeps for life
  bool isBehaviour_ = false;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  // --- hooks ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame hooks left as they are here note that they do nothing, so that the world
  // stops calling them on this behaviour.
  virtual void FixedUpdate() { emptyHooks_ |= HookBit(0); }
  virtual void Update() { emptyHooks_ |= HookBit(1); }
  virtual void LateUpdate() { emptyHooks_ |= HookBit(2); }
  // True once the per-frame hook (0 FixedUpdate, 1 Update, 2 LateUpdate) ran as left here.
  bool HookIsEmpty(int hook) const { return (emptyHooks_ & HookBit(hook)) != 0; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationFocus(bool focus) {}
  virtual void OnApplicationPause(bool pause) {}
  virtual void OnApplicationQuit() {}

  // --- coroutines (named; a routine runs until its first co_await right away) ---
  void StartCoroutine(std::string name, Coroutine routine);
  void StartCoroutine(Coroutine routine) { StartCoroutine("", std::move(routine)); }
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();
  bool IsCoroutineRunning(std::string_view name) const;

  // --- delayed calls by name (seconds of scaled game time) ---
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

 protected:
  Behaviour() { isBehaviour_ = true; }

 private:
  friend class World;
  // Bit of a per-frame hook (0 FixedUpdate, 1 Update, 2 LateUpdate).
  static constexpr unsigned char HookBit(int hook) { return static_cast<unsigned char>(1u << hook); }
  unsigned char emptyHooks_ = 0;  // per-frame hooks this behaviour does not override
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
  bool held_ = false;  // waiting for its construction batch to close
  int listIndex_ = -1;  // slot in the world's behaviour list
  std::array<int, 3> hookIndex_{-1, -1, -1};  // slots in the world's per-hook lists
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

}  // namespace engine
