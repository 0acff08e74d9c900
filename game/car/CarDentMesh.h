#pragma once
// One body mesh of a car that dents: the car's own copy of its model's shared mesh, the rest
// shape it was built with, and the dent and repair steps on it.
//
// A dent moves every vertex within the radius of a contact point by the contact force,
// weighted by how close it lies (full force at the point, none at the radius), plus a
// little noise, and never farther than the limit from its rest place. The noise is a
// function of the rest position and the dent count, so the copies of one corner that the
// model splits for its creases and colours move together and the shell never cracks.
// Normals: the model's own normals stay where nothing moved; a vertex whose faces tilted
// has its normal turned by the same rotation as the average of its faces.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {
class Mesh;
}

struct CarDentSettings {
  float deformRadius = 1.f;  // m (mesh units): vertices farther from a contact do not move
  float deformNoise = 0.1f;  // m: jitter added to each moved vertex
  float maxDeform = 0.2f;    // m: farthest a vertex may move from its rest place
};

class CarDentMesh {
 public:
  // Copies the source's streams and triangles into a mesh of its own.
  explicit CarDentMesh(const engine::Mesh& source);

  const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }
  // Dents around each point (mesh space) by force (mesh space, metres at the point).
  void Deform(std::span<const engine::vec3> points, const engine::vec3& force, const CarDentSettings& settings);
  // Moves every vertex the share t (clamped to 0..1) of its way back to rest; t = 1
  // restores the rest shape and the model's normals exactly.
  void Repair(float t);

  // The largest distance of a vertex from its rest place (m), and how many vertices are
  // more than a millimetre from it.
  float MaxDent() const;
  int DentedVertices() const;
  const std::vector<engine::vec3>& restVertices() const { return rest_; }

 private:
  void BuildAdjacency();
  engine::vec3 FaceSum(std::uint32_t vertex, const std::vector<engine::vec3>& positions) const;
  // Turns the normals of the moved vertices and of their neighbours by their faces' tilt.
  void UpdateNormals(const std::vector<std::uint32_t>& moved);
  void Touch(std::uint32_t vertex);

  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<engine::vec3> rest_, restNormals_, restFaces_;
  std::vector<std::uint32_t> triangles_;       // every submesh's indices in one list
  std::vector<std::uint32_t> firstTriangle_;   // per vertex, into vertexTriangles_ (one past: next vertex)
  std::vector<std::uint32_t> vertexTriangles_;  // triangle numbers by vertex
  std::vector<std::uint32_t> displaced_;       // vertices moved since the last full repair
  std::vector<std::uint8_t> isDisplaced_;
  std::uint32_t dentCount_ = 0;
};
