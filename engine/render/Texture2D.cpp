#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

std::shared_ptr<Texture2D> Solid(const vec4& color, const char* name) {
  auto t = Texture2D::Create(1, 1, name);
  t->Fill(color);
  t->filterMode = FilterMode::Point;
  t->mipmaps = false;
  return t;
}
}  // namespace

Texture2D::Texture2D(int width, int height, std::string n) : name(std::move(n)) {
  if (width < 1 || height < 1) {
    Debug::LogWarning("Texture2D: " + name + " size " + std::to_string(width) + "x" + std::to_string(height) +
                      " raised to at least 1x1");
  }
  Resize(std::max(width, 1), std::max(height, 1));
}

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
      bool odd = ((x * cells / t->width()) + (y * cells / t->height())) % 2;
      t->SetPixel(x, y, odd ? b : a);
    }
  }
  t->Apply();
  return t;
}

void Texture2D::SetPixel(int x, int y, const vec4& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  auto* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.x);
  p[1] = ToByte(c.y);
  p[2] = ToByte(c.z);
  p[3] = ToByte(c.w);
}

vec4 Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const auto* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return vec4(p[0], p[1], p[2], p[3]) / 255.f;
}

vec4 Texture2D::GetPixelBilinear(float u, float v) const {
  float fx = (u - std::floor(u)) * width_ - 0.5f, fy = (v - std::floor(v)) * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
  vec4 a = GetPixel(wrap(x0, width_), wrap(y0, height_)), b = GetPixel(wrap(x0 + 1, width_), wrap(y0, height_));
  vec4 c = GetPixel(wrap(x0, width_), wrap(y0 + 1, height_)), d = GetPixel(wrap(x0 + 1, width_), wrap(y0 + 1, height_));
  return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), ty);
}

void Texture2D::Fill(const vec4& c) {
  std::uint8_t px[4] = {ToByte(c.x), ToByte(c.y), ToByte(c.z), ToByte(c.w)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
  ++version_;
}

void Texture2D::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  ++version_;
}

}  // namespace engine
