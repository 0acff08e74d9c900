#pragma once
// A Bullet shape built from a collider, with the arrays Bullet reads from (triangle meshes and
// height fields keep pointers into them). Internal to the physics system.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

struct ColliderShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::vector<float> heights;
};

}  // namespace engine
