#pragma once
// A texture that a camera draws into (Camera::targetTexture): the mini map, the car
// previews. Its pixels live on the GPU only; materials and the interface's texture widget
// use it like any texture. Without GL (headless) it is never drawn and samples as nothing.
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture final : public Texture2D {
 public:
  // width, height in pixels (>= 1); depth: whether the camera gets a depth buffer.
  RenderTexture(int width, int height, std::string name = "RenderTexture", bool depth = true);
  static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = "RenderTexture",
                                               bool depth = true) {
    return std::make_shared<RenderTexture>(width, height, std::move(name), depth);
  }
  bool isRenderTarget() const override { return true; }
  bool hasDepth() const { return depth_; }

 private:
  bool depth_ = true;
};

}  // namespace engine
