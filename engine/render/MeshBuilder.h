#pragma once
// Builds meshes from simple shapes, for buildings, roads, props and car bodies made by code.
// Every function appends to the builder's current streams; Build() makes the Mesh.
// Units are metres; shapes are centred as each function says. Faces are flat shaded
// (vertices are not shared between faces) unless said otherwise, and wound clockwise seen
// from outside (the engine's front face, left-handed like the rest of the engine).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
 public:
  MeshBuilder() = default;

  // Colour given to the vertices of the shapes added next (RGBA 0..1).
  MeshBuilder& SetColor(const vec4& color) { color_ = color; return *this; }
  // Submesh that the shapes added next go into (one per material).
  MeshBuilder& SetSubmesh(int submesh);
  // Transform applied to the shapes added next (identity by default).
  MeshBuilder& SetTransform(const glm::mat4& m) { transform_ = m; return *this; }
  MeshBuilder& ResetTransform() { transform_ = glm::mat4(1.f); return *this; }

  // A box with the given full size centred on center; uv per face 0..1 (or scaled by
  // uvPerMetre when > 0, for tiling).
  MeshBuilder& AddBox(const vec3& center, const vec3& size, float uvPerMetre = 0.f);
  // A quad from four corners in order (clockwise seen from the front).
  MeshBuilder& AddQuad(const vec3& a, const vec3& b, const vec3& c, const vec3& d,
                       const vec2& uvMin = {0, 0}, const vec2& uvMax = {1, 1});
  // A single triangle (clockwise seen from the front).
  MeshBuilder& AddTriangle(const vec3& a, const vec3& b, const vec3& c);
  // A flat horizontal rectangle (normal up) of width (x) and length (z) at center.
  MeshBuilder& AddPlane(const vec3& center, float width, float length, float uvPerMetre = 0.f);
  // A cylinder along the local x axis (a wheel or axle): radius, width, segments >= 3,
  // capped at both ends. Smooth sides, flat caps.
  MeshBuilder& AddCylinderX(const vec3& center, float radius, float width, int segments = 16);
  // A cylinder along y (poles, tree trunks, lamp posts).
  MeshBuilder& AddCylinderY(const vec3& center, float radius, float height, int segments = 12);
  // A cone along y from base centre up to the apex (tree tops, traffic cones).
  MeshBuilder& AddConeY(const vec3& baseCenter, float radius, float height, int segments = 12);
  // A sphere (smooth), rings >= 2, segments >= 3.
  MeshBuilder& AddSphere(const vec3& center, float radius, int rings = 8, int segments = 12);
  // A closed polygon in the y-z plane (side profile, y up, z forward) extruded along x
  // from -width/2 to +width/2 around centerX: car bodies, ramps, kerbs. The profile is
  // given in order around its outline (either direction); it must be convex or star-shaped
  // around its centroid for the caps to fill correctly.
  MeshBuilder& AddExtrudedProfileX(const std::vector<vec2>& profileYZ, float width, float centerX = 0.f);
  // A polygon in the x-z plane extruded upwards from y0 to y1 (a building footprint,
  // a pavement island). Convex or star-shaped around its centroid.
  MeshBuilder& AddExtrudedFootprintY(const std::vector<vec2>& footprintXZ, float y0, float y1,
                                     float uvPerMetre = 0.f);
  // A strip of quads along a polyline on the ground (roads, lane marks): for every point
  // its left and right edge; normal up.
  MeshBuilder& AddRibbon(const std::vector<vec3>& left, const std::vector<vec3>& right, float uvPerMetre = 0.f);
  // Appends all submeshes of another mesh (uv, colours and normals kept; missing colours
  // take the current colour).
  MeshBuilder& AddMesh(const Mesh& mesh, const glm::mat4& transform);

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  // The finished mesh (normals and bounds set).
  std::shared_ptr<Mesh> Build(std::string name = "Mesh") const;
  void Clear();

  // Merges meshes with their transforms into one mesh with the given number of submeshes
  // (submesh i of every input goes to submesh i).
  static std::shared_ptr<Mesh> Merge(const std::vector<std::pair<const Mesh*, glm::mat4>>& parts,
                                     std::string name = "Merged");

 private:
  std::uint32_t AddVertex(const vec3& p, const vec3& n, const vec2& uv);
  void AddIndices(std::initializer_list<std::uint32_t> indices);
  void AddCappedPolygon(const std::vector<vec3>& ring, const vec3& normal);

  std::vector<vec3> vertices_;
  std::vector<vec3> normals_;
  std::vector<vec2> uv_;
  std::vector<vec4> colors_;
  std::vector<std::vector<std::uint32_t>> submeshes_{1};
  int submesh_ = 0;
  vec4 color_{1.f};
  glm::mat4 transform_{1.f};
};

}  // namespace engine
