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

// The first lines of every shader: the GLSL version (3.30 core on desktop GL, 3.00 es on
// GL ES) and the default precisions ES needs.
const char* ShaderPrelude();

// Changes whenever a GL backend starts or ends.
std::uint64_t ContextGeneration();
void BumpContextGeneration();

// Logs every pending GL error with its name and where it was found ("GlBackend: GL error
// GL_INVALID_ENUM after start-up"); false when there was one.
bool CheckErrors(const char* where);

// One GL object name with the call that frees it. The object is freed when the handle goes
// or is reset, but only in the context it was made in: after that context closed the name
// is simply dropped. Move-only.
template <void (*Delete)(GLuint)>
class Handle {
 public:
  Handle() = default;
  explicit Handle(GLuint id) : id_(id), generation_(ContextGeneration()) {}
  Handle(Handle&& other) noexcept : id_(other.id_), generation_(other.generation_) { other.id_ = 0; }
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      reset();
      id_ = other.id_;
      generation_ = other.generation_;
      other.id_ = 0;
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }

  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void reset() {
    if (id_ && generation_ == ContextGeneration()) Delete(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
  std::uint64_t generation_ = 0;
};

void DeleteTexture(GLuint id);
void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);
void DeleteProgram(GLuint id);
using TextureHandle = Handle<&DeleteTexture>;
using BufferHandle = Handle<&DeleteBuffer>;
using VertexArrayHandle = Handle<&DeleteVertexArray>;
using FramebufferHandle = Handle<&DeleteFramebuffer>;
using RenderbufferHandle = Handle<&DeleteRenderbuffer>;
using ProgramHandle = Handle<&DeleteProgram>;

// New, empty objects of each kind.
TextureHandle NewTexture();
BufferHandle NewBuffer();
VertexArrayHandle NewVertexArray();
FramebufferHandle NewFramebuffer();
RenderbufferHandle NewRenderbuffer();

struct GlMesh final : GpuResource {
  std::uint64_t generation = 0;
  VertexArrayHandle vao;
  BufferHandle vbo, ebo;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> submeshes;  // first index, count
};

struct GlTexture final : GpuResource {
  std::uint64_t generation = 0;
  TextureHandle id;
  int width = 0, height = 0;  // of the storage made for it
  GLenum format = 0;
};

// A render target's frame buffer, its colour texture and depth buffer.
struct GlRenderTarget final : GpuResource {
  std::uint64_t generation = 0;
  TextureHandle color;
  RenderbufferHandle depth;
  FramebufferHandle fbo;
  int width = 0, height = 0;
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
// A texture's GL name, its pixels uploaded when new or changed (only the changed rows when
// its storage already fits). A render target's colour texture for a RenderTexture.
GLuint Prepare(const Texture2D& texture, int& uploads);
// The frame buffer a camera with this target draws into (made on first use).
GlRenderTarget* PrepareTarget(const Texture2D& target);
GLuint Prepare(const Cubemap& cubemap, int& uploads);

class Program {
 public:
  bool Build(const std::string& name, const std::string& vertex, const std::string& fragment);
  void Use() const { glUseProgram(id_.get()); }
  GLint Loc(const char* name);  // -1 when the shader does not use it
  GLuint id() const { return id_.get(); }

  std::uint64_t frameStamp = 0;  // last frame/pass its per-pass uniforms were set
  std::uint64_t lastMaterial = 0;
  std::uint64_t lastMaterialVersion = 0;

 private:
  ProgramHandle id_;
  std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace gl
}  // namespace engine
