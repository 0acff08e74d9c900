/*
 * Keeps a dentable copy of a mesh and works out its vertices and normals as it is hit and
 * repaired. The constructor stores the rest shape, lists the triangles around each vertex and
 * records how those faces point at rest. Deform and Repair move vertices of the copy, then have
 * the normals of the changed region derived again from the rest data. The list of displaced
 * vertices links the two: Deform fills it, and Repair and the measurements walk it instead of the
 * whole mesh.
 */
#include "car/CarDentMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/render/Mesh.h"

using engine::vec3;

namespace {
// A unit vector that depends only on a position and a seed (a hash spread over a sphere).
vec3 NoiseDirection(const vec3& p, std::uint32_t seed) {
  auto mix = [](std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    return h ^ (h >> 16);
  };
  // Rounding to thousandths gives the same hash to positions that round alike: 0.1234 and 0.1231
  // both become 123. The signed step lets negative coordinates wrap in a defined way.
  const auto q = [](float f) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(f * 1000.f))); };
  const std::uint32_t h = mix(q(p.x) * 73856093U ^ q(p.y) * 19349663U ^ q(p.z) * 83492791U ^ seed * 2654435761U);
  // The low 16 bits give a height from -1 to 1 and the high 16 bits an angle around the axis.
  // Equal steps of height cover equal areas of a sphere, so directions do not crowd at the poles.
  const float z = static_cast<float>(h & 0xffffU) / 32767.5f - 1.f;
  const float angle = static_cast<float>(h >> 16) / 65536.f * 6.2831853f;
  const float r = std::sqrt(std::max(0.f, 1.f - z * z));
  return vec3(r * std::cos(angle), r * std::sin(angle), z);
}
}  // namespace

CarDentMesh::CarDentMesh(const engine::Mesh& source) : mesh_(engine::Mesh::Create(source.name + " (Dented)")) {
  mesh_->SetVertices(source.vertices());
  mesh_->SetNormals(source.normals());
  mesh_->SetUVs(source.uv());
  mesh_->SetColors(source.colors());
  mesh_->SetSubMeshCount(std::max(1, source.subMeshCount()));
  for (int s = 0; s < source.subMeshCount(); ++s) mesh_->SetTriangles(source.GetTriangles(s), s);
  mesh_->MarkDynamic();
  rest_ = source.vertices();
  restNormals_ = source.normals();
  // Fills in upward normals when the counts differ, so that restNormals_ can be indexed by any
  // vertex.
  if (restNormals_.size() != rest_.size()) restNormals_.assign(rest_.size(), vec3(0.f, 1.f, 0.f));
  triangles_ = source.triangles();
  isDisplaced_.assign(rest_.size(), 0);
  BuildAdjacency();
  restFaces_.resize(rest_.size());
  // Needs the triangle lists, so it must follow BuildAdjacency.
  for (std::uint32_t v = 0; v < rest_.size(); ++v) restFaces_[v] = FaceSum(v, rest_);
}

void CarDentMesh::BuildAdjacency() {
  // Counts go in one place late, so the running sum turns them into start positions. If vertex 0
  // has 2 triangles and vertex 1 has 3, the array begins 0, 2, 5 and vertex 1 owns entries 2 to 4.
  firstTriangle_.assign(rest_.size() + 1, 0);
  for (std::uint32_t index : triangles_) {
    if (index < rest_.size()) ++firstTriangle_[index + 1];
  }
  for (size_t v = 0; v < rest_.size(); ++v) firstTriangle_[v + 1] += firstTriangle_[v];
  vertexTriangles_.resize(firstTriangle_.back());
  // A separate write position per vertex leaves the start positions intact while the lists fill.
  std::vector<std::uint32_t> fill(firstTriangle_.begin(), firstTriangle_.end() - 1);
  for (size_t i = 0; i < triangles_.size(); ++i) {
    if (triangles_[i] < rest_.size()) vertexTriangles_[fill[triangles_[i]]++] = static_cast<std::uint32_t>(i / 3);
  }
}

vec3 CarDentMesh::FaceSum(std::uint32_t vertex, const std::vector<vec3>& p) const {
  vec3 sum(0.f);
  for (std::uint32_t k = firstTriangle_[vertex]; k < firstTriangle_[vertex + 1]; ++k) {
    const std::uint32_t t = vertexTriangles_[k] * 3;
    const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    if (a >= p.size() || b >= p.size() || c >= p.size()) continue;
    // The cross product's length is twice the triangle's area, so larger faces weigh more in the
    // sum.
    sum += glm::cross(p[b] - p[a], p[c] - p[a]);
  }
  return sum;
}

void CarDentMesh::Touch(std::uint32_t vertex) {
  // Without this check a vertex hit twice would be listed twice, and Repair would move it twice in
  // one step.
  if (isDisplaced_[vertex]) return;
  isDisplaced_[vertex] = 1;
  displaced_.push_back(vertex);
}

void CarDentMesh::Deform(std::span<const vec3> points, const vec3& force, const CarDentSettings& s) {
  if (s.deformRadius <= 0.f || points.empty()) return;
  std::vector<vec3>& v = mesh_->EditVertices();
  std::vector<std::uint32_t> moved;
  std::vector<std::uint8_t> movedNow(v.size(), 0);
  const float radius2 = s.deformRadius * s.deformRadius;
  for (const vec3& p : points) {
    // A new seed for each contact point varies the jitter from one dent to the next.
    ++dentCount_;
    for (std::uint32_t i = 0; i < v.size(); ++i) {
      const vec3 d = p - v[i];
      const float d2 = glm::dot(d, d);
      if (d2 >= radius2) continue;
      // With a radius of 1, a vertex 0.25 away takes 0.75 of the force. The noise is not weighted,
      // so vertices just inside the rim get it in full.
      const float weight = (s.deformRadius - std::sqrt(d2)) / s.deformRadius;
      v[i] += force * weight + NoiseDirection(rest_[i], dentCount_) * s.deformNoise;
      const vec3 offset = v[i] - rest_[i];
      const float length = glm::length(offset);
      // The limit applies to the total offset from rest, so repeated hits cannot add up beyond it.
      // An offset of 0.5 with a limit of 0.2 is scaled by 0.4.
      if (length > s.maxDeform) v[i] = rest_[i] + offset * (s.maxDeform / length);
      if (!movedNow[i]) moved.push_back(i);
      movedNow[i] = 1;
      Touch(i);
    }
  }
  UpdateNormals(moved);
  mesh_->MarkModified();
}

void CarDentMesh::Repair(float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (displaced_.empty() || t <= 0.f) return;
  std::vector<vec3>& v = mesh_->EditVertices();
  if (t >= 1.f) {
    std::vector<vec3>& n = mesh_->EditNormals();
    for (std::uint32_t i : displaced_) {
      v[i] = rest_[i];
      isDisplaced_[i] = 0;
    }
    // All normals are restored, not just those of displaced vertices, because their neighbours'
    // normals were turned as well.
    n = restNormals_;
    displaced_.clear();
    return;
  }
  // The share is of the remaining distance: two calls with 0.5 leave a quarter of the dent.
  for (std::uint32_t i : displaced_) v[i] += (rest_[i] - v[i]) * t;
  UpdateNormals(displaced_);
}

void CarDentMesh::UpdateNormals(const std::vector<std::uint32_t>& moved) {
  // The moved vertices and every vertex sharing a triangle with one of them.
  std::vector<std::uint32_t> affected;
  std::vector<std::uint8_t> seen(rest_.size(), 0);
  for (std::uint32_t m : moved) {
    for (std::uint32_t k = firstTriangle_[m]; k < firstTriangle_[m + 1]; ++k) {
      const std::uint32_t t = vertexTriangles_[k] * 3;
      for (int c = 0; c < 3; ++c) {
        const std::uint32_t a = triangles_[t + c];
        if (a < seen.size() && !seen[a]) {
          seen[a] = 1;
          affected.push_back(a);
        }
      }
    }
  }
  const std::vector<vec3>& v = mesh_->vertices();
  std::vector<vec3>& n = mesh_->EditNormals();
  if (n.size() != v.size()) return;
  for (std::uint32_t a : affected) {
    const vec3 before = restFaces_[a], now = FaceSum(a, v);
    const float lb = glm::length(before), ln = glm::length(now);
    // A vertex without triangles, or whose faces cancel out or collapse, gives no direction to
    // compare and keeps its current normal.
    if (lb < 1e-12f || ln < 1e-12f) continue;
    const engine::quat turn = glm::rotation(before / lb, now / ln);
    // Turning the rest normal, not the current one, keeps rounding errors from building up over
    // many dents and repair steps.
    n[a] = glm::normalize(turn * restNormals_[a]);
  }
}

float CarDentMesh::MaxDent() const {
  float most = 0.f;
  const std::vector<vec3>& v = mesh_->vertices();
  for (std::uint32_t i : displaced_) most = std::max(most, glm::length(v[i] - rest_[i]));
  return most;
}

int CarDentMesh::DentedVertices() const {
  int count = 0;
  const std::vector<vec3>& v = mesh_->vertices();
  // Partly repaired vertices stay listed until the full repair, so the distance is measured again
  // here.
  for (std::uint32_t i : displaced_) count += glm::length(v[i] - rest_[i]) > 0.001f ? 1 : 0;
  return count;
}
