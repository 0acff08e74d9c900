#pragma once
// GL objects behind meshes, textures, cube maps and shader programs. Internal to the GL
// backend. Every object remembers the context generation it was made in: after a context
// is closed the handles are dropped without GL calls and made again in the next context.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/GpuResource.h"

namespace engine {

class Mesh;
class Texture2D;
class Cubemap;

namespace gl {

// Changes whenever a GL backend starts or ends.
std::uint64_t ContextGeneration();
void BumpContextGeneration();

struct GlMesh final : GpuResource {
  std::uint64_t generation = 0;
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> submeshes;  // first index, count
  ~GlMesh() override;
};

struct GlTexture final : GpuResource {
  std::uint64_t generation = 0;
  GLuint id = 0;
  ~GlTexture() override;
};

// Vertex layout: position 3 floats, normal 3 floats, uv 2 floats, colour 4 bytes.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};
void FillVertices(const Mesh& mesh, std::vector<Vertex>& out);
void SetupVertexLayout();

// The GL mesh for this mesh, uploaded if new or changed (uploads counts it).
GlMesh* Prepare(const Mesh& mesh, int& uploads);
GLuint Prepare(const Texture2D& texture, int& uploads);
GLuint Prepare(const Cubemap& cubemap, int& uploads);

class Program {
 public:
  bool Build(const std::string& name, const std::string& vertex, const std::string& fragment);
  void Use() const { glUseProgram(id_); }
  GLint Loc(const char* name);  // -1 when the shader does not use it
  GLuint id() const { return id_; }
  // Hands the program to the caller, who deletes it.
  GLuint Release() { GLuint id = id_; id_ = 0; return id; }
  ~Program();

  std::uint64_t frameStamp = 0;  // last frame/pass its per-pass uniforms were set
  std::uint64_t lastMaterial = 0;
  std::uint64_t lastMaterialVersion = 0;

 private:
  GLuint id_ = 0;
  std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace gl
}  // namespace engine
