#pragma once
// A camera: what part of the world is drawn into which part of the window.
//
// Conventions: the camera looks along its transform's +z with +y up and +x to the right
// (a left-handed view like the rest of the engine). Screen points are pixels from the
// lower left corner of the window, with z the distance in metres in front of the camera
// along its forward axis; viewport points are 0..1 over the camera's rect.
#include <array>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/Bounds.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Six planes (left, right, bottom, top, near, far), normals pointing inwards.
class Frustum {
 public:
  Frustum() = default;
  // The volume a view-projection matrix maps into clip space.
  static Frustum FromViewProjection(const glm::mat4& viewProjection);
  bool Intersects(const Bounds& box) const;
  bool Contains(const vec3& point) const;
  // xyz normal (unit), w distance: inside when dot(n, p) + w >= 0.
  const std::array<vec4, 6>& planes() const { return planes_; }

 private:
  std::array<vec4, 6> planes_{};
  std::array<vec3, 6> absNormals_{};  // of the planes, worked out once for the box tests
};

class RenderTexture;

class Camera final : public Behaviour {
 public:
  float fieldOfView = 60.f;      // degrees, vertical, 1..179
  float nearClipPlane = 0.3f;    // metres, > 0
  float farClipPlane = 1000.f;   // metres, > near
  bool orthographic = false;
  float orthographicSize = 5.f;  // half the view height in metres (orthographic)
  // Per layer: objects of that layer further than this (metres from the camera) are not
  // drawn; 0 means the far plane.
  std::array<float, 32> layerCullDistances{};
  // Distances measured as spheres around the camera (true) or along its forward axis.
  bool layerCullSpherical = false;
  int cullingMask = ~0;  // layers drawn
  float depth = 0.f;     // cameras draw in increasing depth
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
  Rect rect{0.f, 0.f, 1.f, 1.f};  // viewport part of the window (or of the target), 0..1
  // Draw into this texture instead of the window (mini map, car previews); such cameras
  // draw before the window's, so what they draw shows in the same frame.
  std::shared_ptr<RenderTexture> targetTexture;

  void SetLayerCullDistances(const float (&distances)[32]);
  void SetLayerCullDistances(const std::array<float, 32>& distances) { layerCullDistances = distances; }

  // --- size ---
  Rect pixelRect() const;  // the rect in pixels of the window, or of the target texture
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;    // width / height of the pixel rect

  // --- matrices ---
  glm::mat4 worldToCameraMatrix() const;  // view, camera-space +z forward
  glm::mat4 projectionMatrix() const;     // camera space to GL clip space
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
  Frustum frustum() const;

  // --- conversions ---
  vec3 WorldToScreenPoint(const vec3& world) const;
  vec3 ScreenToWorldPoint(const vec3& screen) const;
  vec3 WorldToViewportPoint(const vec3& world) const;
  vec3 ViewportToWorldPoint(const vec3& viewport) const;
  vec3 ScreenToViewportPoint(const vec3& screen) const;
  vec3 ViewportToScreenPoint(const vec3& viewport) const;
  Ray ScreenPointToRay(const vec3& screen) const;
  Ray ScreenPointToRay(const vec2& screen) const { return ScreenPointToRay(vec3(screen, 0.f)); }
  Ray ViewportPointToRay(const vec3& viewport) const;

  // Whether this camera would draw the box of that layer (frustum, mask, layer distance).
  bool WouldDraw(const Bounds& worldBox, int layer) const;

  // --- all cameras ---
  // The first enabled camera tagged "MainCamera" (nullptr when none).
  static Camera* main();
  // Enabled cameras on active objects, in increasing depth.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;

 private:
  void Unregister();
  bool registered_ = false;
};

}  // namespace engine
