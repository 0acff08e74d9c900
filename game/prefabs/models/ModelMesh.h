#pragma once
// Gathers the triangles of a car model by code: vertices with their own normals (so lofted
// panels shade smoothly while creases stay sharp), uv, colour and one index list per
// submesh (material). Faces wind clockwise seen from outside, like every engine mesh:
// for a triangle (a, b, c) the outward normal is cross(b - a, c - a).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/Mesh.h"

class ModelMesh {
 public:
  // A grid of points: rows[i][j], i along the surface's length, j across it.
  using Grid = std::vector<std::vector<engine::vec3>>;
  // How the grid cell between rows i, i+1 and columns j, j+1 is drawn: its submesh (-1
  // skips it) and vertex colour. Cells of different looks get their own vertices.
  struct CellLook {
    int submesh = 0;
    engine::vec4 color{1.f};
  };
  using CellLookFn = CellLook (*)(int i, int j, const void* context);

  ModelMesh& SetSubmesh(int submesh);
  ModelMesh& SetColor(const engine::vec4& color) { color_ = color; return *this; }
  ModelMesh& SetTransform(const glm::mat4& m) { transform_ = m; return *this; }
  ModelMesh& ResetTransform() { transform_ = glm::mat4(1.f); return *this; }
  // uv of the next vertices when the shape has none of its own (trim and glass take a
  // corner of the paint's livery that is plain).
  ModelMesh& SetUV(const engine::vec2& uv) { uv_ = uv; return *this; }

  std::uint32_t AddVertex(const engine::vec3& p, const engine::vec3& n, const engine::vec2& uv);
  std::uint32_t AddVertex(const engine::vec3& p, const engine::vec3& n) { return AddVertex(p, n, uv_); }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // A flat triangle or quad with its own normal, corners clockwise seen from the front.
  void AddFlatTriangle(const engine::vec3& a, const engine::vec3& b, const engine::vec3& c);
  void AddFlatQuad(const engine::vec3& a, const engine::vec3& b, const engine::vec3& c, const engine::vec3& d);
  // A fan over a planar polygon (convex or star-shaped around its centroid), facing along
  // `normal` whatever order the points come in.
  void AddFlatPolygon(const std::vector<engine::vec3>& ring, const engine::vec3& normal);
  // The same fanned from a given centre (for outlines star-shaped round another point).
  void AddFlatPolygon(const std::vector<engine::vec3>& ring, const engine::vec3& normal, const engine::vec3& centre);

  // A box with its four edges along x rounded (radius m, clamped to the box), flat ends:
  // bumpers, mirrors, wings, roof bars.
  void AddRoundedBox(const engine::vec3& center, const engine::vec3& size, float radius, int cornerSegments = 2);
  // A flat disc facing along normal (round lamps, lenses).
  void AddDisc(const engine::vec3& center, const engine::vec3& normal, float radius, int segments = 12);

  // A smooth surface through the grid, normals averaged over the cells round each point.
  // The cell (i, j), (i+1, j), (i+1, j+1), (i, j+1) faces along cross(row step, column
  // step): rows running forward and columns climbing the car's left side face outwards.
  // Without a look function every cell takes the current submesh and colour.
  void AddSmoothGrid(const Grid& rows, CellLookFn look = nullptr, const void* context = nullptr);
  // Every cell of the grid as its own flat quad (hard-edged parts).
  void AddFacetedGrid(const Grid& rows);
  // While set, every vertex takes the uv of a projection from above: u across the car
  // (0 left, 1 right), v along it (0 tail, 1 nose), as the paint's liveries are drawn.
  void SetPlanarUV(float width, float length) { planarWidth_ = width; planarLength_ = length; }
  void ClearPlanarUV() { planarWidth_ = planarLength_ = 0.f; }

  // Appends a mesh built elsewhere into the current submesh with the current transform
  // and colour (its own colours are multiplied in).
  void Append(const engine::Mesh& mesh);

  int triangleCount() const;
  std::shared_ptr<engine::Mesh> Build(const std::string& name) const;

 private:
  std::vector<engine::vec3> vertices_, normals_;
  std::vector<engine::vec2> uvs_;
  std::vector<engine::vec4> colors_;
  std::vector<std::vector<std::uint32_t>> submeshes_{1};
  int submesh_ = 0;
  engine::vec4 color_{1.f};
  engine::vec2 uv_{0.05f, 0.05f};
  glm::mat4 transform_{1.f};
  float planarWidth_ = 0.f, planarLength_ = 0.f;
};
