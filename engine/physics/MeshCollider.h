#pragma once
// A triangle-mesh collider from vertex and index arrays (object space, metres). Non-convex
// meshes are for static scenery (a mesh on a moving body is treated as convex). With
// `convex` set the collider uses the convex hull of the vertices, which suits small dynamic
// props.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  // Indices come in threes; an index outside the vertex array drops that triangle (logged).
  void SetMesh(std::vector<vec3> vertices, std::vector<std::uint32_t> indices);
  const std::vector<vec3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  Bounds bounds() const override;
  std::unique_ptr<ColliderShape> CreateShape(const vec3& scale) const override;

 private:
  std::vector<vec3> vertices_;
  std::vector<std::uint32_t> indices_;
  bool convex_ = false;
};

}  // namespace engine
