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

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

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

std::uint64_t ContextGeneration() { return g_live ? g_generation : 0; }
void BumpContextGeneration() {
  ++g_generation;
  g_live = !g_live;
}

GlMesh::~GlMesh() {
  if (generation == 0 || generation != ContextGeneration()) return;
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ebo);
}

GlTexture::~GlTexture() {
  if (generation == 0 || generation != ContextGeneration()) return;
  glDeleteTextures(1, &id);
}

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

GlMesh* Prepare(const Mesh& mesh, int& uploads) {
  auto* gm = dynamic_cast<GlMesh*>(mesh.gpu.get());
  if (gm && gm->generation != ContextGeneration()) gm = nullptr;
  if (gm && gm->version == mesh.version()) return gm;
  if (!gm) {
    auto fresh = std::make_unique<GlMesh>();
    fresh->generation = ContextGeneration();
    glGenVertexArrays(1, &fresh->vao);
    glGenBuffers(1, &fresh->vbo);
    glGenBuffers(1, &fresh->ebo);
    gm = fresh.get();
    mesh.gpu = std::move(fresh);
  }
  std::vector<Vertex> verts;
  FillVertices(mesh, verts);
  std::vector<std::uint32_t> indices;
  gm->submeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& t = mesh.GetTriangles(s);
    gm->submeshes.emplace_back(static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(t.size()));
    indices.insert(indices.end(), t.begin(), t.end());
  }
  GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(gm->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gm->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm->ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), usage);
  SetupVertexLayout();
  gm->version = mesh.version();
  ++uploads;
  return gm;
}

GLuint Prepare(const Texture2D& tex, int& uploads) {
  auto* gt = dynamic_cast<GlTexture*>(tex.gpu.get());
  if (gt && gt->generation != ContextGeneration()) gt = nullptr;
  if (gt && gt->version == tex.version()) return gt->id;
  if (!gt) {
    auto fresh = std::make_unique<GlTexture>();
    fresh->generation = ContextGeneration();
    glGenTextures(1, &fresh->id);
    gt = fresh.get();
    tex.gpu = std::move(fresh);
  }
  glBindTexture(GL_TEXTURE_2D, gt->id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, tex.pixels().data());
  bool mips = tex.mipmaps && tex.filterMode != FilterMode::Point;
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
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
  gt->version = tex.version();
  ++uploads;
  return gt->id;
}

GLuint Prepare(const Cubemap& cube, int& uploads) {
  auto* gt = dynamic_cast<GlTexture*>(cube.gpu.get());
  if (gt && gt->generation != ContextGeneration()) gt = nullptr;
  if (gt && gt->version == cube.version()) return gt->id;
  if (!gt) {
    auto fresh = std::make_unique<GlTexture>();
    fresh->generation = ContextGeneration();
    glGenTextures(1, &fresh->id);
    gt = fresh.get();
    cube.gpu = std::move(fresh);
  }
  glBindTexture(GL_TEXTURE_CUBE_MAP, gt->id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int f = 0; f < 6; ++f) {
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
  return gt->id;
}

bool Program::Build(const std::string& name, const std::string& vertex, const std::string& fragment) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!vs || !fs) return false;
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[4096];
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    Debug::LogError("GlBackend: shader " + name + " does not link: " + log);
    return false;
  }
  return true;
}

GLint Program::Loc(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  GLint loc = glGetUniformLocation(id_, name);
  locations_.emplace(name, loc);
  return loc;
}

Program::~Program() {
  if (id_ && ContextGeneration() != 0) glDeleteProgram(id_);
}

}  // namespace engine::gl
