/*
 * Sets up a texture that starts without pixels, for a camera to draw into.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, std::string name, bool depth)
    : Texture2D(width, height, std::move(name), NoPixels{}), depth_(depth) {
  // Only the base level is drawn into.
  mipmaps = false;
  wrapMode = TextureWrapMode::Clamp;
}

}  // namespace engine
