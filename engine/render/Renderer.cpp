/*
 * Keeps the list of enabled renderers, hands out per-object material copies and turns each frame's
 * culling result into visibility callbacks. Enabling a renderer lists it; disabling or destroying
 * it takes it off. Culling marks what a camera sees, and ResolveVisibility then compares that mark
 * with the last state and clears it, so it has to run once per frame, after all cameras.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all;
  return all;
}
}  // namespace

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

Renderer::~Renderer() { Unregister(); }

void Renderer::OnEnable() {
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
}

void Renderer::OnDisable() {
  Unregister();
  if (visible_) {
    visible_ = false;
    if (!gameObject().IsDestroyPending()) {
      gameObject().ForEachLiveBehaviour([](Behaviour& b) { b.OnBecameInvisible(); });
    }
  }
  seenThisFrame_ = false;
}

void Renderer::Unregister() {
  if (!registered_) return;
  // Erasing shifts the list, so disabling a renderer while walking All() breaks that walk.
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  registered_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials.empty()) materials.push_back(std::move(m));
  else materials[0] = std::move(m);
  // Slot 0 holds a shared material again, so the next material(0) clones it afresh.
  if (!ownMaterial_.empty()) ownMaterial_[0] = false;
}

Material* Renderer::material(int index) {
  if (index < 0 || index >= static_cast<int>(materials.size())) {
    Debug::LogWarning("Renderer: " + name() + " has no material " + std::to_string(index));
    return nullptr;
  }
  if (ownMaterial_.size() < materials.size()) ownMaterial_.resize(materials.size(), false);
  auto& slot = materials[static_cast<size_t>(index)];
  if (!ownMaterial_[static_cast<size_t>(index)] && slot) {
    slot = slot->Clone();
    ownMaterial_[static_cast<size_t>(index)] = true;
  }
  return slot.get();
}

void Renderer::ResolveVisibility() {
  bool now = seenThisFrame_;
  seenThisFrame_ = false;
  if (now == visible_) return;
  // Set before the callbacks, so isVisible() already gives the new state inside them.
  visible_ = now;
  if (now) gameObject().ForEachLiveBehaviour([](Behaviour& b) { b.OnBecameVisible(); });
  else gameObject().ForEachLiveBehaviour([](Behaviour& b) { b.OnBecameInvisible(); });
}

}  // namespace engine
