/*
 * Turns the scene into draw lists once per frame and hands them to a backend. DrawFrame makes a
 * pass per camera, culls the renderers into the passes, sorts them, adds sun, shadows, point
 * lights, fog and canvas, then executes the frame and takes the lists back for reuse.
 * CullRenderers leaves shadow candidates and visibility changes in members that later steps of the
 * same frame read, so the order of the steps matters. Visibility callbacks run last. A
 * visibility-only system takes a shorter path that tests what the cameras see without building
 * draw items.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderScript.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/StatsOverlay.h"

namespace engine {
namespace {

// A camera's culling data, computed once per frame.
struct CullContext {
  Camera* camera;
  Frustum frustum;
  vec3 eye, forward;
  float far;
  int mask;
  bool spherical;
  // Draw distance of each of the 32 layers in metres, already capped by the far plane.
  std::array<float, 32> limits;


  bool WithinDistance(const Bounds& box, int layer) const {
    if (!LayerMask::Contains(mask, layer)) return false;
    float limit = limits[static_cast<size_t>(layer)];
    // Squared metres save a square root. This limit does not depend on where the camera looks,
    // while the planar one below changes as the camera turns.
    if (spherical) return box.SqrDistance(eye) <= limit * limit;
    // Depth of the box corner nearest to the camera plane: a box centred 100 m ahead with a half
    // size of 5 m along the view gives 95, so a limit of 95 still keeps it.
    float nearest = glm::dot(box.center - eye, forward) - glm::dot(glm::abs(forward), box.extents);
    return nearest <= limit;
  }
  // Boxes rejected by the culling mask or the distance skip the frustum test.
  bool Sees(const Bounds& box, int layer) const { return WithinDistance(box, layer) && frustum.Intersects(box); }
};

CullContext MakeContext(Camera& c) {
  CullContext ctx{&c, c.frustum(), c.transform().position(), c.transform().forward(), c.farClipPlane, c.cullingMask,
                  c.layerCullSpherical, {}};
  for (int i = 0; i < 32; ++i) {
    float d = c.layerCullDistances[static_cast<size_t>(i)];
    // Zero or less means no limit of its own: with a far plane at 1000, a layer set to 0 gets
    // 1000, 300 stays 300 and 5000 is cut to 1000.
    ctx.limits[static_cast<size_t>(i)] = d > 0.f ? std::min(d, ctx.far) : ctx.far;
  }
  return ctx;
}

const Material* MaterialFor(const Renderer& r, int submesh) {
  if (r.materials.empty()) return nullptr;
  // Submeshes past the end of the list share the last material: with two materials, submesh 3 uses
  // index 1. The slot itself may still be empty, so callers check for nullptr.
  size_t i = std::min(static_cast<size_t>(submesh), r.materials.size() - 1);
  return r.materials[i].get();
}

// Splits items between the opaque and transparent lists, and also keeps blended ones out of the
// shadow map.
bool IsBlended(const Material& m) { return m.renderQueue() >= RenderQueue::Transparent; }

// A big standing opaque mesh (walls, buildings) that hides much of what is behind it. Flat
// ground hides little from a camera above it; cut-out materials have holes.
bool IsOccluder(const Bounds& box, const Material& m) {
  if (m.renderQueue() != RenderQueue::Geometry || m.GetFloat("_Cutoff") > 0.f) return false;
  const vec3 size = box.extents * 2.f;
  // With occluderSize 20, a wall 30 m wide, 25 m tall and 1 m thick passes, since one long
  // horizontal side is enough; a flat 500 m ground fails on its height.
  return size.y >= RenderSettings::occluderSize && std::max(size.x, size.z) >= RenderSettings::occluderSize;
}

// The occluders of the opaque list, nearest first, for the depth pre-pass.
void CollectOccluders(CameraPass& pass) {
  for (const DrawItem& item : pass.opaque) {
    // Copied, not moved: the occluder is still drawn in colour from the opaque list.
    if (item.occluder) pass.prepass.push_back(item);
  }
  std::stable_sort(pass.prepass.begin(), pass.prepass.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
}

// Draw items of a mesh renderer: one per non-empty submesh with a material, handed to
// `sink` in submesh order. `box` is the renderer's bounds this frame, `mesh` its mesh.
template <class Sink>
void AddMeshItems(MeshRenderer& r, const Mesh* mesh, const Bounds& box, const vec3& eye, const vec3& forward,
                  Sink&& sink) {
  if (!mesh || mesh->vertexCount() == 0 || !mesh->ValidateCached()) return;
  const glm::mat4& model = r.transform().localToWorldMatrix();
  // Measured once to the centre of the whole box, so all submeshes of a renderer share one
  // distance.
  float distance = glm::dot(box.center - eye, forward);
  for (int s = 0; s < mesh->subMeshCount(); ++s) {
    const Material* m = MaterialFor(r, s);
    if (!m || mesh->GetTriangles(s).empty()) continue;
    DrawItem item;
    item.mesh = mesh;
    item.submesh = s;
    item.material = m;
    item.model = model;
    item.distance = distance;
    item.queue = m->renderQueue();
    item.shaderKey = m->shaderIndex();
    item.sortingOrder = r.sortingOrder;
    item.receiveShadows = r.receiveShadows;
    item.occluder = RenderSettings::occluderPrepass && IsOccluder(box, *m);
    sink(std::move(item));
  }
}

// Builds a new mesh for each camera, because the quads face the camera that draws them. The item
// owns the mesh through keepAlive, so it lives until the item is destroyed when its list is
// recycled after drawing.
template <class Sink>
void AddParticleItems(ParticleSystem& p, Camera& cam, Sink&& sink) {
  const Material* m = MaterialFor(p, 0);
  if (!m || p.particleCount() == 0) return;
  auto mesh = std::make_shared<Mesh>("Particles");
  p.BuildBillboards(*mesh, cam.transform().right(), cam.transform().up());
  DrawItem item;
  // Taken before `mesh` is moved into keepAlive, which leaves the local pointer null.
  item.mesh = mesh.get();
  item.material = m;
  item.distance = glm::dot(p.bounds().center - cam.transform().position(), cam.transform().forward());
  item.queue = m->renderQueue();
  item.sortingOrder = p.sortingOrder;
  item.receiveShadows = false;
  item.transient = true;
  item.keepAlive = std::move(mesh);
  sink(std::move(item));
}

// Culls one renderer against every camera, adding its draw items to the passes that see it
// (and it to the shadow casters when it may cast). True when some camera sees it.
bool Cull(Renderer& r, const std::vector<CullContext>& contexts, FrameData& frame,
          std::vector<std::pair<MeshRenderer*, Bounds>>& casters, FrameStats& stats) {
  if (r.materials.empty()) return false;  // nothing to draw, nor a shadow to cast
  MeshRenderer* mr = r.AsMeshRenderer();
  bool caster = mr && r.castShadows && !r.batched();
  const Mesh* mesh = nullptr;
  Bounds box = mr ? mr->BoundsOfMesh(mesh) : r.bounds();
  // Noted before the camera tests, since an object out of view can still throw a shadow into it.
  if (caster) casters.emplace_back(mr, box);
  int layer = r.layer();
  auto* ps = mr ? nullptr : dynamic_cast<ParticleSystem*>(&r);
  bool seen = false;
  for (size_t i = 0; i < contexts.size(); ++i) {
    if (!contexts[i].Sees(box, layer)) continue;
    seen = true;
    // A batched renderer counts as seen, and so keeps its visibility callbacks, but adds no items
    // of its own.
    if (r.batched()) continue;
    // Contexts and passes share their indices because BeginCameraPasses appends to both for each
    // camera it keeps.
    CameraPass& pass = frame.cameras[i];
    auto toPass = [&pass](DrawItem&& item) {
      (IsBlended(*item.material) ? pass.transparent : pass.opaque).push_back(std::move(item));
    };
    if (mr) AddMeshItems(*mr, mesh, box, contexts[i].eye, contexts[i].forward, toPass);
    else if (ps) AddParticleItems(*ps, *pass.camera, toPass);
  }
  // Counted once per renderer, however many cameras see it.
  ++(seen ? stats.visibleRenderers : stats.culledRenderers);
  return seen;
}

// What the sorts compare, copied out of a draw item so the comparisons read a small,
// contiguous array instead of the items.
struct SortKey {
  std::uint64_t materialId;
  const Mesh* mesh;
  int queue, sortingOrder, shaderKey;
  float distance;
  std::uint32_t index;  // of the item in its list
};

}  // namespace

// Lists kept between frames so that culling and sorting allocate nothing once they have
// grown to the scene's size.
struct RenderSystem::DrawScratch {
  // Emptied lists that still own their memory; TakeList hands out the one returned last.
  std::vector<std::vector<DrawItem>> spareLists;
  std::vector<SortKey> keys;
  std::vector<DrawItem> sorted;
  // Holds raw camera pointers, so it is cleared and refilled at the start of each frame.
  std::vector<CullContext> contexts;

  std::vector<DrawItem> TakeList() {
    if (spareLists.empty()) return {};
    std::vector<DrawItem> list = std::move(spareLists.back());
    spareLists.pop_back();
    return list;
  }
  void GiveBack(std::vector<DrawItem>& list) {
    if (list.capacity() == 0) return;  // nothing worth keeping
    // Destroys the items, which frees the particle meshes they own, but keeps the capacity for the
    // next frame.
    list.clear();
    spareLists.push_back(std::move(list));
  }
};

namespace {
using DrawScratch = RenderSystem::DrawScratch;

// Stable-sorts the items by `before` (which compares their SortKeys), moving each item once.
template <class Less>
void StableSortItems(std::vector<DrawItem>& list, Less before, DrawScratch& scratch) {
  if (list.size() < 2) return;
  std::vector<SortKey>& keys = scratch.keys;
  keys.resize(list.size());
  for (std::uint32_t i = 0; i < keys.size(); ++i) {
    const DrawItem& item = list[i];
    // Reads through item.material, so items without a material must not get into a list; both Add
    // functions drop them beforehand.
    keys[i] = SortKey{item.material->id(), item.mesh, item.queue, item.sortingOrder, item.shaderKey, item.distance, i};
  }
  std::stable_sort(keys.begin(), keys.end(), before);
  std::vector<DrawItem>& sorted = scratch.sorted;
  sorted.clear();
  sorted.reserve(list.size());
  // key.index is the item's place before sorting, and each index occurs once, so no item is moved
  // from twice. Distances 9, 4, 7 sorted nearest first take the items at 1, 2, 0.
  for (const SortKey& key : keys) sorted.push_back(std::move(list[key.index]));
  list.swap(sorted);
  // After the swap the scratch holds the list's former storage with its moved-from items; it is
  // emptied here and serves the next sort.
  sorted.clear();
}

void SortPass(CameraPass& pass, DrawScratch& scratch) {
  // Items sharing a shader and then a material end up side by side, which saves state changes.
  // Distance decides only among equals, nearest first, so that the depth test can reject what lies
  // behind.
  StableSortItems(pass.opaque, [](const SortKey& a, const SortKey& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.shaderKey != b.shaderKey) return a.shaderKey < b.shaderKey;
    if (a.materialId != b.materialId) return a.materialId < b.materialId;
    return a.distance < b.distance;
  }, scratch);
  // Blending depends on what is already drawn behind, so distance, farthest first, takes the place
  // of shader and material. Items at the same distance keep the order in which they were added.
  StableSortItems(pass.transparent, [](const SortKey& a, const SortKey& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  }, scratch);
}

// An orthographic box along the sun that covers the first shadowDistance metres of the
// view, snapped to shadow-map texels so the shadows do not crawl as the camera moves.
glm::mat4 ShadowMatrix(const Camera& view, const vec3& lightDir, int resolution, float& radius) {
  float distance = std::min(RenderSettings::shadowDistance, view.farClipPlane);
  // With a shadowDistance of 90 and a farther far plane, the radius is 54 and the centre lies 40.5
  // m ahead. Seen across the light, the box then reaches from 13.5 m behind the camera to 94.5 m
  // in front.
  radius = distance * 0.6f;
  vec3 centre = view.transform().position() + view.transform().forward() * (distance * 0.45f);
  // A sun almost straight up or down is nearly parallel to the up vector, which would leave the
  // rotation undefined, so forward stands in for it.
  quat rot = Quaternion::LookRotation(lightDir, std::fabs(lightDir.y) > 0.99f ? Vector3::forward : Vector3::up);
  glm::mat4 lightRot = glm::mat4_cast(glm::inverse(rot));
  vec3 ls = vec3(lightRot * vec4(centre, 1.f));
  float texel = 2.f * radius / static_cast<float>(resolution);
  // A radius of 54 at 1024 texels gives a texel of 0.105 m, and 10.30 becomes 97 texels, or 10.23.
  // The centre thus moves in whole texels, and a fixed point in the world keeps its place within a
  // texel.
  ls.x = std::floor(ls.x / texel) * texel;
  ls.y = std::floor(ls.y / texel) * texel;
  const float back = 250.f;  // room for tall casters between the sun and the view
  glm::mat4 lightView = glm::translate(glm::mat4(1.f), -ls) * lightRot;
  // Depth runs from 250 m towards the sun to radius + 50 m beyond the centre, 354 m in all with a
  // radius of 54.
  glm::mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, -back, radius + 50.f);
  return proj * lightView;
}
// The point lights nearest to the main camera whose range reaches into some camera's view.
void GatherPointLights(FrameData& frame) {
  Camera* viewer = Camera::main();
  // Without a main camera the first pass's camera stands in, so a scene with any drawing camera
  // still gets its lights.
  if (!viewer && !frame.cameras.empty()) viewer = frame.cameras.front().camera;
  if (!viewer) return;
  vec3 eye = viewer->transform().position();
  std::vector<std::pair<float, Light*>> near;
  for (Light* l : Light::All()) {
    if (l->type != LightType::Point || !l->isActiveAndEnabled() || l->intensity <= 0.f || l->range <= 0.f) continue;
    Bounds reach{l->transform().position(), vec3(l->range)};
    bool seen = false;
    for (const auto& pass : frame.cameras) seen = seen || pass.camera->frustum().Intersects(reach);
    if (seen) near.emplace_back(glm::distance(eye, reach.center), l);
  }
  std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The nearest lights come first after the sort, so the cap drops the farthest. The arrays in
  // FrameData have 4 entries, which kMaxPointLights must not exceed.
  frame.pointLights = static_cast<int>(std::min<size_t>(near.size(), Light::kMaxPointLights));
  for (int i = 0; i < frame.pointLights; ++i) {
    Light* l = near[static_cast<size_t>(i)].second;
    frame.pointPositions[i] = vec4(l->transform().position(), l->range);
    frame.pointColors[i] = vec3(l->color) * l->intensity;
  }
}

void SetFog(FrameData& frame) {
  frame.fog = RenderSettings::fog;
  frame.fogMode = static_cast<int>(RenderSettings::fogMode);
  frame.fogColor = RenderSettings::fogColor;
  frame.fogStart = RenderSettings::fogStartDistance;
  frame.fogEnd = RenderSettings::fogEndDistance;
  frame.fogDensity = RenderSettings::fogDensity;
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), scratch_(std::make_unique<DrawScratch>()) {
  RegisterRenderScript();
}
// Defined here because a unique_ptr to DrawScratch needs the complete type to delete it.
RenderSystem::~RenderSystem() = default;

std::shared_ptr<RenderSystem> RenderSystem::CreateNull() {
  return std::shared_ptr<RenderSystem>(new RenderSystem(MakeNullBackend()));
}

// DrawFrame returns early for such a system, so its backend is never handed a frame.
std::shared_ptr<RenderSystem> RenderSystem::CreateVisibilityOnly() {
  std::shared_ptr<RenderSystem> system(new RenderSystem(MakeNullBackend()));
  system->visibilityOnly_ = true;
  system->autoStaticBatching = false;  // batches only change what is drawn, not what is seen
  return system;
}

RenderSystem* RenderSystem::Instance() { return App::GetSystem<RenderSystem>(); }

bool RenderSystem::hasGL() const { return backend_->hasGL(); }

// While the flag is set a screenshot is only queued, since this frame's picture does not exist
// yet.
void RenderSystem::BeginFrame() { inFrame_ = true; }

void RenderSystem::AfterUpdates() {
  if (!autoStaticBatching) return;
  // A scan of flags is cheap next to drawing; merging happens once per new static group.
  bool pending = std::any_of(Renderer::All().begin(), Renderer::All().end(),
                             [](const Renderer* r) { return r->isStatic && !r->batchChecked() && !r->isBatch; });
  if (pending) StaticBatching::CombineFlagged();
}

void RenderSystem::Render() {
  DrawFrame();
  inFrame_ = false;
  // Pixels are read before Present because a window's back buffer is not guaranteed to keep its
  // contents after a swap.
  WritePendingScreenshot();
  auto start = std::chrono::steady_clock::now();
  backend_->Present();
  last_.presentMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Execute recorded the frame before this time was known, so the newest entry is completed here.
  if (recording_ && recorder_.size() > 0) const_cast<FrameStats&>(recorder_.frames().back()).presentMs = last_.presentMs;
}

// Render clears the flag too; this also covers a frame without Render. A screenshot queued in such
// a frame waits for the next Render unless a later request replaces it.
void RenderSystem::EndFrame() { inFrame_ = false; }

void RenderSystem::DrawFrame() {
  if (visibilityOnly_) {
    ResolveVisibilityOnly();
    return;
  }
  auto start = std::chrono::steady_clock::now();
  FrameData frame;
  frame.width = DeviceInfo::screenWidth();
  frame.height = DeviceInfo::screenHeight();
  frame.msaa = DeviceInfo::antiAliasing();
  FrameStats stats;
  BeginCameraPasses(frame, stats);
  CullRenderers(frame, stats);
  for (auto& pass : frame.cameras) {
    SortPass(pass, *scratch_);
    if (RenderSettings::occluderPrepass) CollectOccluders(pass);
  }
  PrepareSunAndShadows(frame);
  GatherPointLights(frame);
  SetFog(frame);
  // Counting needs the finished lists, and must come before AddCanvas, whose overlay text shows
  // the counts.
  CountDraws(frame, stats);
  AddCanvas(frame, stats);
  Execute(frame, stats, start);
  RecycleLists(frame);
  // Runs once the lists are emptied, so a callback that destroys a renderer cannot leave draw
  // items pointing at its mesh or material.
  for (auto& h : visibilityChanges_) {
    if (Renderer* r = h.get()) r->ResolveVisibility();
  }
}

// The same seen-by-some-camera test as Cull, without the draw items.
void RenderSystem::ResolveVisibilityOnly() {
  DrawScratch& scratch = *scratch_;
  scratch.contexts.clear();
  for (Camera* c : Camera::allCameras()) {
    if (c->pixelWidth() > 0 && c->pixelHeight() > 0) scratch.contexts.push_back(MakeContext(*c));
  }
  FrameStats stats;
  stats.cameras = static_cast<int>(scratch.contexts.size());
  visibilityChanges_.clear();
  for (Renderer* r : Renderer::All()) {
    bool seen = false;
    // Disabled renderers and those without materials stay out of both counts, but still reach the
    // comparison below with seen false.
    if (r->isActiveAndEnabled() && !r->materials.empty()) {
      const Mesh* mesh = nullptr;
      MeshRenderer* mr = r->AsMeshRenderer();
      Bounds box = mr ? mr->BoundsOfMesh(mesh) : r->bounds();
      int layer = r->layer();
      for (const CullContext& context : scratch.contexts) {
        if (context.Sees(box, layer)) {
          seen = true;
          break;
        }
      }
      ++(seen ? stats.visibleRenderers : stats.culledRenderers);
    }
    // Only renderers whose state flips are queued for a callback.
    if (seen == r->isVisible()) continue;
    if (seen) r->SetVisibleThisFrame();
    visibilityChanges_.emplace_back(r);
  }
  last_ = stats;
  if (recording_) recorder_.Add(stats);
  for (auto& h : visibilityChanges_) {
    if (Renderer* r = h.get()) r->ResolveVisibility();
  }
}

// One pass per camera that has pixels to draw, in the cameras' depth order.
void RenderSystem::BeginCameraPasses(FrameData& frame, FrameStats& stats) {
  DrawScratch& scratch = *scratch_;
  scratch.contexts.clear();
  for (Camera* c : Camera::allCameras()) {
    if (c->pixelWidth() <= 0 || c->pixelHeight() <= 0) continue;
    scratch.contexts.push_back(MakeContext(*c));
    CameraPass pass;
    pass.camera = c;
    pass.target = c->targetTexture.get();
    pass.view = c->worldToCameraMatrix();
    pass.projection = c->projectionMatrix();
    pass.eye = c->transform().position();
    pass.pixelRect = c->pixelRect();
    pass.clearFlags = c->clearFlags;
    pass.background = c->backgroundColor;
    if (c->clearFlags == CameraClearFlags::Skybox && RenderSettings::skybox) pass.sky = RenderSettings::skybox.get();
    pass.opaque = scratch.TakeList();
    pass.prepass = scratch.TakeList();
    pass.transparent = scratch.TakeList();
    // Sized by the longest lists of the previous frame, so that culling seldom has to regrow them.
    pass.opaque.reserve(lastOpaque_);
    pass.transparent.reserve(lastTransparent_);
    frame.cameras.push_back(std::move(pass));
  }
  stats.cameras = static_cast<int>(frame.cameras.size());
}

// Every renderer against every camera; the mesh renderers that may cast a shadow are kept
// for the shadow pass, and those whose visibility changes call back once the frame is
// drawn (callbacks may disable or destroy renderers, so they are held through handles).
void RenderSystem::CullRenderers(FrameData& frame, FrameStats& stats) {
  shadowCandidates_.clear();
  visibilityChanges_.clear();
  for (Renderer* r : Renderer::All()) {
    // The && keeps disabled renderers out of the counts and the shadow candidates. They still go
    // through the comparison below, so one that was visible and has just been disabled is reported
    // as gone.
    bool seen = r->isActiveAndEnabled() && Cull(*r, scratch_->contexts, frame, shadowCandidates_, stats);
    if (seen == r->isVisible()) continue;
    if (seen) r->SetVisibleThisFrame();
    visibilityChanges_.emplace_back(r);
  }
  lastOpaque_ = lastTransparent_ = 0;
  for (const auto& pass : frame.cameras) {
    lastOpaque_ = std::max(lastOpaque_, pass.opaque.size());
    lastTransparent_ = std::max(lastTransparent_, pass.transparent.size());
  }
}

// The sun's light and, when it casts shadows for a perspective viewer, its shadow casters:
// inside the light's box and not beyond the viewer's distance for their layer (what the
// viewer does not draw casts no shadow).
void RenderSystem::PrepareSunAndShadows(FrameData& frame) {
  frame.ambient = vec3(RenderSettings::ambientLight) * RenderSettings::ambientIntensity;
  Light* sun = RenderSettings::ActiveSun();
  // Ambient light is already set by now; without a sun its colour stays 0 and the shadow pass
  // stays disabled.
  if (!sun) return;
  frame.sunDirection = Vector3::Normalize(sun->direction());
  frame.sunColor = vec3(sun->color) * sun->intensity;
  Camera* viewer = Camera::main();
  if (!viewer && !frame.cameras.empty()) viewer = frame.cameras.front().camera;
  if (sun->shadows == LightShadows::None || !viewer || viewer->orthographic) return;
  float radius = 0.f;
  frame.shadow.enabled = true;
  frame.shadow.resolution = std::clamp(RenderSettings::shadowResolution, 256, 4096);
  frame.shadow.lightViewProjection = ShadowMatrix(*viewer, frame.sunDirection, frame.shadow.resolution, radius);
  frame.shadow.lightDirection = frame.sunDirection;
  frame.shadow.strength = Mathf::Clamp01(sun->shadowStrength);
  frame.shadow.soft = sun->shadows == LightShadows::Soft;
  const Frustum lightBox = Frustum::FromViewProjection(frame.shadow.lightViewProjection);
  CullContext viewerLimits = MakeContext(*viewer);
  frame.shadow.casters = scratch_->TakeList();
  auto toShadow = [&frame](DrawItem&& item) {
    // Sky materials in the background queue are left out, as a sky mesh around the scene would put
    // everything in its shadow.
    bool sky = item.queue <= RenderQueue::Background && item.material->shaderKind() == ShaderKind::Sky;
    if (!IsBlended(*item.material) && !sky) frame.shadow.casters.push_back(std::move(item));
  };
  for (const auto& [mr, box] : shadowCandidates_) {
    if (!lightBox.Intersects(box)) continue;
    // Tests distance and culling mask but not the viewer's frustum, because a caster beside or
    // behind the view can still shadow what is in it.
    if (!viewerLimits.WithinDistance(box, mr->layer())) continue;
    // The eye and forward given here only fill in a distance, which the sort below ignores.
    AddMeshItems(*mr, mr->mesh(), box, vec3(0.f), Vector3::forward, toShadow);
  }
  // Sorting by address puts the draws of one mesh side by side; the order of the groups can differ
  // from run to run.
  StableSortItems(
      frame.shadow.casters, [](const SortKey& a, const SortKey& b) { return a.mesh < b.mesh; }, *scratch_);
}

// What the frame costs, counted the same way for both backends.
void RenderSystem::CountDraws(const FrameData& frame, FrameStats& stats) {
  auto count = [&](const DrawItem& item) {
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(item.mesh->GetTriangles(item.submesh).size() / 3);
    stats.vertices += item.mesh->vertexCount();
    // Batches are recognised by name alone, and counted per draw: one that is drawn by a camera
    // and also casts a shadow adds two.
    if (item.mesh->name.starts_with("StaticBatch")) ++stats.batches;
  };
  for (const auto& item : frame.shadow.casters) {
    count(item);
    ++stats.shadowDrawCalls;
  }
  for (const auto& pass : frame.cameras) {
    // Occluders are in the opaque list as well, so each one counts as two draws, matching what the
    // pre-pass costs.
    for (const auto& item : pass.prepass) count(item);
    for (const auto& item : pass.opaque) count(item);
    for (const auto& item : pass.transparent) count(item);
    if (pass.sky) {
      ++stats.drawCalls;
      stats.triangles += 12;
    }
  }
}

// The interface's batches and the overlay (which shows this frame's counts and the
// previous frame's times).
void RenderSystem::AddCanvas(FrameData& frame, FrameStats& stats) {
  frame.canvas = std::move(canvas_);
  // A moved-from vector has no promised contents, so clear() makes sure the next frame's interface
  // starts empty.
  canvas_.clear();
  stats.uiDrawCalls = static_cast<int>(frame.canvas.size());
  stats.drawCalls += stats.uiDrawCalls;
  for (const CanvasBatch& b : frame.canvas) stats.triangles += static_cast<int>(b.indexCount / 3);
  stats.renderMs = last_.renderMs;
  stats.frameMs = last_.frameMs;
  stats.presentMs = last_.presentMs;
  // OverlayText reads last_, so this frame's counts must be in it before the overlay is built.
  // Execute stores the final stats once more.
  last_ = stats;
  if (!overlayVisible_) return;
  if (!overlay_) overlay_ = std::make_unique<StatsOverlay>();
  CanvasBatch batch;
  if (overlay_->Build(OverlayText(), frame.height, batch)) {
    frame.overlay.push_back(batch);
    // Added after the text was made: the overlay's own draw appears in the recorded stats but not
    // in the text on screen.
    ++stats.drawCalls;
  }
}

// Hands the frame to the backend and records what it cost.
void RenderSystem::Execute(const FrameData& frame, FrameStats& stats, std::chrono::steady_clock::time_point start) {
  int uploads = 0;
  backend_->Execute(frame, uploads);
  // The GPU works on after the calls have returned, so renderMs includes its drawing only when the
  // code waits for it here.
  if (syncTiming_) backend_->Finish();
  stats.uploads = uploads;
  stats.renderMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  stats.frameMs = last_.frameMs;
  last_ = stats;
  if (recording_) recorder_.Add(stats);
}

void RenderSystem::RecycleLists(FrameData& frame) {
  DrawScratch& scratch = *scratch_;
  scratch.GiveBack(frame.shadow.casters);
  for (CameraPass& pass : frame.cameras) {
    scratch.GiveBack(pass.opaque);
    scratch.GiveBack(pass.prepass);
    scratch.GiveBack(pass.transparent);
  }
}

// Fills in the time of the frame drawn last, both in last_ and in the newest recorded entry. The
// next overlay text and the next frame's stats carry it on.
void RenderSystem::ReportFrameTime(double ms) {
  last_.frameMs = ms;
  if (recording_ && recorder_.size() > 0) {
    const_cast<FrameStats&>(recorder_.frames().back()).frameMs = ms;
  }
}

bool RenderSystem::Screenshot(const std::string& path) {
  if (!backend_->hasGL()) {
    Debug::LogWarning("RenderSystem: no screenshot " + path + " without a window; nothing written");
    return false;
  }
  // Answers true before anything is written; a second request in the same frame replaces the first
  // path.
  if (inFrame_) {
    pendingScreenshot_ = path;
    return true;
  }
  pendingScreenshot_ = path;
  return WritePendingScreenshot();
}

bool RenderSystem::WritePendingScreenshot() {
  if (pendingScreenshot_.empty()) return false;
  std::string path = std::move(pendingScreenshot_);
  // Cleared before the read, so a failed attempt is dropped instead of being repeated every frame.
  pendingScreenshot_.clear();
  std::vector<unsigned char> rgba;
  int w = 0, h = 0;
  if (!backend_->ReadPixels(rgba, w, h)) {
    Debug::LogError("RenderSystem: no frame to save as " + path);
    return false;
  }
  if (!WritePng(path, rgba, w, h)) return false;
  Debug::Log("RenderSystem: screenshot " + path);
  return true;
}

bool RenderSystem::ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
  return backend_->ReadPixels(rgba, width, height);
}

// The provider is kept and called again whenever the overlay text is built, so anything it
// captures by reference must live that long.
void RenderSystem::AddOverlayProvider(std::function<std::string()> provider) {
  overlayProviders_.push_back(std::move(provider));
}

std::string RenderSystem::OverlayText() const {
  char buf[256];
  // Falls back to the render time while no frame time has been reported. The rate follows from it:
  // 16.7 ms shows as 60 fps.
  double ms = last_.frameMs > 0 ? last_.frameMs : last_.renderMs;
  // The size limit makes snprintf cut off text that is too long instead of writing past the
  // buffer; provider lines go into the string below and are not limited by it.
  std::snprintf(buf, sizeof buf,
                "%.0f fps  frame %.1f ms  render %.1f ms  present %.1f ms\ndraw calls %d (shadow %d, interface %d)  "
                "triangles %.1fk\nrenderers %d seen, %d culled  cameras %d",
                ms > 0 ? 1000.0 / ms : 0.0, last_.frameMs, last_.renderMs, last_.presentMs, last_.drawCalls,
                last_.shadowDrawCalls, last_.uiDrawCalls,
                last_.triangles / 1000.0, last_.visibleRenderers, last_.culledRenderers, last_.cameras);
  std::string text = buf;
  for (const auto& p : overlayProviders_) {
    std::string line = p();
    if (!line.empty()) text += "\n" + line;
  }
  return text;
}

}  // namespace engine
