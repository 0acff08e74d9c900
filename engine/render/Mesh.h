#pragma once
// Editable triangle geometry, shared between renderers through shared_ptr.
//
// Vertex streams are parallel arrays: every stream that is not empty has one entry per
// vertex. Triangles are index triples, one list per submesh (a renderer's material i
// draws submesh i). Setting vertices recalculates the bounds; editing a stream through
// Edit...() marks the mesh changed so the renderer uploads it again before the next draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/GpuResource.h"

namespace engine {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name(std::move(name)) {}
  static std::shared_ptr<Mesh> Create(std::string name = "Mesh") { return std::make_shared<Mesh>(std::move(name)); }

  std::string name;

  // --- streams ---
  const std::vector<vec3>& vertices() const { return vertices_; }
  const std::vector<vec3>& normals() const { return normals_; }
  const std::vector<vec2>& uv() const { return uv_; }
  const std::vector<vec4>& colors() const { return colors_; }  // linear 0..1 RGBA
  void SetVertices(std::vector<vec3> vertices);
  void SetNormals(std::vector<vec3> normals);
  void SetUVs(std::vector<vec2> uv);
  void SetColors(std::vector<vec4> colors);
  // Mutable access; the mesh counts as changed (and its bounds as stale).
  std::vector<vec3>& EditVertices();
  std::vector<vec3>& EditNormals();
  std::vector<vec2>& EditUVs();
  std::vector<vec4>& EditColors();
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // --- triangles ---
  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);  // >= 1; new submeshes are empty
  // Indices of one submesh (a multiple of 3, each < vertexCount()).
  void SetTriangles(std::vector<std::uint32_t> indices, int submesh = 0);
  const std::vector<std::uint32_t>& GetTriangles(int submesh = 0) const;
  // Every submesh's indices in one list.
  std::vector<std::uint32_t> triangles() const;
  int triangleCount() const;  // over all submeshes

  // --- derived data ---
  // Smooth normals from the triangles (area weighted); vertices that are not shared give
  // flat faces.
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const;  // mesh space; recalculated when stale
  void Clear();  // no vertices, one empty submesh

  // --- upload ---
  // Hint that the mesh changes often (particles, skid marks, dents): the GL backend keeps
  // streaming buffers for it.
  void MarkDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }
  // Counts as changed; call after editing streams some other way.
  void MarkModified() { ++version_; boundsStale_ = true; }
  // Same as MarkModified: the data goes to the GPU before the next draw.
  void UploadMeshData() { MarkModified(); }
  std::uint64_t version() const { return version_; }
  // Checks streams and indices; logs (with the mesh's name) and returns false when broken.
  bool Validate() const;
  // Validate, remembered until the mesh changes (the renderer asks every frame).
  bool ValidateCached() const;

  // Backend data (vertex buffers); owned by the renderer backend.
  mutable std::unique_ptr<GpuResource> gpu;

 private:
  std::vector<vec3> vertices_;
  std::vector<vec3> normals_;
  std::vector<vec2> uv_;
  std::vector<vec4> colors_;
  std::vector<std::vector<std::uint32_t>> submeshes_{1};
  mutable Bounds bounds_;
  mutable bool boundsStale_ = false;
  mutable std::uint64_t validatedVersion_ = 0;
  mutable bool valid_ = false;
  bool dynamic_ = false;
  std::uint64_t version_ = 1;
};

}  // namespace engine
