/*
 * Turns vertex and index arrays into a Bullet collision shape. SetMesh filters the triangles, so
 * CreateShape can use the stored indices without range checks. Both setters mark the shape dirty,
 * and CreateShape picks between a triangle tree and a hull.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<vec3> vertices, std::vector<std::uint32_t> indices) {
  // Trimmed first so the loop below can read i + 1 and i + 2: 8 indices become 6.
  if (indices.size() % 3 != 0) {
    Debug::LogWarning("MeshCollider: " + std::to_string(indices.size()) + " indices on " + name() +
                      " are not whole triangles; dropping the last " + std::to_string(indices.size() % 3));
    indices.resize(indices.size() - indices.size() % 3);
  }
  std::vector<std::uint32_t> kept;
  kept.reserve(indices.size());
  size_t dropped = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
      ++dropped;
      continue;
    }
    kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  if (dropped > 0) {
    Debug::LogWarning("MeshCollider: " + std::to_string(dropped) + " triangles on " + name() +
                      " index past the " + std::to_string(vertices.size()) + " vertices; dropped");
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(kept);
  MarkShapeDirty();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  MarkShapeDirty();
}

Bounds MeshCollider::bounds() const {
  // Without vertices the result is a zero-size box at the object's position.
  if (vertices_.empty()) return Bounds{transform().position(), vec3(0.f)};
  vec3 lo = vertices_[0], hi = vertices_[0];
  // Vertices that no triangle uses count as well; the hull includes them too.
  for (const vec3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return LocalBoxToWorld((lo + hi) * 0.5f, (hi - lo) * 0.5f);
}

std::unique_ptr<ColliderShape> MeshCollider::CreateShape(const vec3& scale) const {
  if (vertices_.empty()) return nullptr;
  // Vertices without triangles still collide, as their hull.
  if (convex_ || indices_.empty()) return CreateConvexShape(scale);
  auto out = std::make_unique<ColliderShape>();
  out->vertices.reserve(vertices_.size() * 3);
  // The scale is baked into the copied vertices, so another scale needs another shape. The tight
  // packing matches the stride of three btScalars given below.
  for (const vec3& v : vertices_) out->vertices.insert(out->vertices.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
  out->indices.assign(indices_.begin(), indices_.end());
  out->mesh = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(out->indices.size() / 3), out->indices.data(), 3 * static_cast<int>(sizeof(int)),
      static_cast<int>(vertices_.size()), out->vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
  // The shape points at mesh, and mesh at the two vectors, so those must not be resized from here
  // on.
  out->shape = std::make_unique<btBvhTriangleMeshShape>(out->mesh.get(), true);
  return out;
}

std::unique_ptr<ColliderShape> MeshCollider::CreateConvexShape(const vec3& scale) const {
  if (vertices_.empty()) return nullptr;
  auto out = std::make_unique<ColliderShape>();
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounding box update, which would otherwise run per point;
  // recalcLocalAabb does it once.
  for (const vec3& v : vertices_) hull->addPoint(ToBt(v), false);
  hull->recalcLocalAabb();
  hull->setLocalScaling(ToBt(scale));
  hull->setMargin(0.01f);
  out->shape = std::move(hull);
  return out;
}

}  // namespace engine
