/*
 * Computes a panel's clip rectangle in its own units and, through the root, in window pixels, and
 * keeps its alpha within 0 to 1.
 */
#include "engine/ui/Panel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace engine {

void Panel::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

Rect Panel::clipRect() const {
  const vec2 centre = vec2(baseClipRegion.x, baseClipRegion.y) + clipOffset;
  return Rect{centre.x - baseClipRegion.z * 0.5f, centre.y - baseClipRegion.w * 0.5f, baseClipRegion.z, baseClipRegion.w};
}

Rect Panel::screenClipRect() const {
  const UIRoot* root = UIRoot::Of(*this);
  if (!root) return Rect{};
  const Rect r = clipRect();
  const vec2 corners[] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  vec2 lo(1e30f), hi(-1e30f);
  // All four corners are needed: on a turned panel each extreme can come from a different one.
  for (const vec2& c : corners) {
    const vec2 p = root->LocalToScreen(transform(), c);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
