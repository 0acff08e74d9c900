/*
 * Builds objects, keeps their components, layer and active state, and finds, clones and destroys
 * them. An object owns its components, while World supplies the list that the searches walk and is
 * told of attachments, active changes and removals. The searches skip objects that are inactive in
 * the hierarchy or waiting to be destroyed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// The transform becomes the first component. Its back-pointers are set here by hand, without
// Attach, so World::OnComponentAttached is not called for it.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  t->transform_ = t.get();
  components_.push_back(std::move(t));
}

// Popping from the back destroys components newest first, so each can still reach the transform
// while it goes.
GameObject::~GameObject() {
  // Components go before the transform, which was made first.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

GameObject& GameObject::Create(std::string name) { return World::NewObject(std::move(name), &SceneManager::CreationScene()); }

GameObject& GameObject::Create(std::string name, Transform* parent) {
  GameObject& object = Create(std::move(name));
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

Scene& GameObject::scene() const { return *scene_; }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogWarning("GameObject: layer " + std::to_string(layer) + " of " + name_ + " is outside 0..31; kept " +
                      std::to_string(layer_));
    return;
  }
  // Counts real changes only; setting the same layer again leaves LayerChanges as it was.
  if (layer != layer_) ++layerChanges_;
  layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* child : transform_->children()) child->gameObject().SetLayerRecursively(layer);
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Stored before World is called, so code that asks activeInHierarchy from there gets the new
  // state.
  activeSelf_ = active;
  World::OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  component->transform_ = transform_;
  // Taken before the move empties the pointer; the component keeps its heap address when the
  // vector grows.
  Component& ref = *component;
  components_.push_back(std::move(component));
  World::OnComponentAttached(ref);
}

namespace {
// For "Level/Door/Knob" the root must be named "Level", and its transform is asked for
// "Door/Knob". When that finds nothing active, the search goes on to the next root of the same
// name.
GameObject* FindByPath(std::string_view path) {
  auto slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (const auto& o : World::Objects()) {
    if (o->transform().parent() || o->name() != rootName || !o->activeInHierarchy() || o->IsDestroyPending()) continue;
    if (slash == std::string_view::npos) return o.get();
    if (Transform* t = o->transform().Find(path.substr(slash + 1)); t && t->gameObject().activeInHierarchy()) {
      return &t->gameObject();
    }
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return FindByPath(name);
  for (const auto& o : World::Objects()) {
    if (o->name() == name && o->activeInHierarchy() && !o->IsDestroyPending()) return o.get();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& o : World::Objects()) {
    if (o->tag() == tag && o->activeInHierarchy() && !o->IsDestroyPending()) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (const auto& o : World::Objects()) {
    if (o->tag() == tag && o->activeInHierarchy() && !o->IsDestroyPending()) out.push_back(o.get());
  }
  return out;
}

void Destroy(GameObject* object, float delaySeconds) {
  // The delay becomes an absolute time: 2 seconds asked for at time 10 gives 12.
  if (object) World::DestroyLater(object, Time::timeAsDouble() + delaySeconds);
}
void Destroy(Component* component) {
  if (component) World::DestroyLater(component, Time::timeAsDouble());
}
void DestroyImmediate(GameObject* object) { World::DestroyNow(object); }

void DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  World::MoveToScene(root, SceneManager::DontDestroyScene());
}

GameObject* Instantiate(const Prefab& prefab, const vec3& position, const quat& rotation, Transform* parent) {
  World::BeginBatch();
  GameObject& object = GameObject::Create(prefab.name + "(Clone)");
  if (parent) object.transform().SetParent(parent, false);
  // Runs after parenting and before build, so the build function gets an object already in place.
  object.transform().SetPositionAndRotation(position, rotation);
  if (prefab.build) prefab.build(object);
  World::EndBatch();
  return &object;
}

GameObject* Instantiate(const Prefab* prefab, const vec3& position, const quat& rotation, Transform* parent) {
  if (!prefab) {
    Debug::LogError("Instantiate: no prefab given; nothing was made");
    return nullptr;
  }
  return Instantiate(*prefab, position, rotation, parent);
}

}  // namespace engine
