#pragma once
// Six square RGBA faces for reflections (car paint) and skies. Cube maps are found by name
// in a registry; the engine draws the standard ones on first use:
//   "City", "Seaport", "Mountain"  outdoor skies over a horizon of the scene's colours
//   "Night"                        dark sky with a warm city glow
//   "Garage"                       a lit studio room (the menu stage)
// Games may register their own maps with Register.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/GpuResource.h"

namespace engine {

// Face order as GL numbers them: +x, -x, +y, -y, +z, -z.
enum class CubemapFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

// Colours of a procedural sky: from straight up to the horizon, and the ground below it.
struct SkyGradient {
  vec4 zenith{0.25f, 0.45f, 0.80f, 1.f};
  vec4 horizon{0.75f, 0.85f, 0.95f, 1.f};
  vec4 ground{0.35f, 0.33f, 0.30f, 1.f};
  vec3 sunDirection{0.3f, 0.6f, 0.4f};  // towards the sun, need not be unit
  vec4 sunColor{1.f, 0.95f, 0.8f, 1.f};
  float sunSize = 0.03f;                // 0 = no sun disc; angular radius in radians
  // Simple skyline silhouettes near the horizon (0 = none, 1 = dense city).
  float skyline = 0.f;
  vec4 skylineColor{0.45f, 0.47f, 0.52f, 1.f};
};

class Cubemap {
 public:
  explicit Cubemap(int size, std::string name = "Cubemap");  // size in pixels per face edge

  std::string name;
  int size() const { return size_; }
  std::vector<std::uint8_t>& EditFace(CubemapFace face) { ++version_; return faces_[static_cast<int>(face)]; }
  const std::vector<std::uint8_t>& face(CubemapFace face) const { return faces_[static_cast<int>(face)]; }
  // Colour seen along a world direction (nearest texel), as the GPU would sample it.
  vec4 Sample(const vec3& direction) const;
  // Fills every face from a sky gradient.
  void Paint(const SkyGradient& sky);
  // Fills every face as a bright room with light panels (studio reflections).
  void PaintStudio(const vec4& wall, const vec4& floor, const vec4& panel);
  std::uint64_t version() const { return version_; }

  // --- registry ---
  // The map of that name: registered ones first, then the standard ones; nullptr (and a
  // log line) when there is none.
  static std::shared_ptr<Cubemap> Find(std::string_view name);
  static void Register(std::shared_ptr<Cubemap> cubemap);  // replaces one of the same name
  static bool Exists(std::string_view name);
  static void ClearRegistry();  // tests; standard maps are drawn again on demand

  mutable std::unique_ptr<GpuResource> gpu;

 private:
  int size_;
  std::array<std::vector<std::uint8_t>, 6> faces_;
  std::uint64_t version_ = 1;
};

// A direction to the face and texel coordinates (0..1) it lands on.
void CubemapDirectionToFace(const vec3& direction, CubemapFace& face, float& u, float& v);
// The direction through texel coordinates (0..1) of a face.
vec3 CubemapFaceToDirection(CubemapFace face, float u, float v);

}  // namespace engine
