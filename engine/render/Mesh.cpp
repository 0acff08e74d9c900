#include "engine/render/Mesh.h"

#include <limits>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

void Mesh::SetVertices(std::vector<vec3> v) {
  vertices_ = std::move(v);
  MarkModified();
  RecalculateBounds();
}
void Mesh::SetNormals(std::vector<vec3> n) { normals_ = std::move(n); MarkModified(); }
void Mesh::SetUVs(std::vector<vec2> uv) { uv_ = std::move(uv); MarkModified(); }
void Mesh::SetColors(std::vector<vec4> c) { colors_ = std::move(c); MarkModified(); }
std::vector<vec3>& Mesh::EditVertices() { MarkModified(); return vertices_; }
std::vector<vec3>& Mesh::EditNormals() { MarkModified(); return normals_; }
std::vector<vec2>& Mesh::EditUVs() { MarkModified(); return uv_; }
std::vector<vec4>& Mesh::EditColors() { MarkModified(); return colors_; }

void Mesh::SetSubMeshCount(int count) {
  if (count < 1) {
    Debug::LogWarning("Mesh: " + name + " submesh count " + std::to_string(count) + " raised to 1");
    count = 1;
  }
  submeshes_.resize(static_cast<size_t>(count));
  MarkModified();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int submesh) {
  if (submesh < 0) {
    Debug::LogError("Mesh: " + name + " SetTriangles to submesh " + std::to_string(submesh) + " ignored");
    return;
  }
  if (indices.size() % 3 != 0) {
    Debug::LogError("Mesh: " + name + " index count " + std::to_string(indices.size()) +
                    " is not a multiple of 3; the last partial triangle is dropped");
    indices.resize(indices.size() / 3 * 3);
  }
  if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(indices);
  MarkModified();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int submesh) const {
  static const std::vector<std::uint32_t> empty;
  if (submesh < 0 || submesh >= subMeshCount()) return empty;
  return submeshes_[static_cast<size_t>(submesh)];
}

std::vector<std::uint32_t> Mesh::triangles() const {
  std::vector<std::uint32_t> all;
  for (const auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

int Mesh::triangleCount() const {
  size_t n = 0;
  for (const auto& s : submeshes_) n += s.size() / 3;
  return static_cast<int>(n);
}

void Mesh::RecalculateNormals() {
  std::vector<vec3> n(vertices_.size(), vec3(0.f));
  for (const auto& s : submeshes_) {
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      std::uint32_t a = s[i], b = s[i + 1], c = s[i + 2];
      if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
      // Clockwise seen from the front in a left-handed frame: (b - a) x (c - a) points out.
      vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      n[a] += face;
      n[b] += face;
      n[c] += face;
    }
  }
  for (auto& v : n) v = Vector3::Normalize(v);
  normals_ = std::move(n);
  MarkModified();
}

void Mesh::RecalculateBounds() {
  boundsStale_ = false;
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  vec3 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
  for (const auto& v : vertices_) {
    mn = glm::min(mn, v);
    mx = glm::max(mx, v);
  }
  bounds_ = Bounds::FromMinMax(mn, mx);
}

const Bounds& Mesh::bounds() const {
  if (boundsStale_) const_cast<Mesh*>(this)->RecalculateBounds();
  return bounds_;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  submeshes_.assign(1, {});
  MarkModified();
}

bool Mesh::Validate() const {
  size_t n = vertices_.size();
  auto bad = [&](const char* stream, size_t count) {
    Debug::LogError("Mesh: " + name + " has " + std::to_string(count) + " " + stream + " for " + std::to_string(n) +
                    " vertices; it is not drawn");
    return false;
  };
  if (!normals_.empty() && normals_.size() != n) return bad("normals", normals_.size());
  if (!uv_.empty() && uv_.size() != n) return bad("uvs", uv_.size());
  if (!colors_.empty() && colors_.size() != n) return bad("colours", colors_.size());
  for (const auto& s : submeshes_) {
    for (std::uint32_t i : s) {
      if (i >= n) {
        Debug::LogError("Mesh: " + name + " index " + std::to_string(i) + " is beyond its " + std::to_string(n) +
                        " vertices; it is not drawn");
        return false;
      }
    }
  }
  return true;
}

bool Mesh::ValidateCached() const {
  if (validatedVersion_ != version_) {
    valid_ = Validate();
    validatedVersion_ = version_;
  }
  return valid_;
}

}  // namespace engine
