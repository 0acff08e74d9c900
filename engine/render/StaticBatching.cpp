/*
 * Merges the meshes of unmoving renderers into fewer, larger ones. Combine takes every mesh
 * renderer under a root, flagged or not, while CombineFlagged takes the flagged ones from the
 * global list, scene by scene. Both pass through CombineRenderers, which sorts submeshes into
 * groups by BatchKey, marks their renderers as batched, then builds one or more batch objects per
 * group under a common holder.
 */
#include "engine/render/StaticBatching.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Pieces share a batch only when all of these match, since a batch has one material, one layer and
// one pair of shadow flags. The cell keeps batches local, so that culling can still drop distant
// ones.
struct BatchKey {
  Material* material;
  int layer;
  bool cast, receive;
  int cellX, cellZ;
  auto tie() const { return std::tie(material, layer, cast, receive, cellX, cellZ); }
  bool operator<(const BatchKey& o) const { return tie() < o.tie(); }
};

struct Piece {
  const Mesh* mesh;
  int submesh;
  glm::mat4 toRoot;
};

// Refusing an empty material list here also protects the size() - 1 in CombineRenderers from
// wrapping round.
bool Batchable(const MeshRenderer& r) {
  if (r.batched() || r.isBatch || !r.isActiveAndEnabled() || r.materials.empty()) return false;
  const Mesh* m = r.mesh();
  return m && m->vertexCount() > 0 && !m->isDynamic() && m->ValidateCached();
}

// One submesh of a mesh, transformed, appended to a builder.
void AppendSubmesh(MeshBuilder& b, const Piece& p) {
  // The temporary mesh gets all the vertices, so the submesh's indices stay valid without
  // remapping.
  Mesh one;
  one.SetVertices(p.mesh->vertices());
  one.SetNormals(p.mesh->normals());
  one.SetUVs(p.mesh->uv());
  one.SetColors(p.mesh->colors());
  one.SetTriangles(p.mesh->GetTriangles(p.submesh));
  b.AddMesh(one, p.toRoot);
}

GameObject& MakeBatchObject(Transform& parent, const BatchKey& key, std::shared_ptr<Mesh> mesh,
                            const std::shared_ptr<Material>& material) {
  GameObject& go = GameObject::Create(mesh->name, &parent);
  go.SetLayer(key.layer);
  go.AddComponent<MeshFilter>(std::move(mesh));
  auto& r = go.AddComponent<MeshRenderer>(material);
  r.isBatch = true;
  r.castShadows = key.cast;
  r.receiveShadows = key.receive;
  return go;
}

// Merges into children of a new "StaticBatch" object under root, in root's space; without
// a root the batches are in world space in the given scene.
int CombineRenderers(const std::vector<MeshRenderer*>& renderers, Transform* root, Scene* scene,
                     const StaticBatchingSettings& s) {
  glm::mat4 rootInverse = root ? glm::inverse(root->localToWorldMatrix()) : glm::mat4(1.f);
  std::map<BatchKey, std::vector<Piece>> groups;
  std::map<Material*, std::shared_ptr<Material>> owners;
  // At least 1, which also rules out dividing by zero below.
  float cell = s.cellSize > 1.f ? s.cellSize : 1.f;
  for (MeshRenderer* r : renderers) {
    // Marked even when it turns out not to be mergeable, so CombineFlagged does not examine it
    // again every time.
    r->SetBatchChecked();
    if (!Batchable(*r)) continue;
    const Mesh* mesh = r->mesh();
    vec3 c = r->bounds().center;
    glm::mat4 toRoot = rootInverse * r->transform().localToWorldMatrix();
    std::vector<std::pair<BatchKey, Piece>> pieces;
    bool whole = true;  // every submesh can merge; otherwise the renderer draws itself
    for (int sm = 0; sm < mesh->subMeshCount(); ++sm) {
      if (mesh->GetTriangles(sm).empty()) continue;
      // The last material serves any further submeshes: with 2 materials, submesh 3 gets min(3, 1)
      // = 1.
      size_t mi = std::min(static_cast<size_t>(sm), r->materials.size() - 1);
      const auto& mat = r->materials[mi];
      if (!mat || mat->renderQueue() >= RenderQueue::Transparent) {
        whole = false;
        break;
      }
      // The cell comes from the world-space centre. floor keeps cells equal in size across zero:
      // with cell 50, x = -10 gives -1 and x = 10 gives 0, where a plain cast would give 0 for
      // both.
      BatchKey key{mat.get(), r->gameObject().layer(), r->castShadows, r->receiveShadows,
                   static_cast<int>(std::floor(c.x / cell)), static_cast<int>(std::floor(c.z / cell))};
      pieces.push_back({key, Piece{mesh, sm, toRoot}});
      owners[mat.get()] = mat;
    }
    if (!whole || pieces.empty()) continue;
    // Pieces join the groups only once every submesh has passed; otherwise a renderer that still
    // draws itself would also be drawn in part by a batch.
    for (auto& [key, piece] : pieces) groups[key].push_back(piece);
    r->SetBatched(true);
  }
  if (groups.empty()) return 0;
  GameObject& holder = GameObject::Create("StaticBatch", root);
  if (!root && scene) World::MoveToScene(holder, *scene);
  int made = 0;
  for (auto& group : groups) {
    // Named references, not a structured binding: the lambda below captures the key.
    const auto& key = group.first;
    const auto& pieces = group.second;
    MeshBuilder b;
    auto flush = [&]() {
      if (b.vertexCount() == 0) return;
      auto mesh = b.Build("StaticBatch " + key.material->name);
      MakeBatchObject(holder.transform(), key, std::move(mesh), owners[key.material]);
      ++made;
      b.Clear();
    };
    for (const Piece& p : pieces) {
      // Flushes before the limit would be passed: with a limit of 60000, 50000 held and 20000 to
      // come, the 50000 go out first. A mesh above the limit on its own still goes in, as an empty
      // builder is never flushed.
      if (b.vertexCount() > 0 && b.vertexCount() + p.mesh->vertexCount() > static_cast<int>(s.maxVerticesPerBatch)) flush();
      AppendSubmesh(b, p);
    }
    // Emits the remainder, which no later piece would push out.
    flush();
  }
  return made;
}
}  // namespace

int StaticBatching::Combine(GameObject& root, const StaticBatchingSettings& settings) {
  return CombineRenderers(root.GetComponentsInChildren<MeshRenderer>(), &root.transform(), &root.scene(), settings);
}

int StaticBatching::CombineFlagged(const StaticBatchingSettings& settings) {
  // Grouped by scene so that no batch mixes objects from two scenes.
  std::map<Scene*, std::vector<MeshRenderer*>> byScene;
  for (Renderer* r : Renderer::All()) {
    auto* mr = dynamic_cast<MeshRenderer*>(r);
    if (mr && mr->isStatic && !mr->batchChecked() && !mr->isBatch) byScene[&mr->gameObject().scene()].push_back(mr);
  }
  int made = 0;
  for (auto& [scene, list] : byScene) made += CombineRenderers(list, nullptr, scene, settings);
  return made;
}

}  // namespace engine
