/*
 * Keeps GL copies of meshes, textures, cubemaps and render targets in step with their engine
 * objects, and compiles shader programs. Each Prepare looks at the object's gpu field, discards
 * what belongs to another context generation, returns early if the stored copy is current, and
 * otherwise uploads and records the new version. The generation counter is shared by all of them,
 * so bumping it makes every cached object stale without visiting any. These calls need a current
 * context and change GL bindings, so callers should bind what they draw with after preparing it.
 */
#include "engine/render/GlResources.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {
namespace {
std::uint64_t g_generation = 1;
bool g_live = false;

// Rounds to the nearest step instead of truncating: 0.5 becomes 127.5 and then 128. Values outside
// 0 to 1 are clamped first, so the cast cannot wrap.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Returns 0 on failure, after logging the driver's message and deleting the shader; otherwise the
// caller owns the returned shader.
GLuint Compile(GLenum type, const std::string& source, const std::string& name) {
  GLuint s = glCreateShader(type);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[4096];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Debug::LogError("GlBackend: shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                    " does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

// Has to come first in the source, since GLSL allows only comments and blanks before the version
// line. GLSL ES has no default precision for floats in fragment shaders or for shadow samplers, so
// the ES variant declares them.
const char* ShaderPrelude() {
  if (epoxy_is_desktop_gl()) return "#version 330 core\n";
  return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
}

// Gives 0 while no context is live, a number no live context gets because the counter starts at 1
// and only grows.
std::uint64_t ContextGeneration() { return g_live ? g_generation : 0; }
// Flips between live and not live, so it must be called once when a context appears and once when
// it goes. From the start, the calls make ContextGeneration return 2, then 0, then 4.
void BumpContextGeneration() {
  ++g_generation;
  g_live = !g_live;
}

const char* ErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "an unknown GL error";
  }
}

// Reading an error also removes it from GL's queue, so this reports whatever has piled up since
// the last check, not just the latest call. Returns true if nothing was queued.
bool CheckErrors(const char* where) {
  bool clean = true;
  // A context may queue several errors; a lost context repeats one forever, hence the cap.
  for (int i = 0; i < 8; ++i) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    clean = false;
    Debug::LogError(std::string("GlBackend: ") + ErrorName(error) + " " + where);
  }
  return clean;
}

// GL deletes most kinds of object through a count and an array; these wrappers give every kind the
// same shape, a function of one id.
void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void DeleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
void DeleteProgram(GLuint id) { glDeleteProgram(id); }

namespace {
// One new GL object from its glGen* function, owned by its handle.
template <class Handle, class Generate>
Handle Generated(Generate generate) {
  GLuint id = 0;
  generate(1, &id);
  return Handle(id);
}
}  // namespace

TextureHandle NewTexture() { return Generated<TextureHandle>(glGenTextures); }
BufferHandle NewBuffer() { return Generated<BufferHandle>(glGenBuffers); }
VertexArrayHandle NewVertexArray() { return Generated<VertexArrayHandle>(glGenVertexArrays); }
FramebufferHandle NewFramebuffer() { return Generated<FramebufferHandle>(glGenFramebuffers); }
RenderbufferHandle NewRenderbuffer() { return Generated<RenderbufferHandle>(glGenRenderbuffers); }

// Interleaves the mesh's separate arrays into one vertex per position. The position count decides
// the size; where another array is shorter or empty, the remaining vertices get an upward normal,
// zero uv or white.
void FillVertices(const Mesh& mesh, std::vector<Vertex>& out) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& c = mesh.colors();
  out.resize(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    Vertex& o = out[i];
    o.position[0] = v[i].x;
    o.position[1] = v[i].y;
    o.position[2] = v[i].z;
    vec3 nn = i < n.size() ? n[i] : vec3(0, 1, 0);
    o.normal[0] = nn.x;
    o.normal[1] = nn.y;
    o.normal[2] = nn.z;
    vec2 t = i < uv.size() ? uv[i] : vec2(0.f);
    o.uv[0] = t.x;
    o.uv[1] = t.y;
    vec4 col = i < c.size() ? c[i] : vec4(1.f);
    o.color[0] = ToByte(col.x);
    o.color[1] = ToByte(col.y);
    o.color[2] = ToByte(col.z);
    o.color[3] = ToByte(col.w);
  }
}

// Records the layout in the bound vertex array and ties it to the bound array buffer, so both must
// be bound before the call. The locations 0 to 3 have to agree with the inputs of the vertex
// shaders.
void SetupVertexLayout() {
  auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
}

// The returned pointer is owned by mesh.gpu and lasts until that is replaced. On the early return
// nothing is bound, so a caller must bind the vao itself before drawing.
GlMesh* Prepare(const Mesh& mesh, int& uploads) {
  auto* gm = dynamic_cast<GlMesh*>(mesh.gpu.get());
  if (gm && gm->generation != ContextGeneration()) gm = nullptr;
  if (gm && gm->version == mesh.version()) return gm;
  if (!gm) {
    auto fresh = std::make_unique<GlMesh>();
    fresh->generation = ContextGeneration();
    fresh->vao = NewVertexArray();
    fresh->vbo = NewBuffer();
    fresh->ebo = NewBuffer();
    gm = fresh.get();
    mesh.gpu = std::move(fresh);
  }
  std::vector<Vertex> verts;
  FillVertices(mesh, verts);
  std::vector<std::uint32_t> indices;
  gm->submeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& t = mesh.GetTriangles(s);
    // All submeshes share one index buffer, and each is remembered as its first index and its
    // count. Submeshes of 6 and 3 indices are stored as (0, 6) and (6, 3). The start has to be
    // taken before the insert below grows the list.
    gm->submeshes.emplace_back(static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(t.size()));
    indices.insert(indices.end(), t.begin(), t.end());
  }
  GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // The vertex array is bound first because the index buffer binding is stored in it; otherwise
  // the binding below would alter whichever vertex array was bound before.
  glBindVertexArray(gm->vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, gm->vbo.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm->ebo.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), usage);
  SetupVertexLayout();
  gm->version = mesh.version();
  ++uploads;
  return gm;
}

namespace {
// Applies to the texture bound to GL_TEXTURE_2D. Pass mips only when the smaller levels exist: a
// mipmap filter on a texture with level 0 alone makes it incomplete, and it would not sample its
// image.
void SetSampling(const Texture2D& tex, bool mips) {
  GLint mag = tex.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint min = tex.filterMode == FilterMode::Point ? GL_NEAREST
              : !mips                              ? GL_LINEAR
              : tex.filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                        : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  GLint wrap = tex.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Sends the texture's pixels: the changed rows into storage that fits, else everything.
void UploadPixels(const Texture2D& tex, GlTexture& gt) {
  const bool single = tex.format() == TextureFormat::R8;
  const GLenum format = single ? GL_RED : GL_RGBA;
  const Texture2D::ChangedRows& rows = tex.changedRows();
  const bool fits = gt.width == tex.width() && gt.height == tex.height() && gt.format == format;
  // Rows are tightly packed. Under GL's default alignment of 4, a one-byte texture 5 pixels wide
  // would be read as 8 bytes per row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (fits && !rows.all) {
    // A last row before the first means no row changed, and nothing is sent. Otherwise both ends
    // are included: rows 2 to 4 of an RGBA texture 100 wide start at byte 800 and send 3 rows.
    if (rows.last >= rows.first) {
      const size_t offset = static_cast<size_t>(rows.first) * tex.width() * tex.bytesPerPixel();
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, tex.width(), rows.last - rows.first + 1, format,
                      GL_UNSIGNED_BYTE, tex.pixels().data() + offset);
    }
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, tex.width(), tex.height(), 0, format, GL_UNSIGNED_BYTE,
                 tex.pixels().data());
    gt.width = tex.width();
    gt.height = tex.height();
    gt.format = format;
  }
  // Cleared only once the pixels are sent, so that the next upload covers just the rows changed
  // after this one.
  tex.ClearChangedRows();
}
}  // namespace

GLuint Prepare(const Texture2D& tex, int& uploads) {
  // A render target's pixels are made on the GPU, so there is nothing to upload or count. The
  // result is 0 if its framebuffer could not be completed.
  if (tex.isRenderTarget()) {
    GlRenderTarget* target = PrepareTarget(tex);
    return target ? target->color.get() : 0;
  }
  auto* gt = dynamic_cast<GlTexture*>(tex.gpu.get());
  if (gt && gt->generation != ContextGeneration()) gt = nullptr;
  if (gt && gt->version == tex.version()) return gt->id.get();
  if (!gt) {
    auto fresh = std::make_unique<GlTexture>();
    fresh->generation = ContextGeneration();
    fresh->id = NewTexture();
    gt = fresh.get();
    tex.gpu = std::move(fresh);
  }
  glBindTexture(GL_TEXTURE_2D, gt->id.get());
  UploadPixels(tex, *gt);
  bool mips = tex.mipmaps && tex.filterMode != FilterMode::Point;
  // The smaller levels are derived from level 0, so they are rebuilt after each upload, even one
  // of a few rows.
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(tex, mips);
  gt->version = tex.version();
  ++uploads;
  return gt->id.get();
}

// Reuses the target while context and size match; a resize builds a new one and loses the old
// contents. The texture's version plays no part. Returns null on failure, and the result is owned
// by tex.gpu.
GlRenderTarget* PrepareTarget(const Texture2D& tex) {
  auto* rt = dynamic_cast<GlRenderTarget*>(tex.gpu.get());
  if (rt && rt->generation == ContextGeneration() && rt->width == tex.width() && rt->height == tex.height()) return rt;
  GLint bound = 0;  // made in the middle of a frame: the frame buffer being drawn stays bound
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  auto fresh = std::make_unique<GlRenderTarget>();
  fresh->generation = ContextGeneration();
  fresh->width = tex.width();
  fresh->height = tex.height();
  fresh->color = NewTexture();
  glBindTexture(GL_TEXTURE_2D, fresh->color.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Only level 0 is allocated, so the filter must not ask for mipmaps, whatever the texture's own
  // setting says.
  SetSampling(tex, false);
  fresh->fbo = NewFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, fresh->fbo.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fresh->color.get(), 0);
  // Depth goes into a renderbuffer: it serves depth testing while drawing to the target but cannot
  // be sampled as a texture.
  fresh->depth = NewRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, fresh->depth.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, tex.width(), tex.height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fresh->depth.get());
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Done before the check on completeness, so the caller gets its framebuffer back on failure too.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  if (!complete) {
    Debug::LogError("GlBackend: render target " + tex.name + " " + std::to_string(tex.width()) + "x" +
                    std::to_string(tex.height()) + " incomplete; its camera draws nothing");
    // Drops an older target of another size as well. With nothing stored, the next call tries
    // again and logs again if it fails.
    tex.gpu.reset();
    return nullptr;
  }
  rt = fresh.get();
  tex.gpu = std::move(fresh);
  return rt;
}

GLuint Prepare(const Cubemap& cube, int& uploads) {
  auto* gt = dynamic_cast<GlTexture*>(cube.gpu.get());
  if (gt && gt->generation != ContextGeneration()) gt = nullptr;
  if (gt && gt->version == cube.version()) return gt->id.get();
  if (!gt) {
    auto fresh = std::make_unique<GlTexture>();
    fresh->generation = ContextGeneration();
    fresh->id = NewTexture();
    gt = fresh.get();
    cube.gpu = std::move(fresh);
  }
  glBindTexture(GL_TEXTURE_CUBE_MAP, gt->id.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int f = 0; f < 6; ++f) {
    // GL numbers the six face targets consecutively from positive X, so the values of CubemapFace
    // must follow the same order: +X, -X, +Y, -Y, +Z, -Z. Each face is sent whole.
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, cube.size(), cube.size(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, cube.face(static_cast<CubemapFace>(f)).data());
  }
  glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  gt->version = cube.version();
  ++uploads;
  return gt->id.get();
}

// Both stages are compiled before either is checked, so one run logs the errors of both. Returns
// false after any compile or link failure.
bool Program::Build(const std::string& name, const std::string& vertex, const std::string& fragment) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint id = glCreateProgram();
  id_ = ProgramHandle(id);
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // Attached shaders are only marked for deletion here; GL frees them when the program lets go of
  // them. Deleting them before the link check covers both outcomes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[4096];
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    Debug::LogError("GlBackend: shader " + name + " does not link: " + log);
    id_.reset();
    return false;
  }
  return true;
}

// Looks each name up in GL once and then answers from the cache. A name the linked program does
// not use is cached as -1, which glUniform calls silently ignore. Needs a successful Build first.
GLint Program::Loc(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  GLint loc = glGetUniformLocation(id_.get(), name);
  locations_.emplace(name, loc);
  return loc;
}


}  // namespace engine::gl
