/*
 * Turns a camera's settings and transform into matrices, culling tests and point conversions, and
 * keeps the list of enabled cameras. The pixel rect gives the aspect, which shapes the projection,
 * and projection times view gives the frustum planes. World and screen points convert by way of
 * viewport coordinates, with z kept as metres along the forward axis. Nothing is cached, so
 * changed fields count from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/DeviceInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
// Holds plain pointers without owning them, so a camera has to leave the list before its memory
// goes; the destructor sees to that.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> all;
  return all;
}
}  // namespace

Frustum Frustum::FromViewProjection(const glm::mat4& viewProjection) {
  glm::mat4 m = glm::transpose(viewProjection);  // rows as columns
  Frustum fr;
  // A point is inside clip space when -w <= x <= w, and likewise for y and z, so the last row plus
  // or minus another row gives each plane. The near plane as m[3] + m[2] relies on depth running
  // -1..1, which the _NO projections below produce.
  fr.planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (size_t i = 0; i < 6; ++i) {
    vec4& p = fr.planes_[i];
    // Dividing all four parts by the normal's length leaves the plane where it is and turns w into
    // a distance in metres. The floor avoids a division by zero.
    p /= std::max(glm::length(vec3(p)), 1e-12f);
    fr.absNormals_[i] = glm::abs(vec3(p));
  }
  return fr;
}

bool Frustum::Intersects(const Bounds& box) const {
  for (size_t i = 0; i < 6; ++i) {
    const vec4& p = planes_[i];
    float r = glm::dot(absNormals_[i], box.extents);
    if (glm::dot(vec3(p), box.center) + p.w + r < 0.f) return false;
  }
  return true;
}

bool Frustum::Contains(const vec3& point) const {
  for (const vec4& p : planes_) {
    if (glm::dot(vec3(p), point) + p.w < 0.f) return false;
  }
  return true;
}

Camera::~Camera() { Unregister(); }

void Camera::OnEnable() {
  // The flag keeps a repeated enable from listing the camera twice.
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
}
void Camera::OnDisable() { Unregister(); }

void Camera::Unregister() {
  if (!registered_) return;
  auto& all = Registry();
  // Erasing keeps the order of the others, which main() and equal depths in allCameras() depend
  // on.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  registered_ = false;
}

void Camera::SetLayerCullDistances(const float (&d)[32]) { std::copy(d, d + 32, layerCullDistances.begin()); }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(targetTexture ? targetTexture->width() : DeviceInfo::screenWidth());
  float h = static_cast<float>(targetTexture ? targetTexture->height() : DeviceInfo::screenHeight());
  float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  // The edges are clamped, not the width: x = -0.25 with width 0.5 leaves 0..0.25, a quarter of
  // the target.
  float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  return Rect{x0 * w, y0 * h, std::max(x1 - x0, 0.f) * w, std::max(y1 - y0, 0.f) * h};
}
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }
float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0.f ? r.width / r.height : 1.f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The view undoes the transform in reverse: first move the camera to the origin, then turn by
  // the inverse rotation. The transform's scale plays no part.
  glm::mat4 rot = glm::mat4_cast(glm::inverse(t.rotation()));
  return rot * glm::translate(glm::mat4(1.f), -t.position());
}

glm::mat4 Camera::projectionMatrix() const {
  // Keeps near above 0 and far beyond near, so the matrix never divides by zero; 0 and 0 become
  // 0.0001 and 0.0011.
  float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, n, f);
  }
  float fov = Mathf::Clamp(fieldOfView, 1e-2f, 179.f);
  return glm::perspectiveLH_NO(fov * Mathf::Deg2Rad, aspect(), n, f);
}

Frustum Camera::frustum() const { return Frustum::FromViewProjection(viewProjectionMatrix()); }

vec3 Camera::WorldToViewportPoint(const vec3& world) const {
  vec4 view = worldToCameraMatrix() * vec4(world, 1.f);
  vec4 clip = projectionMatrix() * view;
  float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  // Depth comes from view space because clip z is not in metres. Behind a perspective camera z is
  // negative and x and y come out mirrored, so check z before using them.
  return vec3((clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, view.z);
}

vec3 Camera::ViewportToWorldPoint(const vec3& vp) const {
  float nx = vp.x * 2.f - 1.f, ny = vp.y * 2.f - 1.f, z = vp.z;
  vec3 local;
  if (orthographic) {
    local = {nx * orthographicSize * aspect(), ny * orthographicSize, z};
  } else {
    // Uses the same clamp as projectionMatrix(), so both directions agree. At 60 degrees and z =
    // 10 the top edge lies 10 * tan(30) = 5.77 metres above the axis.
    float t = std::tan(Mathf::Clamp(fieldOfView, 1e-2f, 179.f) * Mathf::Deg2Rad * 0.5f);
    local = {nx * z * t * aspect(), ny * z * t, z};
  }
  const Transform& tr = transform();
  return tr.position() + tr.rotation() * local;
}

vec3 Camera::ScreenToViewportPoint(const vec3& s) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0.f, r.height > 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

vec3 Camera::ViewportToScreenPoint(const vec3& v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

vec3 Camera::WorldToScreenPoint(const vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
vec3 Camera::ScreenToWorldPoint(const vec3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const vec3& vp) const {
  // The z passed in is ignored. In perspective the near distance must not be 0, or the point falls
  // on the camera and the ray has no direction.
  vec3 nearPoint = ViewportToWorldPoint(vec3(vp.x, vp.y, nearClipPlane));
  if (orthographic) return Ray(nearPoint, transform().forward());
  return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(const vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::WouldDraw(const Bounds& box, int layer) const {
  if (!LayerMask::Contains(cullingMask, layer)) return false;
  float limit = farClipPlane;
  // A layer distance can only shorten the far plane: 200 against 1000 gives 200, 2000 leaves 1000.
  if (layer >= 0 && layer < 32 && layerCullDistances[layer] > 0.f) limit = std::min(limit, layerCullDistances[layer]);
  const Transform& t = transform();
  vec3 eye = t.position();
  if (layerCullSpherical) {
    // Measured to the nearest point of the box, so a large object stays while any part is in
    // range; squares save the root.
    if (box.SqrDistance(eye) > limit * limit) return false;
  } else {
    vec3 f = t.forward();
    float nearest = glm::dot(box.center - eye, f) - glm::dot(glm::abs(f), box.extents);
    if (nearest > limit) return false;
  }
  return frustum().Intersects(box);
}

Camera* Camera::main() {
  for (Camera* c : Registry()) {
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registry()) {
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  // Cameras drawing into textures first, then by depth.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    // A texture camera of depth 5 still comes before a window camera of depth 0. Equal depths keep
    // the order in which the cameras were enabled.
    if ((a->targetTexture != nullptr) != (b->targetTexture != nullptr)) return a->targetTexture != nullptr;
    return a->depth < b->depth;
  });
  return out;
}


}  // namespace engine
