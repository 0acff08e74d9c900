/*
 * Gathers vertices and one index list per submesh, and hands them to a new engine mesh in Build.
 * The shape methods all end in AddVertex and AddTriangle. Submesh, colour, uv and transform are
 * sticky state read as a vertex or triangle is added, so they have to be set before the shape they
 * belong to and leave stored geometry alone. Build changes nothing here, so more shapes can follow
 * it.
 */
#include "prefabs/models/ModelMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
// Keeps NaNs out of the mesh: the cross product of coincident or collinear points has length zero,
// and such a vector gives the fallback instead of a division by zero.
vec3 SafeNormal(const vec3& n, const vec3& fallback) {
  const float len = glm::length(n);
  return len > 1e-9f ? n / len : fallback;
}
}  // namespace

// A negative index means submesh 0; one past the end grows the table, so 3 on a fresh model makes
// four lists. This keeps submesh_ a valid index, which AddTriangle relies on.
ModelMesh& ModelMesh::SetSubmesh(int submesh) {
  if (submesh < 0) submesh = 0;
  if (submesh >= static_cast<int>(submeshes_.size())) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submesh_ = submesh;
  return *this;
}

std::uint32_t ModelMesh::AddVertex(const vec3& p, const vec3& n, const vec2& uv) {
  // Normals need the inverse transpose to stay perpendicular under uneven scale: stretching x by 2
  // turns (1, 1, 0) into (0.5, 1, 0) before it is normalised. The matrix must be invertible, so no
  // axis may be scaled to zero.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform_)));
  const vec3 world = vec3(transform_ * vec4(p, 1.f));
  vertices_.push_back(world);
  normals_.push_back(SafeNormal(normalMatrix * n, engine::Vector3::up));
  // The projection needs both sizes above zero and then overrides the uv passed in. It uses the
  // transformed position: with width 2, x = -1 gives u = 0 and x = 1 gives u = 1.
  const bool planar = planarWidth_ > 0.f && planarLength_ > 0.f;
  uvs_.push_back(planar ? vec2(world.x / planarWidth_ + 0.5f, world.z / planarLength_ + 0.5f) : uv);
  colors_.push_back(color_);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// The indices must come from AddVertex. The transform is read again here for the winding, so it
// must mirror, or not, as it did when the three vertices were added.
void ModelMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // A mirroring transform turns the winding over; keep the faces facing out.
  if (glm::determinant(glm::mat3(transform_)) < 0.f) std::swap(b, c);
  auto& list = submeshes_[static_cast<size_t>(submesh_)];
  list.insert(list.end(), {a, b, c});
}

void ModelMesh::AddFlatTriangle(const vec3& a, const vec3& b, const vec3& c) {
  const vec3 n = SafeNormal(glm::cross(b - a, c - a), engine::Vector3::up);
  AddTriangle(AddVertex(a, n), AddVertex(b, n), AddVertex(c, n));
}

void ModelMesh::AddFlatQuad(const vec3& a, const vec3& b, const vec3& c, const vec3& d) {
  const vec3 n = SafeNormal(glm::cross(c - a, d - b), engine::Vector3::up);
  const std::uint32_t i0 = AddVertex(a, n), i1 = AddVertex(b, n), i2 = AddVertex(c, n), i3 = AddVertex(d, n);
  AddTriangle(i0, i1, i2);
  AddTriangle(i0, i2, i3);
}

void ModelMesh::AddFlatPolygon(const std::vector<vec3>& ring, const vec3& normal) {
  if (ring.size() < 3) return;
  vec3 centre(0.f);
  for (const vec3& p : ring) centre += p;
  AddFlatPolygon(ring, normal, centre / static_cast<float>(ring.size()));
}

void ModelMesh::AddFlatPolygon(const std::vector<vec3>& ring, const vec3& normal, const vec3& centre) {
  if (ring.size() < 3) return;
  const vec3 n = SafeNormal(normal, engine::Vector3::up);
  const std::uint32_t c = AddVertex(centre, n);
  std::vector<std::uint32_t> rim;
  rim.reserve(ring.size());
  for (const vec3& p : ring) rim.push_back(AddVertex(p, n));
  for (size_t i = 0; i < ring.size(); ++i) {
    const size_t j = (i + 1) % ring.size();
    // Tested edge by edge before the transform, so either ring order gives faces towards n;
    // AddTriangle deals with mirroring afterwards.
    const bool outward = glm::dot(glm::cross(ring[i] - centre, ring[j] - centre), n) >= 0.f;
    if (outward) AddTriangle(c, rim[i], rim[j]);
    else AddTriangle(c, rim[j], rim[i]);
  }
}

void ModelMesh::AddSmoothGrid(const Grid& rows, CellLookFn look, const void* context) {
  if (rows.size() < 2) return;
  const size_t cols = rows[0].size();
  for (const auto& row : rows) {
    if (row.size() != cols) return;
  }
  if (cols < 2) return;
  // Area-weighted normals from the cells round each point: degenerate cells (a loft that
  // closes to a line) add nothing instead of a wrong direction.
  std::vector<vec3> normals(rows.size() * cols, vec3(0.f));
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    for (size_t j = 0; j + 1 < cols; ++j) {
      // The cross product of the diagonals is twice the cell's area long, so larger cells weigh
      // more: a 1 x 1 cell adds length 2, a 2 x 1 cell 4.
      const vec3 n = glm::cross(rows[i + 1][j + 1] - rows[i][j], rows[i][j + 1] - rows[i + 1][j]);
      for (size_t k : {i * cols + j, (i + 1) * cols + j, (i + 1) * cols + j + 1, i * cols + j + 1}) normals[k] += n;
    }
  }
  const int keepSubmesh = submesh_;
  const vec4 keepColor = color_;
  // One vertex per grid point and look; looks are few, so a short list per point will do.
  struct Made {
    int submesh;
    vec4 color;
    std::uint32_t index;
  };
  std::vector<std::vector<Made>> made(rows.size() * cols);
  // Returns the point's vertex for this look, making it on first use. Looks that meet at a point
  // get separate vertices with the same normal, so the colour changes sharply there while the
  // shading stays smooth.
  auto vertex = [&](size_t i, size_t j, const CellLook& l) {
    auto& list = made[i * cols + j];
    for (const Made& m : list) {
      if (m.submesh == l.submesh && m.color == l.color) return m.index;
    }
    color_ = l.color;
    const std::uint32_t index = AddVertex(rows[i][j], SafeNormal(normals[i * cols + j], engine::Vector3::up));
    list.push_back({l.submesh, l.color, index});
    return index;
  };
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    for (size_t j = 0; j + 1 < cols; ++j) {
      const CellLook l = look ? look(static_cast<int>(i), static_cast<int>(j), context) : CellLook{keepSubmesh, keepColor};
      // Skipped cells have already counted in the normals above, so the rim of a cut-out shades as
      // if the surface went on.
      if (l.submesh < 0) continue;
      SetSubmesh(l.submesh);
      const std::uint32_t a = vertex(i, j, l), b = vertex(i + 1, j, l), c = vertex(i + 1, j + 1, l), d = vertex(i, j + 1, l);
      AddTriangle(a, b, c);
      AddTriangle(a, c, d);
    }
  }
  SetSubmesh(keepSubmesh);
  color_ = keepColor;
}

void ModelMesh::AddFacetedGrid(const Grid& rows) {
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const size_t cols = std::min(rows[i].size(), rows[i + 1].size());
    for (size_t j = 0; j + 1 < cols; ++j) AddFlatQuad(rows[i][j], rows[i + 1][j], rows[i + 1][j + 1], rows[i][j + 1]);
  }
}

void ModelMesh::AddRoundedBox(const vec3& center, const vec3& size, float radius, int cornerSegments) {
  const vec3 h = size * 0.5f;
  // The 0.98 leaves a narrow flat between neighbouring corners: a box 0.2 high and deeper than
  // that caps the radius at 0.098.
  const float r = std::clamp(radius, 0.f, std::min(h.y, h.z) * 0.98f);
  cornerSegments = std::max(cornerSegments, 1);
  // The profile in y-z: the corners' centres and the angle each corner starts at, going
  // over the top towards the back, down the back, along the bottom and up the front.
  const vec2 corners[] = {{h.y - r, h.z - r}, {h.y - r, -(h.z - r)}, {-(h.y - r), -(h.z - r)}, {-(h.y - r), h.z - r}};
  const float start[] = {0.f, 90.f, 180.f, 270.f};  // degrees from +z towards +y
  std::vector<vec2> ring;
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k <= cornerSegments; ++k) {
      const float a = (start[c] + 90.f * static_cast<float>(k) / cornerSegments) * engine::Mathf::Deg2Rad;
      ring.emplace_back(corners[c].x + r * std::sin(a), corners[c].y + r * std::cos(a));
    }
  }
  ring.push_back(ring.front());
  Grid rows(2);
  for (const vec2& p : ring) {
    rows[0].emplace_back(center.x - h.x, center.y + p.x, center.z + p.y);
    rows[1].emplace_back(center.x + h.x, center.y + p.x, center.z + p.y);
  }
  AddSmoothGrid(rows);
  for (int side = 0; side < 2; ++side) {
    std::vector<vec3> cap(rows[static_cast<size_t>(side)].begin(), rows[static_cast<size_t>(side)].end() - 1);
    AddFlatPolygon(cap, vec3(side ? 1.f : -1.f, 0.f, 0.f));
  }
}

void ModelMesh::AddDisc(const vec3& center, const vec3& normal, float radius, int segments) {
  const vec3 n = SafeNormal(normal, engine::Vector3::forward);
  // The helper must not run parallel to n, or the cross product below would vanish; near-vertical
  // normals therefore take the right axis.
  const vec3 helper = std::fabs(n.y) < 0.9f ? engine::Vector3::up : engine::Vector3::right;
  const vec3 u = glm::normalize(glm::cross(helper, n)), v = glm::cross(n, u);
  std::vector<vec3> ring;
  for (int i = 0; i < std::max(segments, 3); ++i) {
    const float a = engine::Mathf::PI * 2.f * static_cast<float>(i) / std::max(segments, 3);
    ring.push_back(center + (u * std::cos(a) + v * std::sin(a)) * radius);
  }
  AddFlatPolygon(ring, n, center);
}

void ModelMesh::Append(const engine::Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  const vec4 tint = color_;
  for (size_t i = 0; i < v.size(); ++i) {
    const vec3 n = i < mesh.normals().size() ? mesh.normals()[i] : engine::Vector3::up;
    const vec2 uv = i < mesh.uv().size() ? mesh.uv()[i] : uv_;
    color_ = tint * (i < mesh.colors().size() ? mesh.colors()[i] : vec4(1.f));
    AddVertex(v[i], n, uv);
  }
  color_ = tint;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    // All source submeshes land in the current one, their indices shifted by base past the
    // vertices that were here before.
    const auto& tri = mesh.GetTriangles(s);
    for (size_t i = 0; i + 2 < tri.size(); i += 3) AddTriangle(base + tri[i], base + tri[i + 1], base + tri[i + 2]);
  }
}

int ModelMesh::triangleCount() const {
  size_t n = 0;
  for (const auto& s : submeshes_) n += s.size() / 3;
  return static_cast<int>(n);
}

std::shared_ptr<engine::Mesh> ModelMesh::Build(const std::string& name) const {
  auto mesh = engine::Mesh::Create(name);
  mesh->SetVertices(vertices_);
  mesh->SetNormals(normals_);
  mesh->SetUVs(uvs_);
  mesh->SetColors(colors_);
  mesh->SetSubMeshCount(static_cast<int>(submeshes_.size()));
  for (size_t s = 0; s < submeshes_.size(); ++s) mesh->SetTriangles(submeshes_[s], static_cast<int>(s));
  return mesh;
}
