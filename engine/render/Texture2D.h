#pragma once
// A 2D RGBA8 texture made by code (road markings, the Dodge's livery, sprite sheets,
// font atlases). Edit pixels, then Apply() to send them to the GPU.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/GpuResource.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
 public:
  // width, height in pixels (>= 1; smaller values are raised to 1 with a log line).
  Texture2D(int width, int height, std::string name = "Texture");
  static std::shared_ptr<Texture2D> Create(int width, int height, std::string name = "Texture") {
    return std::make_shared<Texture2D>(width, height, std::move(name));
  }
  // Shared 1x1 textures used when a material has no texture set.
  static const std::shared_ptr<Texture2D>& white();
  static const std::shared_ptr<Texture2D>& black();
  // A two-colour checker of cells x cells squares (tests, placeholders).
  static std::shared_ptr<Texture2D> Checker(int size, int cells, const vec4& a, const vec4& b);

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  bool mipmaps = true;

  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels from the lower left corner, row by row, 4 bytes each (RGBA).
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& EditPixels() { ++version_; return pixels_; }
  void SetPixel(int x, int y, const vec4& color);  // outside the texture: ignored
  vec4 GetPixel(int x, int y) const;               // clamped to the edge
  // Bilinear sample at uv 0..1 (repeat wrap).
  vec4 GetPixelBilinear(float u, float v) const;
  void Fill(const vec4& color);
  void Resize(int width, int height);  // contents cleared to transparent black
  // The pixels changed (after SetPixel/Fill): upload before the next draw.
  void Apply() { ++version_; }
  std::uint64_t version() const { return version_; }

  mutable std::unique_ptr<GpuResource> gpu;

 private:
  int width_ = 1, height_ = 1;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
