#pragma once
// Overlay text for the statistics display: DejaVu Sans baked once into a glyph atlas
// (stb_truetype), drawn as one batch of quads over a dark band. Internal to the GL backend.
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/render/GlResources.h"

namespace engine {

class GlText {
 public:
  ~GlText();
  // False (and a log line) when no font is found; the overlay is then not drawn.
  bool Init();
  // Draws the lines at the top left of a width x height target.
  void Draw(const std::string& text, int width, int height);
  // Where the font is looked for (the first that exists is used).
  static std::vector<std::string> FontCandidates();

 private:
  gl::Program program_;
  gl::VertexArrayHandle vao_;
  gl::BufferHandle vbo_;
  gl::TextureHandle texture_;
  GLint screenLoc_ = -1;
  std::vector<unsigned char> bakedChars_;  // stbtt_bakedchar[96]
};

}  // namespace engine
