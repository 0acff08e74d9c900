/*
 * Takes the panel out of its parent, evens out its scale, puts it back and then widens its clip
 * window. The listed children are detached first and reattached last, so neither the new scale nor
 * the move reaches them.
 */
#include "ui/SubPanelPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRoot.h"

namespace {
engine::vec2 ScreenUnits(const engine::Component& c) {
  const engine::UIRoot* root = engine::UIRoot::Of(c);
  return root ? root->size() : engine::vec2(engine::UIRoot::kReferenceWidth, engine::UIRoot::kReferenceHeight);
}
}  // namespace

void SubPanelPosition::Start() {
  const engine::vec2 screen = ScreenUnits(*this);
  engine::Transform& self = transform();
  parent = self.parent();
  self.SetParent(nullptr, true);  // its scale is now the world scale
  PanelScript = GetComponent<engine::Panel>();
  std::vector<engine::Transform*> kept;
  for (const auto& child : childs) {
    // An object that is not a direct child is left alone, as reattaching it would change its
    // parent.
    if (engine::Transform* c = child.get(); c && c->parent() == &self) {
      c->SetParent(nullptr, true);
      kept.push_back(c);
    }
  }
  const bool horizontal = screenDirection == ScreenDirection::Horizontal;
  const float across = size > 0.f ? size : 1.f;
  // Example: a vertical list with size 400 on a screen 800 units wide gets rateX 2, so a clip
  // width of 300 becomes 600.
  rateX = horizontal ? 1.f : screen.x / across;
  rateY = horizontal ? screen.y / across : 1.f;
  ScaleSize = horizontal ? self.localScale().x : self.localScale().y;
  self.SetLocalScale(engine::vec3(ScaleSize));
  self.SetParent(parent.get(), true);
  if (engine::Panel* panel = PanelScript.get()) {
    const engine::vec4 r = panel->baseClipRegion;
    panel->SetClipRegion(engine::vec4(r.x, r.y, r.z * rateX, r.w * rateY));
  }
  for (engine::Transform* c : kept) c->SetParent(&self, true);
}
