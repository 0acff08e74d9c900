/*
 * Sways a copied tree with sine and cosine waves that repeat about once a second. Play records the
 * rest angles and crown UVs, Update advances the clocks and calls Sway, and Finish writes the
 * recorded values back. Sway offsets from the recorded values rather than the current ones, so
 * errors do not build up from frame to frame.
 */
#include "world/TreeEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "world/TreeSample.h"

using engine::vec2;
using engine::vec3;

namespace {
// The crown's own copy of its mesh, so the ripple does not reach every tree of the kind.
std::shared_ptr<engine::Mesh> OwnCopy(const engine::Mesh& m) {
  auto copy = engine::Mesh::Create(m.name + " (Shaking)");
  copy->SetVertices(m.vertices());
  copy->SetNormals(m.normals());
  copy->SetUVs(m.uv());
  copy->SetColors(m.colors());
  copy->SetSubMeshCount(std::max(1, m.subMeshCount()));
  for (int s = 0; s < m.subMeshCount(); ++s) copy->SetTriangles(m.GetTriangles(s), s);
  // Sway rewrites the UVs of this copy on every frame of the shake.
  copy->MarkDynamic();
  return copy;
}
}  // namespace

void TreeEffect::Play(engine::GameObject& sampleCopy, const TreeSample& sample, std::function<void()> endAction) {
  // The earlier shake must end while the fields still refer to it; otherwise its end callback
  // would be overwritten and its tree copy left behind.
  if (running_) Finish();
  smapleTree = engine::Ref<engine::GameObject>(&sampleCopy);
  treeLeaf = sample.treeLeaf;
  treeTrunk = sample.treeTrunk;
  shakingRange = sample.shakingRange;
  eulerAnglesRange = sample.eulerAnglesRange;
  eulerTrunkAnglesRange = sample.eulerTrunkAnglesRange;
  originTreeEndAction = std::move(endAction);
  if (engine::GameObject* trunk = treeTrunk.get()) originTrunkEulerAngles = trunk->transform().localEulerAngles();
  meshFilter = {};
  meshOriginUV.clear();
  if (engine::GameObject* leaf = treeLeaf.get()) {
    originEulerAngles = leaf->transform().localEulerAngles();
    if (auto* filter = leaf->GetComponent<engine::MeshFilter>(); filter && filter->sharedMesh()) {
      filter->SetSharedMesh(OwnCopy(*filter->sharedMesh()));
      meshFilter = engine::Ref<engine::MeshFilter>(filter);
      meshOriginUV = filter->sharedMesh()->uv();
    }
  }
  // Stays 0 when the crown has no mesh.
  length = static_cast<int>(meshOriginUV.size());
  uv = meshOriginUV;
  if (engine::ParticleSystem* leaves = leafDropEffect.get()) {
    const engine::GameObject* trunk = treeTrunk.get();
    leaves->transform().SetPosition((trunk ? trunk->transform().position() : sampleCopy.transform().position()) +
                                    vec3(0.f, 6.f, 0.f));
    leaves->Play();
  }
  time = 0.f;
  timeSin = 0.f;
  running_ = true;
  // Has to follow the Finish at the top, which deactivates this object.
  gameObject().SetActive(true);
}

void TreeEffect::Update() {
  if (!running_) return;
  const float dt = engine::Time::deltaTime();
  time += dt;
  if (time >= timeAlive) {
    Finish();
    return;
  }
  timeSin += dt;
  if (timeSin > 1.f) timeSin = 0.f;
  constexpr float kTwoPi = 6.2831853f;
  // A quarter second into the cycle s is 1 and c is 0, so the crown is at full swing while the
  // trunk passes its rest angles.
  Sway(std::sin(kTwoPi * timeSin), std::cos(kTwoPi * timeSin));
}

void TreeEffect::Sway(float s, float c) {
  if (engine::MeshFilter* filter = meshFilter.get(); filter && filter->sharedMesh()) {
    // The same offset goes to u and v, so the texture slides diagonally; a range of 0.03 moves it
    // between -0.03 and 0.03.
    for (int i = 0; i < length; ++i) uv[i] = meshOriginUV[i] + vec2(shakingRange * s);
    filter->sharedMesh()->SetUVs(uv);
  }
  if (engine::GameObject* leaf = treeLeaf.get()) leaf->transform().SetLocalEulerAngles(originEulerAngles + vec3(eulerAnglesRange * s));
  // With timeAlive 10 the trunk moves for the first 2 s, then holds its last angles until Finish
  // restores them.
  if (engine::GameObject* trunk = treeTrunk.get(); trunk && time < 0.2f * timeAlive) {
    trunk->transform().SetLocalEulerAngles(originTrunkEulerAngles + vec3(eulerTrunkAnglesRange * c));
  }
}

void TreeEffect::Finish() {
  running_ = false;
  if (engine::MeshFilter* filter = meshFilter.get(); filter && filter->sharedMesh()) filter->sharedMesh()->SetUVs(meshOriginUV);
  if (engine::GameObject* leaf = treeLeaf.get()) leaf->transform().SetLocalEulerAngles(originEulerAngles);
  if (engine::GameObject* trunk = treeTrunk.get()) trunk->transform().SetLocalEulerAngles(originTrunkEulerAngles);
  if (auto end = std::move(originTreeEndAction)) end();
  // A moved-from std::function is left in an unspecified state, so the member is cleared
  // explicitly.
  originTreeEndAction = nullptr;
  if (engine::GameObject* copy = smapleTree.get()) engine::Destroy(copy);
  smapleTree = {};
  if (engine::ParticleSystem* leaves = leafDropEffect.get()) leaves->Stop();
  gameObject().SetActive(false);
}
