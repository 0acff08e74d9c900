#pragma once
// What draws something: materials, shadow flags, visibility. MeshRenderer draws the mesh of
// the object's MeshFilter; ParticleSystem draws its particles.
//
// Visibility: after every frame's culling (frustum, culling mask, per-layer distance) of
// every enabled camera, a renderer seen by at least one camera is visible. The object's
// live behaviours get OnBecameVisible when that starts and OnBecameInvisible when it ends
// (also when the renderer is disabled or destroyed while visible).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Bounds.h"

namespace engine {

class Material;
class MeshRenderer;

class Renderer : public Behaviour {
 public:
  ~Renderer() override;

  // One material per submesh; the last one also draws any further submeshes.
  std::vector<std::shared_ptr<Material>> materials;
  bool castShadows = true;
  bool receiveShadows = true;
  // Order within the same render queue (interface layers): lower draws first.
  int sortingOrder = 0;
  // Unmoving: StaticBatching merges it with its neighbours of the same material.
  bool isStatic = false;
  // Draws a static batch (made by StaticBatching; never merged again).
  bool isBatch = false;

  // The first material, shared with whoever else holds it (nullptr when none).
  Material* sharedMaterial() const { return materials.empty() ? nullptr : materials[0].get(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of material i: cloned from the shared one on first use, so
  // changing it does not touch other objects.
  Material* material(int index = 0);

  bool isVisible() const { return visible_; }
  // The object's layer, kept until some object changes its layer, so that the per-frame walk
  // over every renderer reads no game object.
  int layer() const {
    if (layerChangesSeen_ != GameObject::LayerChanges()) {
      layer_ = gameObject().layer();
      layerChangesSeen_ = GameObject::LayerChanges();
    }
    return layer_;
  }
  // This renderer as a MeshRenderer, nullptr for other kinds (cheaper than a dynamic_cast
  // in the per-frame walk over every renderer).
  virtual MeshRenderer* AsMeshRenderer() { return nullptr; }
  // World-space box around what it draws.
  virtual Bounds bounds() const = 0;

  // --- renderer backend ---
  void SetVisibleThisFrame() { seenThisFrame_ = true; }
  // Applies this frame's visibility and sends the callbacks.
  void ResolveVisibility();
  // Merged into a static batch: the batch draws it (it still takes part in culling).
  bool batched() const { return batched_; }
  void SetBatched(bool batched) { batched_ = batched; }
  // StaticBatching looked at it (merged or not mergeable): it is not looked at again.
  bool batchChecked() const { return batchChecked_; }
  void SetBatchChecked() { batchChecked_ = true; }

  static const std::vector<Renderer*>& All();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Renderer() = default;

 private:
  void Unregister();
  bool visible_ = false;
  bool seenThisFrame_ = false;
  bool batched_ = false;
  bool batchChecked_ = false;
  bool registered_ = false;
  mutable int layer_ = 0;
  mutable unsigned layerChangesSeen_ = ~0u;
  std::vector<bool> ownMaterial_;
};

}  // namespace engine
