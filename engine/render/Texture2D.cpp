/*
 * Keeps a texture's pixels in CPU memory and records which of them have to be uploaded again.
 * Images, solid colours and checkers are all written into the same bottom-up byte array. Edits
 * raise version_ and widen changed_, either to a range of rows or to the whole texture; SetPixel
 * does neither, so a run of SetPixel calls must be followed by Apply.
 */
#include "engine/render/Texture2D.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Clamping first keeps values outside 0..1 from wrapping round in the byte; 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

std::shared_ptr<Texture2D> Solid(const vec4& color, const char* name) {
  auto t = Texture2D::Create(1, 1, name);
  t->Fill(color);
  t->filterMode = FilterMode::Point;
  t->mipmaps = false;
  return t;
}
}  // namespace

// The body reads the member name, because the parameter n has already been moved from.
Texture2D::Texture2D(int width, int height, std::string n, TextureFormat format) : name(std::move(n)), format_(format) {
  if (width < 1 || height < 1) {
    Debug::LogWarning("Texture2D: " + name + " size " + std::to_string(width) + "x" + std::to_string(height) +
                      " raised to at least 1x1");
  }
  Resize(std::max(width, 1), std::max(height, 1));
}

// Leaves pixels_ empty, which SetPixel and GetPixel check for before they index into it.
Texture2D::Texture2D(int width, int height, std::string n, NoPixels)
    : name(std::move(n)), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

// Made on the first call and then shared by all callers, so editing it would change it for each of
// them.
const std::shared_ptr<Texture2D>& Texture2D::white() {
  static auto t = Solid(vec4(1.f), "White");
  return t;
}
const std::shared_ptr<Texture2D>& Texture2D::black() {
  static auto t = Solid(vec4(0.f, 0.f, 0.f, 1.f), "Black");
  return t;
}

std::shared_ptr<Texture2D> Texture2D::Checker(int size, int cells, const vec4& a, const vec4& b) {
  auto t = Create(size, size, "Checker");
  cells = std::max(cells, 1);
  for (int y = 0; y < t->height(); ++y) {
    for (int x = 0; x < t->width(); ++x) {
      // Multiplying before dividing spreads the remainder over the cells: 10 pixels in 3 cells
      // give widths of 4, 3 and 3.
      bool odd = ((x * cells / t->width()) + (y * cells / t->height())) % 2;
      t->SetPixel(x, y, odd ? b : a);
    }
  }
  t->Apply();
  return t;
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(std::span<const std::uint8_t> bytes, std::string imageName) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks stb_image for RGBA whatever the file holds; channels only receives the file's
  // own count. The buffer belongs to stb_image and has to go back through stbi_image_free.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    Debug::LogError("Texture2D: " + imageName + " is not an image that can be read (" + stbi_failure_reason() +
                    "); no texture");
    return nullptr;
  }
  auto t = Create(w, h, std::move(imageName));
  auto& px = t->EditPixels();
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {  // files start at the top, textures at the bottom
    std::copy_n(data + static_cast<size_t>(h - 1 - y) * row, row, px.data() + static_cast<size_t>(y) * row);
  }
  stbi_image_free(data);
  return t;
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Debug::LogError("Texture2D: cannot read the image " + file.string() + "; no texture");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LoadImage(bytes, file.filename().string());
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view resourcePath) {
  // The .png wins when both files exist. One that exists but cannot be decoded gives nullptr; the
  // .jpg is not tried after it.
  for (const char* extension : {".png", ".jpg"}) {
    auto file = Resources::Resolve(resourcePath, extension);
    if (!file) return nullptr;  // refused: Resolve said why
    if (std::filesystem::exists(*file)) return LoadImage(*file);
  }
  Debug::LogError("Texture2D: no image " + std::string(resourcePath) + " (.png or .jpg) in the content folder");
  return nullptr;
}

std::vector<std::uint8_t>& Texture2D::EditPixels() {
  MarkAllChanged();
  return pixels_;
}

// Returns the whole pixel array, not a slice, so the caller must index from row 0 and write only
// inside the rows it named.
std::vector<std::uint8_t>& Texture2D::EditRows(int y0, int y1) {
  y0 = std::clamp(y0, 0, height_ - 1);
  y1 = std::clamp(y1, y0, height_ - 1);
  ++version_;
  if (!changed_.all) {
    // The cleared state is 0..-1, and merging with it would wrongly pull in row 0. Otherwise the
    // ranges join into one: 2..4 and then 10..11 become 2..11, with the rows between sent too.
    const bool none = changed_.last < changed_.first;
    changed_.first = none ? y0 : std::min(changed_.first, y0);
    changed_.last = none ? y1 : std::max(changed_.last, y1);
  }
  return pixels_;
}

void Texture2D::SetPixel(int x, int y, const vec4& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
  auto* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * static_cast<size_t>(bytesPerPixel())];
  p[0] = ToByte(c.x);
  if (format_ == TextureFormat::R8) return;
  p[1] = ToByte(c.y);
  p[2] = ToByte(c.z);
  p[3] = ToByte(c.w);
}

vec4 Texture2D::GetPixel(int x, int y) const {
  if (pixels_.empty()) return vec4(0.f);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const auto* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * static_cast<size_t>(bytesPerPixel())];
  if (format_ == TextureFormat::R8) return vec4(p[0] / 255.f, 0.f, 0.f, 1.f);
  return vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

vec4 Texture2D::GetPixelBilinear(float u, float v) const {
  // Texel centres lie at half steps, hence the - 0.5. With a width of 4, u = 0 gives fx = -0.5, so
  // x0 = -1 and tx = 0.5: an even mix of columns 3 and 0.
  float fx = (u - std::floor(u)) * width_ - 0.5f, fy = (v - std::floor(v)) * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  // C++ keeps the sign in %, so n is added to bring -1 to n - 1.
  auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
  vec4 a = GetPixel(wrap(x0, width_), wrap(y0, height_)), b = GetPixel(wrap(x0 + 1, width_), wrap(y0, height_));
  vec4 c = GetPixel(wrap(x0, width_), wrap(y0 + 1, height_)), d = GetPixel(wrap(x0 + 1, width_), wrap(y0 + 1, height_));
  return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), ty);
}

void Texture2D::Fill(const vec4& c) {
  const std::uint8_t px[4] = {ToByte(c.x), ToByte(c.y), ToByte(c.z), ToByte(c.w)};
  const size_t step = static_cast<size_t>(bytesPerPixel());
  // step is 1 for R8, so only the red byte is copied there.
  for (size_t i = 0; i < pixels_.size(); i += step) std::copy(px, px + step, &pixels_[i]);
  MarkAllChanged();
}

void Texture2D::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // The old pixels are lost even when the size stays the same.
  pixels_.assign(static_cast<size_t>(width_) * height_ * static_cast<size_t>(bytesPerPixel()), 0);
  MarkAllChanged();
}

void Texture2D::Apply() { MarkAllChanged(); }

void Texture2D::MarkAllChanged() {
  ++version_;
  // A default ChangedRows has all set, which overrides any row range gathered before.
  changed_ = ChangedRows{};
}

}  // namespace engine
