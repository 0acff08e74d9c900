#pragma once
// A 2D texture made by code (road markings, the Dodge's livery, sprite sheets, glyph
// atlases) or loaded from an image file (PNG, JPEG, ... through stb_image). Edit pixels,
// then Apply() to send them to the GPU; a texture that grows row by row (a glyph atlas)
// marks only the rows it changed, and only those are sent again.
//
// Formats: RGBA32 (4 bytes a pixel) and R8 (one byte: coverage of a glyph atlas; it reads
// as (r, 0, 0, 1) like the GPU samples it).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/GpuResource.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };
enum class TextureFormat { RGBA32, R8 };

class Texture2D {
 public:
  // width, height in pixels (>= 1; smaller values are raised to 1 with a log line).
  Texture2D(int width, int height, std::string name = "Texture", TextureFormat format = TextureFormat::RGBA32);
  virtual ~Texture2D() = default;
  static std::shared_ptr<Texture2D> Create(int width, int height, std::string name = "Texture",
                                           TextureFormat format = TextureFormat::RGBA32) {
    return std::make_shared<Texture2D>(width, height, std::move(name), format);
  }
  // Shared 1x1 textures used when a material has no texture set.
  static const std::shared_ptr<Texture2D>& white();
  static const std::shared_ptr<Texture2D>& black();
  // A two-colour checker of cells x cells squares (tests, placeholders).
  static std::shared_ptr<Texture2D> Checker(int size, int cells, const vec4& a, const vec4& b);

  // --- image files (RGBA32, rows from the bottom like every texture) ---
  // nullptr and a log line naming the file and the reason when it cannot be read.
  static std::shared_ptr<Texture2D> LoadImage(const std::filesystem::path& file);
  static std::shared_ptr<Texture2D> LoadImage(std::span<const std::uint8_t> fileBytes, std::string name);
  // An image by resource path without extension ("Maps/City" is content/Maps/City.png or
  // .jpg); nullptr and a log line when missing or refused.
  static std::shared_ptr<Texture2D> Load(std::string_view resourcePath);

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  bool mipmaps = true;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::R8 ? 1 : 4; }
  // A render target's pixels live on the GPU only (RenderTexture).
  virtual bool isRenderTarget() const { return false; }

  // Pixels from the lower left corner, row by row, bytesPerPixel() each.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& EditPixels();
  // Editing only rows y0..y1 (inclusive): just those are sent again.
  std::vector<std::uint8_t>& EditRows(int y0, int y1);
  void SetPixel(int x, int y, const vec4& color);  // outside the texture: ignored
  vec4 GetPixel(int x, int y) const;               // clamped to the edge
  // Bilinear sample at uv 0..1 (repeat wrap).
  vec4 GetPixelBilinear(float u, float v) const;
  void Fill(const vec4& color);
  void Resize(int width, int height);  // contents cleared to transparent black
  // The pixels changed (after SetPixel/Fill): upload before the next draw.
  void Apply();
  std::uint64_t version() const { return version_; }

  // What changed since the backend last uploaded: every row, or rows first..last.
  struct ChangedRows {
    bool all = true;
    int first = 0, last = -1;
  };
  const ChangedRows& changedRows() const { return changed_; }
  void ClearChangedRows() const { changed_ = ChangedRows{false, 0, -1}; }

  mutable std::unique_ptr<GpuResource> gpu;

 protected:
  // A texture without CPU pixels (render targets).
  struct NoPixels {};
  Texture2D(int width, int height, std::string name, NoPixels);

 private:
  void MarkAllChanged();
  int width_ = 1, height_ = 1;
  TextureFormat format_ = TextureFormat::RGBA32;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
  mutable ChangedRows changed_;
};

}  // namespace engine
