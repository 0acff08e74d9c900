/*
 * Paints cube maps on the CPU from procedural skies or a studio room, and shares them by name.
 * Painting walks each texel, turns it into a direction with CubemapFaceToDirection and colours
 * that direction; Sample goes the other way through CubemapDirectionToFace. The two mappings must
 * stay exact inverses, or painted pictures would be read back turned or mirrored. Find looks in
 * the registry first and paints a standard map only when the name is not there yet.
 */
#include "engine/render/Cubemap.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Debug.h"

namespace engine {
namespace {
constexpr int kStandardSize = 256;

// The transparent std::less<> lets find and contains take a string_view without building a string.
std::map<std::string, std::shared_ptr<Cubemap>, std::less<>>& Registry() {
  static std::map<std::string, std::shared_ptr<Cubemap>, std::less<>> maps;
  return maps;
}

// Scrambles a number into a repeatable value in 0..1, so a skyline looks the same on every run.
// Unsigned overflow wraps by definition and is part of the mixing.
float Hash(int i) {
  unsigned h = static_cast<unsigned>(i) * 2654435761u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xffff) / 65535.f;
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

// Height above the horizon (as sin of elevation) of the skyline at this azimuth.
float SkylineHeight(const vec3& d, float density) {
  float azimuth = std::atan2(d.x, d.z) / (2.f * Mathf::PI) + 0.5f;  // 0..1
  // Splits the circle into 140 towers about 2.6 degrees wide; straight along +z the azimuth is
  // 0.5, which is bucket 70.
  int bucket = static_cast<int>(azimuth * 140.f);
  float h = Hash(bucket);
  // Density 1 drops only hashes above 0.95, while 0.35 drops those above 0.495, about half the
  // towers.
  if (h > 0.25f + 0.7f * density) return 0.f;  // gaps between towers
  return density * (0.015f + 0.11f * h * h);
}

vec4 SkyColor(const SkyGradient& sky, const vec3& d) {
  float y = d.y;
  // Tested before the sun, so towers hide it. The strip from -0.01 up to the horizon passes even
  // in gaps, where the height is 0, and joins the towers at their feet.
  if (sky.skyline > 0.f && y >= -0.01f && y < SkylineHeight(d, sky.skyline)) {
    // Adding 4 keeps the angle positive, so truncation gives even columns. They are 1/300 radian
    // wide, about 13 to a tower, and vary the brightness between 0.85 and 1.15.
    float shade = 0.85f + 0.3f * Hash(static_cast<int>((std::atan2(d.x, d.z) + 4.f) * 300.f));
    return vec4(vec3(sky.skylineColor) * shade, 1.f);
  }
  vec4 c;
  if (y >= 0.f) {
    // The power makes the horizon colour fade quickly: at y = 0.1 a quarter of the zenith colour
    // is already mixed in.
    c = glm::mix(sky.horizon, sky.zenith, std::pow(y, 0.6f));
  } else {
    // The ground colour is reached in full at y = -1/6.
    c = glm::mix(sky.horizon, sky.ground, Mathf::Clamp01(-y * 6.f));
  }
  if (sky.sunSize > 0.f) {
    vec3 s = Vector3::Normalize(sky.sunDirection);
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    float angle = std::acos(Mathf::Clamp(glm::dot(d, s), -1.f, 1.f));
    float glow = std::exp(-angle * 6.f) * 0.35f;
    // The sum may exceed 1; ToByte clamps it when the texel is stored.
    c += sky.sunColor * glow;
    if (angle < sky.sunSize) c = sky.sunColor;
  }
  c.w = 1.f;
  return c;
}

// Returns nullptr for an unknown name. The names here must match the list in Exists, which answers
// without painting.
std::shared_ptr<Cubemap> MakeStandard(std::string_view name) {
  auto map = std::make_shared<Cubemap>(kStandardSize, std::string(name));
  SkyGradient sky;
  if (name == "City") {
    sky.skyline = 1.f;
  } else if (name == "Seaport") {
    sky.horizon = {0.78f, 0.88f, 0.96f, 1.f};
    sky.ground = {0.12f, 0.32f, 0.45f, 1.f};
    sky.skyline = 0.35f;
    sky.skylineColor = {0.52f, 0.55f, 0.60f, 1.f};
  } else if (name == "Mountain") {
    sky.zenith = {0.20f, 0.42f, 0.82f, 1.f};
    sky.ground = {0.25f, 0.35f, 0.20f, 1.f};
    sky.skyline = 0.9f;
    sky.skylineColor = {0.36f, 0.45f, 0.36f, 1.f};
  } else if (name == "Night") {
    sky.zenith = {0.02f, 0.03f, 0.08f, 1.f};
    sky.horizon = {0.22f, 0.16f, 0.14f, 1.f};
    sky.ground = {0.05f, 0.05f, 0.06f, 1.f};
    sky.sunDirection = {-0.4f, 0.5f, -0.3f};
    sky.sunColor = {0.85f, 0.87f, 0.95f, 1.f};
    sky.sunSize = 0.02f;
    sky.skyline = 1.f;
    sky.skylineColor = {0.06f, 0.06f, 0.08f, 1.f};
  } else if (name == "Garage") {
    map->PaintStudio({0.55f, 0.57f, 0.60f, 1.f}, {0.18f, 0.18f, 0.20f, 1.f}, {1.f, 1.f, 0.97f, 1.f});
    return map;
  } else {
    return nullptr;
  }
  map->Paint(sky);
  return map;
}
}  // namespace

void CubemapDirectionToFace(const vec3& d, CubemapFace& face, float& u, float& v) {
  vec3 a = glm::abs(d);
  float sc, tc, ma;
  // The largest component picks the face, and ties go to x, then y. For (1, 0.5, 0) that is +x
  // with sc = 0 and tc = -0.5, so u = 0.5 and v = 0.25.
  if (a.x >= a.y && a.x >= a.z) {
    ma = a.x;
    face = d.x > 0 ? CubemapFace::PositiveX : CubemapFace::NegativeX;
    sc = d.x > 0 ? -d.z : d.z;
    tc = -d.y;
  } else if (a.y >= a.z) {
    ma = a.y;
    face = d.y > 0 ? CubemapFace::PositiveY : CubemapFace::NegativeY;
    sc = d.x;
    tc = d.y > 0 ? d.z : -d.z;
  } else {
    ma = a.z;
    face = d.z > 0 ? CubemapFace::PositiveZ : CubemapFace::NegativeZ;
    sc = d.z > 0 ? d.x : -d.x;
    tc = -d.y;
  }
  // Only a zero vector gets here with 0; it lands in the middle of the -x face instead of dividing
  // by zero.
  if (ma <= 0.f) ma = 1.f;
  u = (sc / ma + 1.f) * 0.5f;
  v = (tc / ma + 1.f) * 0.5f;
}

vec3 CubemapFaceToDirection(CubemapFace face, float u, float v) {
  // Back from +x with u = 0.5 and v = 0.25: sc = 0 and tc = -0.5 give (1, 0.5, 0) before
  // normalising.
  float sc = u * 2.f - 1.f, tc = v * 2.f - 1.f;
  vec3 d;
  switch (face) {
    case CubemapFace::PositiveX: d = {1.f, -tc, -sc}; break;
    case CubemapFace::NegativeX: d = {-1.f, -tc, sc}; break;
    case CubemapFace::PositiveY: d = {sc, 1.f, tc}; break;
    case CubemapFace::NegativeY: d = {sc, -1.f, -tc}; break;
    case CubemapFace::PositiveZ: d = {sc, -tc, 1.f}; break;
    case CubemapFace::NegativeZ: d = {-sc, -tc, -1.f}; break;
  }
  return Vector3::Normalize(d);
}

Cubemap::Cubemap(int size, std::string n) : name(std::move(n)), size_(std::max(size, 1)) {
  // A new map is opaque white until it is painted or edited.
  for (auto& f : faces_) f.assign(static_cast<size_t>(size_) * size_ * 4, 255);
}

vec4 Cubemap::Sample(const vec3& direction) const {
  CubemapFace face;
  float u, v;
  CubemapDirectionToFace(Vector3::Normalize(direction), face, u, v);
  // A coordinate of exactly 1 would give the index size_, one past the last texel, hence the
  // clamp.
  int x = std::clamp(static_cast<int>(u * size_), 0, size_ - 1), y = std::clamp(static_cast<int>(v * size_), 0, size_ - 1);
  const auto* p = &faces_[static_cast<int>(face)][(static_cast<size_t>(y) * size_ + x) * 4];
  return vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

void Cubemap::Paint(const SkyGradient& sky) {
  for (int f = 0; f < 6; ++f) {
    auto& data = faces_[f];
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        // The half texel aims at the texel's centre, so Sample along this direction finds the same
        // texel.
        vec3 d = CubemapFaceToDirection(static_cast<CubemapFace>(f), (x + 0.5f) / size_, (y + 0.5f) / size_);
        vec4 c = SkyColor(sky, d);
        auto* p = &data[(static_cast<size_t>(y) * size_ + x) * 4];
        p[0] = ToByte(c.x);
        p[1] = ToByte(c.y);
        p[2] = ToByte(c.z);
        p[3] = 255;
      }
    }
  }
  // Raised once after all faces are filled, so a holder of an older version number can tell the
  // pixels changed.
  ++version_;
}

void Cubemap::PaintStudio(const vec4& wall, const vec4& floor, const vec4& panel) {
  for (int f = 0; f < 6; ++f) {
    auto& data = faces_[f];
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        vec3 d = CubemapFaceToDirection(static_cast<CubemapFace>(f), (x + 0.5f) / size_, (y + 0.5f) / size_);
        // The walls darken below eye level, down to 0.82 of their colour at y = -0.2, where the
        // floor begins.
        vec4 c = d.y < -0.2f ? floor : glm::mix(wall, wall * 0.7f, Mathf::Clamp01(-d.y * 3.f));
        // Long light panels on the ceiling and soft boxes on the walls.
        if (d.y > 0.55f && std::fmod(std::fabs(d.x / d.y) * 3.f, 1.f) < 0.35f) c = panel;
        float az = std::atan2(d.x, d.z);
        // Soft boxes fill the band y = 0.03..0.27, about one every quarter turn and 0.3 radians
        // wide. Adding 7 keeps the angle positive, since fmod of a negative value would be
        // negative and always pass.
        if (std::fabs(d.y - 0.15f) < 0.12f && std::fmod(az + 7.f, 1.5708f) < 0.3f) c = panel * 0.9f;
        auto* p = &data[(static_cast<size_t>(y) * size_ + x) * 4];
        p[0] = ToByte(c.x);
        p[1] = ToByte(c.y);
        p[2] = ToByte(c.z);
        p[3] = 255;
      }
    }
  }
  ++version_;
}

std::shared_ptr<Cubemap> Cubemap::Find(std::string_view name) {
  auto& reg = Registry();
  if (auto it = reg.find(name); it != reg.end()) return it->second;
  if (auto made = MakeStandard(name)) {
    // Stored so that later calls share this map. A failed name is not stored and logs again each
    // time.
    reg.emplace(std::string(name), made);
    return made;
  }
  Debug::LogWarning("Cubemap: no cube map named \"" + std::string(name) + "\"");
  return nullptr;
}

void Cubemap::Register(std::shared_ptr<Cubemap> cubemap) {
  if (!cubemap) {
    Debug::LogWarning("Cubemap: Register with no map ignored");
    return;
  }
  // The key is the name at this moment; renaming the map later does not move its entry. Holders of
  // a replaced map keep it alive through their own pointers.
  Registry().insert_or_assign(cubemap->name, cubemap);
}

bool Cubemap::Exists(std::string_view name) {
  return Registry().contains(name) || name == "City" || name == "Seaport" || name == "Mountain" ||
         name == "Night" || name == "Garage";
}

void Cubemap::ClearRegistry() { Registry().clear(); }

}  // namespace engine
