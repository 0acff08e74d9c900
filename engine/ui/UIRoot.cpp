/*
 * Converts between window pixels and interface units and keeps the list of enabled interface
 * roots. The conversions all derive from screenPixels and pixelsPerUnit, which read the window
 * afresh on each call; only the world-to-screen matrix is cached. RefreshScale records the window
 * state and raises a stamp that the cache checks.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Holds plain pointers and owns nothing, so a root has to leave the list before it dies; OnDisable
// and the destructor both see to that.
std::vector<UIRoot*>& Registry() {
  static std::vector<UIRoot*> all;
  return all;
}
}  // namespace

UIRoot::~UIRoot() { Unregister(); }

void UIRoot::OnEnable() {
  if (registered_) return;
  Registry().push_back(this);
  registered_ = true;
}

void UIRoot::OnDisable() { Unregister(); }

void UIRoot::Unregister() {
  if (!registered_) return;
  std::erase(Registry(), this);
  registered_ = false;
}

// At least one pixel each way, so a window reported as 0 x 0 causes no division by zero in the
// methods below.
vec2 UIRoot::screenPixels() const {
  return vec2(static_cast<float>(std::max(DeviceInfo::screenWidth(), 1)),
              static_cast<float>(std::max(DeviceInfo::screenHeight(), 1)));
}

float UIRoot::aspect() const {
  const vec2 px = screenPixels();
  return px.x / px.y;
}

float UIRoot::pixelsPerUnit() const {
  const vec2 px = screenPixels();
  // At 1280 x 1024 this picks min(1.6, 2.13) = 1.6, giving 800 x 640 units.
  if (scaling == Scaling::FitInside) return std::min(px.x / kReferenceWidth, px.y / kReferenceHeight);
  return px.y / kReferenceHeight;
}

vec2 UIRoot::size() const { return screenPixels() / pixelsPerUnit(); }

Rect UIRoot::screenRect() const {
  const vec2 s = size();
  return Rect{-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

vec2 UIRoot::ScreenToUi(const vec2& pixels) const { return pixels / pixelsPerUnit() - size() * 0.5f; }

vec2 UIRoot::UiToScreen(const vec2& units) const { return (units + size() * 0.5f) * pixelsPerUnit(); }

const glm::mat4& UIRoot::screenFromWorld() const {
  // A window change between frames shows in the pixels before the next RefreshScale.
  const vec2 px = screenPixels();
  if (matrixPose_ == transform().version() && matrixScale_ == scaleStamp_ && px == lastPixels_ && scaling == lastScaling_) {
    return screenFromWorld_;
  }
  const float ppu = pixelsPerUnit();
  const vec2 half = size() * 0.5f;
  glm::mat4 screen(1.f);
  screen[0][0] = ppu;
  screen[1][1] = ppu;
  // Moves the origin from the centre to the lower left corner, by (640, 360) at 1280 x 720.
  screen[3] = vec4(half * ppu, 0.f, 1.f);
  screenFromWorld_ = screen * transform().worldToLocalMatrix();
  matrixPose_ = transform().version();
  matrixScale_ = scaleStamp_;
  return screenFromWorld_;
}

vec2 UIRoot::LocalToUi(const Transform& t, const vec2& local) const {
  const vec3 world = t.TransformPoint(vec3(local, 0.f));
  return vec2(transform().InverseTransformPoint(world));
}

UIRoot* UIRoot::Of(const Component& c) { return c.GetComponentInParent<UIRoot>(); }

std::vector<UIRoot*> UIRoot::All() {
  std::vector<UIRoot*> out;
  for (UIRoot* r : Registry()) {
    if (r->isActiveAndEnabled()) out.push_back(r);
  }
  // Stable, so roots of equal order stay in the order they were enabled.
  std::stable_sort(out.begin(), out.end(), [](const UIRoot* a, const UIRoot* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void UIRoot::RefreshScale() {
  const vec2 px = screenPixels();
  // The stored size starts at zero and real sizes are at least 1, so the first call always raises
  // the stamp.
  if (px == lastPixels_ && scaling == lastScaling_) return;
  lastPixels_ = px;
  lastScaling_ = scaling;
  ++scaleStamp_;
}

}  // namespace engine
