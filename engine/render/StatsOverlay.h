#pragma once
// The statistics overlay's picture: its lines in Roboto at the top left of the window,
// white on a dark band, as a canvas mesh rebuilt only when the text or the window's
// height changes. Internal to the render system.
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/TextLayout.h"

namespace engine {

class StatsOverlay {
 public:
  static constexpr int kPixelSize = 15;
  // The batch that draws the text in a window of that height; false without a font.
  bool Build(const std::string& text, int windowHeight, CanvasBatch& batch);

 private:
  void Fill(Font& font, int windowHeight);
  CanvasMesh mesh_;
  TextLayout layout_;
  std::vector<GlyphQuad> quads_;
  std::string text_;
  int height_ = -1;
  std::uint64_t epoch_ = 0;
};

}  // namespace engine
