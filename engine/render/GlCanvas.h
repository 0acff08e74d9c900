#pragma once
// Draws canvas batches (the interface, the statistics overlay) over the frame: one program,
// the batch's texture on unit 0 and the glyph atlas on unit 1, premultiplied blending, the
// clip rectangle as a scissor plus the shader's soft edges. Internal to the GL backend.
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/GlResources.h"

namespace engine {

class GlCanvas {
 public:
  bool Init();
  // width, height: pixels of the target. Meshes are sent again only when their version moved.
  void Draw(const std::vector<CanvasBatch>& batches, int width, int height, int& uploads);

 private:
  void Bind(const CanvasMesh& mesh, int& uploads);
  void SetClip(const CanvasBatch& batch, int width, int height);

  gl::Program program_;
  GLint screen_ = -1, clipped_ = -1, clip_ = -1, softness_ = -1, circle_ = -1;
};

}  // namespace engine
