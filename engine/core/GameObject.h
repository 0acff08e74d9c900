#pragma once
// A named object in a scene: tag, layer (0..31), active flag, a Transform and the
// components it owns. Create objects with GameObject::Create or Instantiate; they belong
// to the scene that is active (or being built) at that moment.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

class Scene;
struct Prefab;

// The component as a T, or nullptr. An object of a final class is exactly that class, so
// comparing the dynamic type answers without the general dynamic_cast search.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_final_v<T>) {
    return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new active object at the origin of the current scene.
  static GameObject& Create(std::string name = "GameObject");
  static GameObject& Create(std::string name, Transform* parent);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // Counts layer changes of all objects, so that a system holding layers can tell when none
  // changed without asking every object.
  static unsigned LayerChanges() { return layerChanges_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene& scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = ComponentAs<T>(c.get()); t && !c->IsDestroyPending()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = ComponentAs<T>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().template GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls a hook on every live behaviour of this object (physics and render callbacks).
  template <class F>
  void ForEachLiveBehaviour(F&& f) {
    for (size_t i = 0; i < components_.size(); ++i) {
      if (Behaviour* b = components_[i]->AsBehaviour(); b && b->isActiveAndEnabled()) f(*b);
    }
  }

  // --- finding ---
  // The first active object with this name (a '/' path searches below a root object).
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  inline static unsigned layerChanges_ = 0;
  bool activeSelf_ = true;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

// --- object functions ---
// Destroys at the end of this frame (after a delay in seconds, if given). Destroying an
// object destroys its children and components.
void Destroy(GameObject* object, float delaySeconds = 0.f);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
// Keeps a root object (or the root of the given object) across scene loads.
void DontDestroyOnLoad(GameObject& object);
// A new object built by a prefab, named after it with "(Clone)".
GameObject* Instantiate(const Prefab& prefab, const vec3& position = vec3(0.f),
                        const quat& rotation = Quaternion::identity, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, const vec3& position = vec3(0.f),
                        const quat& rotation = Quaternion::identity, Transform* parent = nullptr);

}  // namespace engine
