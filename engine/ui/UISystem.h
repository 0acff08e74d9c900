#pragma once
// The interface's frame (an EngineSystem; add it with UISystem::Ensure()):
//
//   BeginFrame    anchors placed, the draw order of every root gathered, then the frame's
//                 input: pointers (mouse, each finger, script pointers) are hit-tested by
//                 depth and their press, click, hover, drag and wheel events delivered;
//                 arrows / D-pad move the focus, Enter / A operates it, Escape / B raises
//                 onBack. All before any behaviour's Update.
//   AfterUpdates  anchors and draw order again (screens opened in Update show at once),
//                 each widget's vertices brought up to date (only those that changed), one
//                 mesh per panel rebuilt only when one of its widgets changed, and the
//                 batches handed to the renderer, which draws them after the 3D scene and
//                 before the statistics overlay.
//
// Batches: a panel's widgets share one draw call as long as they draw from the sprite
// atlas or the glyph atlas (sprites and text mix freely); a texture widget or a different
// clip starts another. A full screen of widgets costs a handful of draw calls.
//
// Without a renderer (headless) the tree, anchors, hit testing and events all work; only
// the vertices are not built. The sprite atlas then reads sprite sizes without drawing.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/render/Canvas.h"

namespace engine {

class GameObject;
class Panel;
class PointerInput;
class KeyNavigation;
class Selectable;
class Transform;
class UIRoot;
class Widget;

class UISystem final : public EngineSystem {
 public:
  static constexpr float kDragThreshold = 8.f;  // units a pointer moves before a scroll view takes the drag

  UISystem();
  ~UISystem() override;
  // The UI system added to the App (nullptr when none).
  static UISystem* Instance();
  // The App's UI system, added (after an InputSystem, and with its script commands) when
  // there is none yet.
  static UISystem& Ensure();

  void BeginFrame() override;
  void AfterUpdates() override;

  // --- hit testing (window pixels) ---
  // The topmost widget that stops touches there (nullptr: none).
  Widget* WidgetAt(const vec2& pixels) const;
  // The object a press there goes to: the first object from the widget upwards with a
  // press or click handler (nullptr: none).
  GameObject* PressTargetAt(const vec2& pixels) const;
  static GameObject* PressTargetOf(const Widget& widget);
  // Why a touch at the widget's centre would not reach it, in a line ("" when it would):
  // hidden, disabled, outside the screen or its panel, or covered by another widget.
  std::string WhyNotTouchable(const Widget& widget) const;
  // Whether the point lies inside the clip regions of the panels that drew the widget.
  bool InsideClip(const Widget& widget, const vec2& pixels) const;
  // Places anchors and gathers the draw order now (between frames: scripts, tests).
  void Refresh();
  // "UIRoot/UIMain/btnStart": the names from the root object down.
  static std::string PathOf(const GameObject& object);

  // --- focus (keyboard and gamepad) ---
  Selectable* focused() const;
  void SetFocus(Selectable* selectable);
  // Escape or the gamepad's B went down (the back key).
  Event<> onBack;

  // --- script pointers (ids 1000 and up): down at a point until lifted ---
  void SetScriptPointer(int id, const vec2& pixels, bool down);

  // --- what the last frame cost ---
  struct Stats {
    int widgets = 0;         // drawn
    int refreshedWidgets = 0;  // whose vertices were rebuilt
    int rebuiltMeshes = 0;   // panel meshes filled again
    int batches = 0;         // draw calls
    double inputMs = 0.0;    // BeginFrame's time: layout, draw order, input
    double cpuMs = 0.0;      // AfterUpdates' time: layout, vertices, batches
  };
  const Stats& lastStats() const { return stats_; }
  const std::vector<CanvasBatch>& batches() const { return batches_; }

  // Every widget drawn by a group, with the alpha above it (a panel or the root's own).
  struct Group {
    UIRoot* root = nullptr;
    Panel* panel = nullptr;  // nullptr: widgets outside any panel
    int depth = 0;
    int order = 0;           // in tree order
    float alpha = 1.f;
    bool clipped = false;
    Rect clip;               // window pixels (the intersection with outer panels)
    vec2 softness{0.f};      // window pixels
    std::vector<std::pair<Widget*, float>> widgets;  // drawing order, with inherited alpha
  };
  const std::vector<Group>& groups() const { return groups_; }

 private:
  void PrepareRoots();
  void LayoutAnchors();
  void CollectGroups();
  void Walk(Transform& t, size_t group, float alpha);
  size_t AddGroup(Panel& panel, size_t outer, float alpha);
  void BuildBatches();
  bool RefreshGroup(Group& g);
  void FillMesh(Group& g, CanvasMesh& mesh, std::vector<CanvasBatch>& out);
  void LoadAtlases();

  // What the last layout of the hidden widgets saw: the widget and parent change counts and
  // each root's screen.
  struct LayoutStamp {
    unsigned widgets = ~0u, parents = ~0u;
    std::vector<Rect> screens;
  };
  bool HiddenLayoutCurrent() const;
  LayoutStamp hiddenLaidOut_;

  std::vector<Group> groups_;
  std::vector<CanvasBatch> batches_;
  struct MeshCache;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<PointerInput> pointers_;
  std::unique_ptr<KeyNavigation> navigation_;
  std::uint64_t glyphEpoch_ = 0, spriteEpoch_ = 0;
  Stats stats_;
  double inputMs_ = 0.0;
};

}  // namespace engine
