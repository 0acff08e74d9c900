#include "engine/render/MeshBuilder.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {
namespace {
constexpr float kTau = 6.28318530718f;

vec2 Centroid(const std::vector<vec2>& points) {
  vec2 c(0.f);
  for (const auto& p : points) c += p;
  return points.empty() ? c : c / static_cast<float>(points.size());
}
}  // namespace

MeshBuilder& MeshBuilder::SetSubmesh(int submesh) {
  if (submesh < 0) {
    Debug::LogWarning("MeshBuilder: submesh " + std::to_string(submesh) + " ignored, using 0");
    submesh = 0;
  }
  if (submesh >= static_cast<int>(submeshes_.size())) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submesh_ = submesh;
  return *this;
}

std::uint32_t MeshBuilder::AddVertex(const vec3& p, const vec3& n, const vec2& uv) {
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform_)));
  vertices_.push_back(vec3(transform_ * vec4(p, 1.f)));
  normals_.push_back(Vector3::Normalize(normalMatrix * n));
  uv_.push_back(uv);
  colors_.push_back(color_);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddIndices(std::initializer_list<std::uint32_t> indices) {
  auto& list = submeshes_[static_cast<size_t>(submesh_)];
  list.insert(list.end(), indices.begin(), indices.end());
}

MeshBuilder& MeshBuilder::AddTriangle(const vec3& a, const vec3& b, const vec3& c) {
  vec3 n = Vector3::Normalize(glm::cross(b - a, c - a));
  std::uint32_t i0 = AddVertex(a, n, {0, 0}), i1 = AddVertex(b, n, {0, 1}), i2 = AddVertex(c, n, {1, 1});
  AddIndices({i0, i1, i2});
  return *this;
}

MeshBuilder& MeshBuilder::AddQuad(const vec3& a, const vec3& b, const vec3& c, const vec3& d, const vec2& uvMin,
                                  const vec2& uvMax) {
  vec3 n = Vector3::Normalize(glm::cross(b - a, c - a));
  std::uint32_t i0 = AddVertex(a, n, {uvMin.x, uvMin.y});
  std::uint32_t i1 = AddVertex(b, n, {uvMin.x, uvMax.y});
  std::uint32_t i2 = AddVertex(c, n, {uvMax.x, uvMax.y});
  std::uint32_t i3 = AddVertex(d, n, {uvMax.x, uvMin.y});
  AddIndices({i0, i1, i2, i0, i2, i3});
  return *this;
}

// A quad whose front faces along outward, whatever order the corners came in (a, b, c, d
// go around the quad).
static void FacingQuad(MeshBuilder& b, vec3 p0, vec3 p1, vec3 p2, vec3 p3, const vec3& outward, vec2 uvMax) {
  if (glm::dot(glm::cross(p1 - p0, p2 - p0), outward) < 0.f) {
    std::swap(p1, p3);
  }
  b.AddQuad(p0, p1, p2, p3, {0, 0}, uvMax);
}

MeshBuilder& MeshBuilder::AddBox(const vec3& c, const vec3& size, float uvPerMetre) {
  vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float side : {-1.f, 1.f}) {
      vec3 n(0.f);
      n[axis] = side;
      vec3 corners[4];
      const float su[4] = {-1, -1, 1, 1}, sv[4] = {-1, 1, 1, -1};
      for (int k = 0; k < 4; ++k) {
        vec3 p = c;
        p[axis] += side * h[axis];
        p[u] += su[k] * h[u];
        p[v] += sv[k] * h[v];
        corners[k] = p;
      }
      vec2 uvMax = uvPerMetre > 0.f ? vec2(size[u], size[v]) * uvPerMetre : vec2(1.f);
      FacingQuad(*this, corners[0], corners[1], corners[2], corners[3], n, uvMax);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddPlane(const vec3& c, float width, float length, float uvPerMetre) {
  float hw = width * 0.5f, hl = length * 0.5f;
  vec2 uvMax = uvPerMetre > 0.f ? vec2(width, length) * uvPerMetre : vec2(1.f);
  FacingQuad(*this, c + vec3(-hw, 0, -hl), c + vec3(-hw, 0, hl), c + vec3(hw, 0, hl), c + vec3(hw, 0, -hl),
             Vector3::up, uvMax);
  return *this;
}

void MeshBuilder::AddCappedPolygon(const std::vector<vec3>& ring, const vec3& normal) {
  if (ring.size() < 3) return;
  vec3 centre(0.f);
  for (const auto& p : ring) centre += p;
  centre /= static_cast<float>(ring.size());
  std::uint32_t ci = AddVertex(centre, normal, {0.5f, 0.5f});
  std::vector<std::uint32_t> idx;
  for (const auto& p : ring) idx.push_back(AddVertex(p, normal, {0.5f, 0.5f}));
  for (size_t i = 0; i < ring.size(); ++i) {
    size_t j = (i + 1) % ring.size();
    vec3 f = glm::cross(ring[i] - centre, ring[j] - centre);
    if (glm::dot(f, normal) >= 0.f) AddIndices({ci, idx[i], idx[j]});
    else AddIndices({ci, idx[j], idx[i]});
  }
}

// Side of a ring extrusion: ring a and ring b have the same count; normals given per
// ring point (smooth) or computed per face (flat) when smoothNormals is empty.
static void ExtrudeSides(MeshBuilder& b, const std::vector<vec3>& ringA, const std::vector<vec3>& ringB,
                         const vec3& axisCentreA, float uvPerMetre) {
  size_t n = ringA.size();
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    vec3 mid = (ringA[i] + ringA[j]) * 0.5f;
    vec3 edge = ringA[j] - ringA[i];
    vec3 along = ringB[i] - ringA[i];
    vec3 out = Vector3::Normalize(glm::cross(edge, along));
    if (glm::dot(out, mid - axisCentreA) < 0.f) out = -out;
    vec2 uvMax = uvPerMetre > 0.f ? vec2(glm::length(edge), glm::length(along)) * uvPerMetre : vec2(1.f);
    FacingQuad(b, ringA[i], ringB[i], ringB[j], ringA[j], out, uvMax);
  }
}

MeshBuilder& MeshBuilder::AddCylinderX(const vec3& c, float radius, float width, int segments) {
  segments = std::max(segments, 3);
  float x0 = c.x - width * 0.5f, x1 = c.x + width * 0.5f;
  std::vector<vec3> r0, r1;
  for (int i = 0; i < segments; ++i) {
    float a = kTau * i / segments;
    r0.push_back({x0, c.y + radius * std::cos(a), c.z + radius * std::sin(a)});
    r1.push_back({x1, c.y + radius * std::cos(a), c.z + radius * std::sin(a)});
  }
  // Smooth sides.
  for (int i = 0; i < segments; ++i) {
    int j = (i + 1) % segments;
    vec3 ni = Vector3::Normalize(r0[i] - vec3(x0, c.y, c.z)), nj = Vector3::Normalize(r0[j] - vec3(x0, c.y, c.z));
    std::uint32_t a = AddVertex(r0[i], ni, {0, float(i) / segments}), b = AddVertex(r1[i], ni, {1, float(i) / segments});
    std::uint32_t d = AddVertex(r0[j], nj, {0, float(i + 1) / segments}),
                  e = AddVertex(r1[j], nj, {1, float(i + 1) / segments});
    vec3 f = glm::cross(r1[i] - r0[i], r1[j] - r0[i]);
    if (glm::dot(f, ni + nj) >= 0.f) AddIndices({a, b, e, a, e, d});
    else AddIndices({a, e, b, a, d, e});
  }
  AddCappedPolygon(r0, Vector3::left);
  AddCappedPolygon(r1, Vector3::right);
  return *this;
}

MeshBuilder& MeshBuilder::AddCylinderY(const vec3& c, float radius, float height, int segments) {
  segments = std::max(segments, 3);
  std::vector<vec3> r0, r1;
  for (int i = 0; i < segments; ++i) {
    float a = kTau * i / segments;
    r0.push_back({c.x + radius * std::cos(a), c.y, c.z + radius * std::sin(a)});
    r1.push_back({c.x + radius * std::cos(a), c.y + height, c.z + radius * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i) {
    int j = (i + 1) % segments;
    vec3 ni = Vector3::Normalize(r0[i] - c), nj = Vector3::Normalize(r0[j] - c);
    std::uint32_t a = AddVertex(r0[i], ni, {float(i) / segments, 0}), b = AddVertex(r1[i], ni, {float(i) / segments, 1});
    std::uint32_t d = AddVertex(r0[j], nj, {float(i + 1) / segments, 0}),
                  e = AddVertex(r1[j], nj, {float(i + 1) / segments, 1});
    vec3 f = glm::cross(r1[i] - r0[i], r1[j] - r0[i]);
    if (glm::dot(f, ni + nj) >= 0.f) AddIndices({a, b, e, a, e, d});
    else AddIndices({a, e, b, a, d, e});
  }
  AddCappedPolygon(r0, Vector3::down);
  AddCappedPolygon(r1, Vector3::up);
  return *this;
}

MeshBuilder& MeshBuilder::AddConeY(const vec3& base, float radius, float height, int segments) {
  segments = std::max(segments, 3);
  vec3 apex = base + vec3(0, height, 0);
  std::vector<vec3> ring;
  for (int i = 0; i < segments; ++i) {
    float a = kTau * i / segments;
    ring.push_back({base.x + radius * std::cos(a), base.y, base.z + radius * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i) {
    vec3 p = ring[i], q = ring[(i + 1) % segments];
    vec3 out = (p + q) * 0.5f - base;
    if (glm::dot(glm::cross(p - apex, q - apex), out) >= 0.f) AddTriangle(apex, p, q);
    else AddTriangle(apex, q, p);
  }
  AddCappedPolygon(ring, Vector3::down);
  return *this;
}

MeshBuilder& MeshBuilder::AddSphere(const vec3& c, float radius, int rings, int segments) {
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  std::vector<std::uint32_t> idx;
  for (int r = 0; r <= rings; ++r) {
    float phi = Mathf::PI * r / rings;
    for (int s = 0; s <= segments; ++s) {
      float th = kTau * s / segments;
      vec3 n(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
      idx.push_back(AddVertex(c + n * radius, n, {float(s) / segments, 1.f - float(r) / rings}));
    }
  }
  int row = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      std::uint32_t a = idx[r * row + s], b = idx[r * row + s + 1], d = idx[(r + 1) * row + s],
                    e = idx[(r + 1) * row + s + 1];
      vec3 pa = vertices_[a], pb = vertices_[b], pe = vertices_[e];
      vec3 f = glm::cross(pb - pa, pe - pa);
      vec3 out = (pa + pb + pe) / 3.f - vec3(transform_ * vec4(c, 1.f));
      if (glm::dot(f, out) >= 0.f) AddIndices({a, b, e, a, e, d});
      else AddIndices({a, e, b, a, d, e});
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddExtrudedProfileX(const std::vector<vec2>& profile, float width, float centerX) {
  if (profile.size() < 3) {
    Debug::LogWarning("MeshBuilder: profile with " + std::to_string(profile.size()) + " points skipped");
    return *this;
  }
  float x0 = centerX - width * 0.5f, x1 = centerX + width * 0.5f;
  std::vector<vec3> r0, r1;
  for (const auto& p : profile) {
    r0.push_back({x0, p.x, p.y});
    r1.push_back({x1, p.x, p.y});
  }
  vec2 cen = Centroid(profile);
  ExtrudeSides(*this, r0, r1, vec3(x0, cen.x, cen.y), 0.f);
  AddCappedPolygon(r0, Vector3::left);
  AddCappedPolygon(r1, Vector3::right);
  return *this;
}

MeshBuilder& MeshBuilder::AddExtrudedFootprintY(const std::vector<vec2>& footprint, float y0, float y1,
                                                float uvPerMetre) {
  if (footprint.size() < 3) {
    Debug::LogWarning("MeshBuilder: footprint with " + std::to_string(footprint.size()) + " points skipped");
    return *this;
  }
  std::vector<vec3> r0, r1;
  for (const auto& p : footprint) {
    r0.push_back({p.x, y0, p.y});
    r1.push_back({p.x, y1, p.y});
  }
  vec2 cen = Centroid(footprint);
  ExtrudeSides(*this, r0, r1, vec3(cen.x, y0, cen.y), uvPerMetre);
  AddCappedPolygon(r1, Vector3::up);
  return *this;
}

MeshBuilder& MeshBuilder::AddRibbon(const std::vector<vec3>& left, const std::vector<vec3>& right, float uvPerMetre) {
  if (left.size() != right.size() || left.size() < 2) {
    Debug::LogWarning("MeshBuilder: ribbon with " + std::to_string(left.size()) + " left and " +
                      std::to_string(right.size()) + " right points skipped");
    return *this;
  }
  float along = 0.f;
  for (size_t i = 0; i + 1 < left.size(); ++i) {
    float seg = glm::length((left[i + 1] + right[i + 1]) - (left[i] + right[i])) * 0.5f;
    float v0 = along * uvPerMetre, v1 = (along + seg) * uvPerMetre;
    if (uvPerMetre <= 0.f) { v0 = 0.f; v1 = 1.f; }
    along += seg;
    vec3 p[4] = {left[i], left[i + 1], right[i + 1], right[i]};
    vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    if (n.y < 0.f) { std::swap(p[1], p[3]); n = -n; }
    n = Vector3::Normalize(n);
    std::uint32_t a = AddVertex(p[0], n, {0, v0}), b = AddVertex(p[1], n, {0, v1});
    std::uint32_t cc = AddVertex(p[2], n, {1, v1}), d = AddVertex(p[3], n, {1, v0});
    AddIndices({a, b, cc, a, cc, d});
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddMesh(const Mesh& mesh, const glm::mat4& m) {
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  auto base = static_cast<std::uint32_t>(vertices_.size());
  const auto& v = mesh.vertices();
  for (size_t i = 0; i < v.size(); ++i) {
    vertices_.push_back(vec3(m * vec4(v[i], 1.f)));
    normals_.push_back(i < mesh.normals().size() ? Vector3::Normalize(nm * mesh.normals()[i]) : Vector3::up);
    uv_.push_back(i < mesh.uv().size() ? mesh.uv()[i] : vec2(0.f));
    colors_.push_back(i < mesh.colors().size() ? mesh.colors()[i] : color_);
  }
  if (mesh.subMeshCount() > static_cast<int>(submeshes_.size())) submeshes_.resize(mesh.subMeshCount());
  // A mirroring transform flips the winding; keep faces pointing out.
  bool flip = glm::determinant(glm::mat3(m)) < 0.f;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tri = mesh.GetTriangles(s);
    auto& out = submeshes_[static_cast<size_t>(s)];
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
      out.push_back(base + tri[i]);
      out.push_back(base + tri[flip ? i + 2 : i + 1]);
      out.push_back(base + tri[flip ? i + 1 : i + 2]);
    }
  }
  return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = Mesh::Create(std::move(name));
  mesh->SetVertices(vertices_);
  mesh->SetNormals(normals_);
  mesh->SetUVs(uv_);
  mesh->SetColors(colors_);
  mesh->SetSubMeshCount(static_cast<int>(submeshes_.size()));
  for (size_t s = 0; s < submeshes_.size(); ++s) mesh->SetTriangles(submeshes_[s], static_cast<int>(s));
  return mesh;
}

void MeshBuilder::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  submeshes_.assign(1, {});
  submesh_ = 0;
}

std::shared_ptr<Mesh> MeshBuilder::Merge(const std::vector<std::pair<const Mesh*, glm::mat4>>& parts, std::string name) {
  MeshBuilder b;
  for (const auto& [mesh, m] : parts) {
    if (mesh) b.AddMesh(*mesh, m);
  }
  return b.Build(std::move(name));
}

}  // namespace engine
