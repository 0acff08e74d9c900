/*
 * Checks that a pixel buffer fits its stated size before stb_image_write encodes it, so a mismatch
 * is logged and never reaches the encoder.
 */
#include "engine/render/PngWriter.h"

#define STBIW_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/Debug.h"

namespace engine {

bool WritePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height) {
  // The cast comes first so that the product is computed in size_t, not int.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Debug::LogError("PngWriter: " + path + " has " + std::to_string(rgba.size()) + " bytes for " +
                    std::to_string(width) + "x" + std::to_string(height) + "; nothing written");
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Debug::LogError("PngWriter: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
