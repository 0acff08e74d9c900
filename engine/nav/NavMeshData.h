#pragma once
// One built navigation mesh (Recast build, Detour queries). Built from walkable triangles
// (road surfaces) in world space; each triangle carries an area number 0..15 that routes
// can include or exclude through an area mask (bit n = area n).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

struct NavMeshGeometry {
  std::vector<vec3> vertices;             // world positions, metres
  std::vector<int> triangles;             // three vertex indices per triangle
  std::vector<unsigned char> areas;       // per triangle, 0..15; empty = all area 0

  void AddQuad(const vec3& a, const vec3& b, const vec3& c, const vec3& d, unsigned char area = 0);
  void AddTriangle(const vec3& a, const vec3& b, const vec3& c, unsigned char area = 0);
  int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

struct NavMeshBuildResult {
  bool ok = false;
  std::string error;       // why the build failed
  int polygons = 0;
  double seconds = 0.0;    // wall-clock build time
};

struct NavMeshHit {
  vec3 position{0.f};
  float distance = 0.f;
  int area = 0;
  bool hit = false;
};

class NavMeshData {
 public:
  NavMeshData();
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  NavMeshBuildResult Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
  // The Detour tile as bytes and back.
  std::vector<std::uint8_t> Serialize() const;
  bool Deserialize(const std::vector<std::uint8_t>& bytes);

  bool valid() const { return query_ != nullptr; }
  int polygonCount() const;
  // Route from start to end over the areas in areaMask; false when none exists.
  bool CalculatePath(const vec3& from, const vec3& to, int areaMask, NavMeshPath& path) const;
  // The nearest mesh point within maxDistance (metres) of position.
  bool SamplePosition(const vec3& position, NavMeshHit& hit, float maxDistance, int areaMask) const;

  // How far from a query point (horizontally, vertically; metres) the mesh is searched.
  vec3 queryExtents{4.f, 6.f, 4.f};

 private:
  bool Attach(unsigned char* tileData, int tileSize);
  // The polygon under pos (hint first, then a search); false when none is near enough.
  bool Snap(const vec3& pos, std::uint32_t hint, const void* filter, std::uint32_t& ref, float* onMesh) const;
  void Release();
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::vector<std::uint8_t> tileBytes_;
};

}  // namespace engine
