/*
 * Turns canvas batches into GL draw calls through one shader program. Init has to succeed first,
 * since Draw returns at once without a program. For each batch Draw refreshes the mesh and
 * textures if they are stale, binds them, sets the clip and circle uniforms and draws a range of
 * the mesh's indices. The GL objects of a mesh hang on its gpu field, tagged with the context
 * generation, so a mesh that outlives a context gets new objects on its next draw.
 */
#include "engine/render/GlCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {
// The included file has to expand to a C++ string literal. It must not bring its own version line,
// because Init puts the prelude in front of it.
const char* kVert =
#include "engine/render/shaders/Canvas.vert"
    ;
const char* kFrag =
#include "engine/render/shaders/Canvas.frag"
    ;

struct GlCanvasMesh final : GpuResource {
  std::uint64_t generation = 0;
  gl::VertexArrayHandle vao;
  gl::BufferHandle vbo, ebo;
};

// Needs the target vertex array and vertex buffer bound, because each pointer call captures the
// current array buffer. Colour bytes are normalized, so 255 reaches the shader as 1.0.
void SetupLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(CanvasVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, mode)));
}
}  // namespace

bool GlCanvas::Init() {
  const std::string prelude = gl::ShaderPrelude();
  if (!program_.Build("Canvas", prelude + kVert, prelude + kFrag)) return false;
  program_.Use();
  // Sampler uniforms take unit numbers, not texture ids, and go to the program in use. They stay
  // with the program, so Draw only has to bind the textures.
  glUniform1i(program_.Loc("u_Texture"), 0);
  glUniform1i(program_.Loc("u_Glyphs"), 1);
  screen_ = program_.Loc("u_Screen");
  clipped_ = program_.Loc("u_Clipped");
  clip_ = program_.Loc("u_Clip");
  softness_ = program_.Loc("u_Softness");
  circle_ = program_.Loc("u_Circle");
  glUseProgram(0);
  return true;
}

void GlCanvas::Bind(const CanvasMesh& mesh, int& uploads) {
  auto* gm = dynamic_cast<GlCanvasMesh*>(mesh.gpu.get());
  // Object names from an earlier context mean nothing in this one, so such an entry counts as
  // absent.
  if (gm && gm->generation != gl::ContextGeneration()) gm = nullptr;
  if (!gm) {
    auto fresh = std::make_unique<GlCanvasMesh>();
    fresh->generation = gl::ContextGeneration();
    fresh->vao = gl::NewVertexArray();
    fresh->vbo = gl::NewBuffer();
    fresh->ebo = gl::NewBuffer();
    glBindVertexArray(fresh->vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, fresh->vbo.get());
    // The vertex array remembers this binding, so binding the vao alone brings the index buffer
    // back. It does not remember the array buffer binding, which is why an upload binds that one
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fresh->ebo.get());
    SetupLayout();
    gm = fresh.get();
    mesh.gpu = std::move(fresh);
  }
  glBindVertexArray(gm->vao.get());
  if (gm->version == mesh.version) return;
  glBindBuffer(GL_ARRAY_BUFFER, gm->vbo.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(CanvasVertex)),
               mesh.vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_DYNAMIC_DRAW);
  gm->version = mesh.version;
  ++uploads;
}

void GlCanvas::SetClip(const CanvasBatch& b, int width, int height) {
  glUniform1i(clipped_, b.clipped ? 1 : 0);
  if (!b.clipped) {
    // The scissor test stays on for the whole batch loop, so an unclipped batch must widen the box
    // that the previous one left.
    glScissor(0, 0, width, height);
    return;
  }
  glUniform4f(clip_, b.clip.xMin(), b.clip.yMin(), b.clip.xMax(), b.clip.yMax());
  glUniform2f(softness_, b.softness.x, b.softness.y);
  // Nothing outside the rectangle is shaded at all.
  const int x0 = std::clamp(static_cast<int>(std::floor(b.clip.xMin())), 0, width);
  const int y0 = std::clamp(static_cast<int>(std::floor(b.clip.yMin())), 0, height);
  // The lower bound is x0, so the width cannot go negative, which glScissor rejects. With a width
  // of 800, a clip from 10.3 to 20.2 gives 10 to 21, and one from 900 to 950 gives 800 to 800, an
  // empty box.
  const int x1 = std::clamp(static_cast<int>(std::ceil(b.clip.xMax())), x0, width);
  const int y1 = std::clamp(static_cast<int>(std::ceil(b.clip.yMax())), y0, height);
  glScissor(x0, y0, x1 - x0, y1 - y0);
}

void GlCanvas::Draw(const std::vector<CanvasBatch>& batches, int width, int height, int& uploads) {
  if (batches.empty() || !program_.id()) return;
  program_.Use();
  glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (const CanvasBatch& b : batches) {
    if (!b.mesh || b.indexCount == 0) continue;
    Bind(*b.mesh, uploads);
    // Both textures are prepared before either is bound, because an upload binds its texture to
    // whichever unit is active.
    GLuint texture = gl::Prepare(b.texture ? *b.texture : *Texture2D::white(), uploads);
    GLuint glyphs = gl::Prepare(b.glyphs ? *b.glyphs : *Texture2D::white(), uploads);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphs);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetClip(b, width, height);
    glUniform4f(circle_, b.circle.x, b.circle.y, b.circle.z, b.circle.w);
    // With an index buffer bound the last argument is a byte offset, at 4 bytes per index:
    // firstIndex 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * 4));
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // glClear obeys the depth mask, so with writes left off a later depth clear would do nothing.
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace engine
