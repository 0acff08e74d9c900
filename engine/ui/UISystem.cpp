/*
 * Works on the interface twice a frame: BeginFrame lays out anchors, gathers widgets into groups
 * and processes input against them; AfterUpdates repeats layout and gathering, then turns the
 * groups into meshes and batches for the renderer. The shared state is groups_: CollectGroups
 * fills it in drawing order, batches are built from it forwards and WidgetAt searches it
 * backwards, so what is drawn on top is touched first. Meshes are kept between frames and filled
 * again when a widget's output or the signature of the group differs. Hit tests made outside those
 * two steps need Refresh first, since groups_ shows the tree as it was last gathered.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <unordered_map>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/KeyNavigation.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScript.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {
// Rectangles that do not meet give a zero size, not a negative one: 0..10 and 20..30 give x0 = 20
// and width max(10 - 20, 0) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect{x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// What a widget's vertices cover on screen.
Rect VertexBounds(const std::vector<CanvasVertex>& verts) {
  // Starts inside out so that the first vertex sets both corners. An empty list would leave it so;
  // FillMesh skips widgets without vertices before calling this.
  vec2 lo(1e30f), hi(-1e30f);
  for (const CanvasVertex& v : verts) {
    lo = glm::min(lo, vec2(v.x, v.y));
    hi = glm::max(hi, vec2(v.x, v.y));
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Switched-off behaviours do not count, so a press goes on up to the next ancestor with a live
// handler.
template <class Handler>
bool HasHandler(const GameObject& go) {
  for (const auto& c : go.components()) {
    Behaviour* b = c->AsBehaviour();
    if (b && b->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  }
  return false;
}

// The rectangle anchors place a widget in: its parent widget's, else the screen's seen
// from the parent.
Rect ParentRect(const UIRoot& root, const Transform& child) {
  const Transform* parent = child.parent();
  if (!parent || parent == &root.transform()) return root.screenRect();
  if (const Widget* w = parent->gameObject().GetComponent<Widget>()) return w->localRect();
  const Rect s = root.screenRect();
  vec2 lo(1e30f), hi(-1e30f);
  for (const vec2& c : {vec2(s.xMin(), s.yMin()), vec2(s.xMax(), s.yMax())}) {
    // Each corner goes from root space to world and then into the parent's space, so anchors still
    // follow the screen under a moved or scaled parent that has no widget.
    const vec2 p(parent->InverseTransformPoint(root.transform().TransformPoint(vec3(c, 0.f))));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// withHidden false: only what is switched on (hidden screens keep their last layout).
void LayoutTree(const UIRoot& root, Transform& t, bool withHidden) {
  for (Transform* child : t.children()) {
    if (!withHidden && !child->gameObject().activeSelf()) continue;
    // A widget is placed before its children are visited, because their ParentRect is the
    // rectangle it has just been given.
    if (Widget* w = child->gameObject().GetComponent<Widget>(); w && w->anchors().any()) {
      const Rect parent = ParentRect(root, *child);
      if (w->anchorsPending(parent)) w->ApplyAnchors(parent);
    }
    LayoutTree(root, *child, withHidden);
  }
}

// Everything that changed a group's mesh since it was last filled.
struct Signature {
  std::vector<std::pair<const Widget*, std::uint64_t>> widgets;
  bool clipped = false;
  Rect clip;
  bool operator==(const Signature& o) const {
    return widgets == o.widgets && clipped == o.clipped && clip.x == o.clip.x && clip.y == o.clip.y &&
           clip.width == o.clip.width && clip.height == o.clip.height;
  }
};
}  // namespace

struct UISystem::MeshCache {
  struct Entry {
    Signature signature;
    std::vector<CanvasBatch> batches;
  };
  std::unordered_map<const CanvasMesh*, Entry> entries;
};

UISystem::UISystem()
    : meshes_(std::make_unique<MeshCache>()),
      pointers_(std::make_unique<PointerInput>()),
      navigation_(std::make_unique<KeyNavigation>()) {
  RegisterUiScript();
}

// Defined here, where MeshCache, PointerInput and KeyNavigation are complete types; the header
// only declares them, and unique_ptr cannot delete an incomplete type.
UISystem::~UISystem() = default;

UISystem* UISystem::Instance() { return App::GetSystem<UISystem>(); }

UISystem& UISystem::Ensure() {
  if (UISystem* ui = Instance()) return *ui;
  if (!App::GetSystem<InputSystem>()) App::AddSystem(std::make_shared<InputSystem>());
  auto ui = std::make_shared<UISystem>();
  App::AddSystem(ui);
  return *ui;
}

void UISystem::PrepareRoots() {
  // The order matters: anchors use each root's screen rectangle, and the clip rectangles gathered
  // into groups depend on where the anchors put things.
  for (UIRoot* root : UIRoot::All()) root->RefreshScale();
  LayoutAnchors();
  CollectGroups();
}

void UISystem::BeginFrame() {
  const auto start = std::chrono::steady_clock::now();
  PrepareRoots();
  pointers_->Process(*this);
  navigation_->Process(*this);
  inputMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void UISystem::AfterUpdates() {
  const auto start = std::chrono::steady_clock::now();
  PrepareRoots();
  batches_.clear();
  stats_ = Stats{};
  stats_.inputMs = inputMs_;
  // When nothing is to be drawn, batches_ stays empty and the widgets' vertices are left as they
  // were, while layout and groups are still brought up to date.
  if (RenderSystem* renderer = RenderSystem::Instance(); renderer && !renderer->visibilityOnly()) {
    LoadAtlases();
    BuildBatches();
    renderer->SubmitCanvas(batches_);
  }
  stats_.batches = static_cast<int>(batches_.size());
  stats_.cpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Hidden screens are laid out too, so their show effects find them in place; but only when
// some widget, parent or window size changed since the last such pass (walking every hidden
// widget of every screen each frame cost more than the rest of a headless drive).
void UISystem::LayoutAnchors() {
  const bool withHidden = !HiddenLayoutCurrent();
  for (UIRoot* root : UIRoot::All()) LayoutTree(*root, root->transform(), withHidden);
  if (!withHidden) return;
  // Stamped after the pass, because ApplyAnchors can itself raise the widget count through
  // SetSize; a stamp taken before would make the next pass walk the hidden screens again.
  hiddenLaidOut_.widgets = Widget::LayoutChanges();
  hiddenLaidOut_.parents = Transform::ParentChanges();
  hiddenLaidOut_.screens.clear();
  for (UIRoot* root : UIRoot::All()) hiddenLaidOut_.screens.push_back(root->screenRect());
}

bool UISystem::HiddenLayoutCurrent() const {
  const LayoutStamp& last = hiddenLaidOut_;
  if (last.widgets != Widget::LayoutChanges() || last.parents != Transform::ParentChanges()) return false;
  const auto& roots = UIRoot::All();
  // Has to come before the loop, which indexes both lists together.
  if (roots.size() != last.screens.size()) return false;
  for (size_t i = 0; i < roots.size(); ++i) {
    const Rect now = roots[i]->screenRect(), &then = last.screens[i];
    if (now.x != then.x || now.y != then.y || now.width != then.width || now.height != then.height) return false;
  }
  return true;
}

void UISystem::CollectGroups() {
  groups_.clear();
  for (UIRoot* root : UIRoot::All()) {
    const size_t first = groups_.size();
    Group own;
    own.root = root;
    own.depth = INT_MIN;  // widgets outside panels draw below every panel
    groups_.push_back(own);
    Walk(root->transform(), first, 1.f);
    // Sorting waits until the walk is over, because Walk and AddGroup refer to groups by index.
    for (size_t i = first; i < groups_.size(); ++i) {
      // The sort is stable, so widgets of equal depth keep tree order and the later one lies on
      // top.
      std::stable_sort(groups_[i].widgets.begin(), groups_[i].widgets.end(),
                       [](const auto& a, const auto& b) { return a.first->depth() < b.first->depth(); });
    }
    // Only this root's range is sorted, so panel depths compete within one root and later roots
    // draw above earlier ones. The root's own group has order 0 and panels at least 1, so even a
    // panel at INT_MIN draws above the loose widgets.
    std::stable_sort(groups_.begin() + static_cast<std::ptrdiff_t>(first), groups_.end(),
                     [](const Group& a, const Group& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
  }
}

// The group travels as an index, since AddGroup can reallocate groups_ and leave a reference
// dangling. The alpha is the product of everything above: under a 0.5 panel holding a 0.8 widget,
// that widget's children inherit 0.4.
void UISystem::Walk(Transform& t, size_t group, float alpha) {
  for (Transform* child : t.children()) {
    GameObject& go = child->gameObject();
    if (!go.activeSelf() || go.IsDestroyPending()) continue;
    size_t g = group;
    float a = alpha;
    if (Panel* p = go.GetComponent<Panel>(); p && p->enabled()) {
      g = AddGroup(*p, group, alpha);
      a = groups_[g].alpha;
    }
    if (Widget* w = go.GetComponent<Widget>(); w && w->enabled()) {
      // The stored alpha leaves out the widget's own, which UpdateOutput multiplies in; only the
      // children get it from here.
      groups_[g].widgets.emplace_back(w, a);
      a *= w->alpha();
    }
    Walk(*child, g, a);
  }
}

// A nested panel becomes a group of its own, sorted by its own depth and not inside the outer
// panel, yet it inherits the outer alpha and clip.
size_t UISystem::AddGroup(Panel& panel, size_t outer, float alpha) {
  Group g;
  g.root = groups_[outer].root;
  g.panel = &panel;
  g.depth = panel.depth;
  g.order = static_cast<int>(groups_.size());
  g.alpha = alpha * panel.alpha();
  panel.SetFinalAlpha(g.alpha);
  g.clipped = groups_[outer].clipped;
  g.clip = groups_[outer].clip;
  g.softness = groups_[outer].softness;
  if (panel.clips()) {
    const Rect own = panel.screenClipRect();
    // A nested clip can only shrink the outer one, down to zero size when the two do not meet.
    g.clip = g.clipped ? Intersect(g.clip, own) : own;
    g.softness = panel.clipSoftness * g.root->pixelsPerUnit();
    g.clipped = true;
  }
  groups_.push_back(std::move(g));
  return groups_.size() - 1;
}

void UISystem::LoadAtlases() {
  // Sprites are prepared for the root with the most pixels per unit, and for no less than 1.
  float scale = 1.f;
  for (UIRoot* root : UIRoot::All()) scale = std::max(scale, root->pixelsPerUnit());
  RenderSystem* renderer = RenderSystem::Instance();
  SpriteAtlas& sprites = SpriteAtlas::Shared();
  sprites.Prepare(scale, renderer && renderer->hasGL());
  // Atlases that started over invalidate every cached vertex that points into them.
  const std::uint64_t glyphs = GlyphAtlas::Shared().epoch(), sheet = sprites.epoch();
  if (glyphs == glyphEpoch_ && sheet == spriteEpoch_) return;
  glyphEpoch_ = glyphs;
  spriteEpoch_ = sheet;
  for (const Group& g : groups_) {
    // Marks the geometry and not just the colour, because texture coordinates are written when a
    // widget fills its geometry. This has to happen before BuildBatches, which does the refilling.
    for (const auto& [w, alpha] : g.widgets) w->MarkGeometryChanged();
  }
}

void UISystem::BuildBatches() {
  // Gathers the meshes drawn this time. The others are dropped by the move at the end, so no entry
  // is left under the address of a destroyed panel's mesh.
  std::unordered_map<const CanvasMesh*, MeshCache::Entry> kept;
  for (Group& g : groups_) {
    CanvasMesh& mesh = g.panel ? g.panel->mesh() : g.root->mesh();
    // Has to run before the signature is made, because UpdateOutput raises the output versions
    // that go into it.
    const bool changed = RefreshGroup(g);
    Signature sig;
    sig.clipped = g.clipped;
    sig.clip = g.clip;
    for (const auto& [w, alpha] : g.widgets) sig.widgets.emplace_back(w, w->outputVersion());
    auto cached = meshes_->entries.find(&mesh);
    MeshCache::Entry entry;
    if (!changed && cached != meshes_->entries.end() && cached->second.signature == sig) {
      entry = std::move(cached->second);
    } else {
      FillMesh(g, mesh, entry.batches);
      entry.signature = std::move(sig);
      ++stats_.rebuiltMeshes;
    }
    batches_.insert(batches_.end(), entry.batches.begin(), entry.batches.end());
    kept.emplace(&mesh, std::move(entry));
  }
  meshes_->entries = std::move(kept);
}

bool UISystem::RefreshGroup(Group& g) {
  bool changed = false;
  // Does not stop at the first change, since UpdateOutput also records each widget's panel and
  // final alpha.
  for (const auto& [w, alpha] : g.widgets) {
    if (w->UpdateOutput(*g.root, alpha, g.panel)) {
      changed = true;
      ++stats_.refreshedWidgets;
    }
    ++stats_.widgets;
  }
  return changed;
}

void UISystem::FillMesh(Group& g, CanvasMesh& mesh, std::vector<CanvasBatch>& out) {
  mesh.vertices.clear();
  mesh.indices.clear();
  out.clear();
  const Texture2D* atlas = SpriteAtlas::Shared().texture().get();
  const Texture2D* glyphs = GlyphAtlas::Shared().texture().get();
  const Rect screen{0.f, 0.f, g.root->screenPixels().x, g.root->screenPixels().y};
  for (const auto& [w, alpha] : g.widgets) {
    const auto& verts = w->output();
    // Invisible widgets (a full-screen catcher of taps) still take touches but cost no pixels.
    if (verts.empty() || w->finalAlpha() <= 0.f || w->color().w <= 0.f) continue;
    const Rect bounds = VertexBounds(verts);
    if (!Overlaps(screen, bounds)) continue;
    if (g.clipped && !Overlaps(g.clip, bounds)) continue;  // scrolled out of the window
    const Texture2D* texture = w->texture() ? w->texture() : atlas;
    const vec4 circle = w->circleMask();
    // Only the last batch can be extended; joining an earlier one would change what draws over
    // what. Widgets using atlas, atlas, own texture, atlas therefore make three batches.
    if (out.empty() || out.back().texture != texture || out.back().circle != circle) {
      CanvasBatch b;
      b.mesh = &mesh;
      b.firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
      b.texture = texture;
      b.glyphs = glyphs;
      b.clipped = g.clipped;
      b.clip = g.clip;
      b.softness = g.softness;
      b.circle = circle;
      out.push_back(b);
    }
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), verts.begin(), verts.end());
    // A widget's indices count from its own first vertex: with base 8, the triangle 0, 1, 2
    // becomes 8, 9, 10.
    for (std::uint32_t i : w->outputIndices()) mesh.indices.push_back(base + i);
    out.back().indexCount += static_cast<std::uint32_t>(w->outputIndices().size());
  }
  mesh.MarkChanged();
}

// --- hit testing ---

Widget* UISystem::WidgetAt(const vec2& pixels) const {
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g) {
    if (g->clipped && !g->clip.Contains(pixels)) continue;
    for (auto it = g->widgets.rbegin(); it != g->widgets.rend(); ++it) {
      Widget* w = it->first;
      // Activity is checked again because a handler may have switched the widget off since the
      // groups were gathered.
      if (w->raycastTarget && w->isActiveAndEnabled() && w->ContainsScreenPoint(pixels)) return w;
    }
  }
  return nullptr;
}

GameObject* UISystem::PressTargetOf(const Widget& widget) {
  const UIRoot* root = widget.root();
  // The climb stops short of the root object, so handlers on the root itself are not found.
  // Without a root it runs to the top of the tree.
  for (Transform* t = &widget.transform(); t && (!root || t != &root->transform()); t = t->parent()) {
    GameObject& go = t->gameObject();
    if (HasHandler<IPointerPressHandler>(go) || HasHandler<IPointerClickHandler>(go)) return &go;
  }
  return nullptr;
}

GameObject* UISystem::PressTargetAt(const vec2& pixels) const {
  Widget* w = WidgetAt(pixels);
  return w ? PressTargetOf(*w) : nullptr;
}

bool UISystem::InsideClip(const Widget& widget, const vec2& pixels) const {
  for (const Group& g : groups_) {
    for (const auto& [w, alpha] : g.widgets) {
      if (w == &widget) return !g.clipped || g.clip.Contains(pixels);
    }
  }
  return false;  // not drawn at all
}

std::string UISystem::PathOf(const GameObject& go) {
  std::string path = go.name();
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

// Reads groups_, so it needs a current gathering. The tests go from hidden and disabled to
// position and cover, so a switched-off widget is not reported as merely covered.
std::string UISystem::WhyNotTouchable(const Widget& widget) const {
  const GameObject& go = widget.gameObject();
  if (!go.activeInHierarchy()) {
    const GameObject* off = &go;
    // Runs on to the top without a break, so it names the outermost switched-off object, the one
    // that hides everything below it.
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
      if (!t->gameObject().activeSelf()) off = &t->gameObject();
    }
    return "is hidden (" + PathOf(*off) + " is switched off)";
  }
  if (!widget.enabled()) return "is hidden (its widget is switched off)";
  GameObject* mine = PressTargetOf(widget);
  if (!mine) return "has nothing that takes a touch";
  for (const auto& c : mine->components()) {
    if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled() && !s->interactable()) return "is disabled";
  }
  const vec2 centre = widget.screenCenter();
  const UIRoot* root = widget.root();
  const vec2 screen = root ? root->screenPixels() : vec2(0.f);
  // The far edges are exclusive: x = 1280 is outside a window 1280 wide. Without a root both
  // centre and screen are zero, and 0 >= 0 gives the same answer.
  if (centre.x < 0.f || centre.y < 0.f || centre.x >= screen.x || centre.y >= screen.y) return "is outside the screen";
  if (!InsideClip(widget, centre)) return "is outside its panel's clip region";
  Widget* top = WidgetAt(centre);
  GameObject* taker = top ? PressTargetOf(*top) : nullptr;
  // Compares press targets and not widgets: a label drawn over its button leads up to that same
  // button, so it does not count as a cover.
  if (taker != mine) return "is covered by " + PathOf(top ? top->gameObject() : go);
  return "";
}

void UISystem::Refresh() { PrepareRoots(); }

Selectable* UISystem::focused() const { return navigation_->focused(); }
void UISystem::SetFocus(Selectable* selectable) { navigation_->SetFocus(selectable); }

void UISystem::SetScriptPointer(int id, const vec2& pixels, bool down) { pointers_->SetScriptPointer(id, pixels, down); }

}  // namespace engine
