#pragma once
// A triangle-mesh collider from vertex and index arrays (object space, metres). Non-convex
// meshes are for static scenery; a mesh on a Rigidbody always collides as the convex hull of
// its vertices (Bullet cannot move triangle soups). With `convex` set a static mesh uses the
// hull too, which suits small props.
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
  // The convex hull, whatever `convex` says (for meshes on moving bodies).
  std::unique_ptr<ColliderShape> CreateConvexShape(const vec3& scale) const;

 private:
  std::vector<vec3> vertices_;
  std::vector<std::uint32_t> indices_;
  bool convex_ = false;
};

}  // namespace engine
