/*
 * Loads a folder of SVG sprites into a table of sizes, borders and texture coordinates, with one
 * texture behind it when pixels are wanted. Prepare loads for a given scale; Find, Has and Names
 * load on demand with sizes only, so a layout can ask for a size before anything is drawn. Load
 * gets a sheet by measuring, from the cache or by drawing, and Adopt puts it in place of the old
 * table and texture. epoch_ grows whenever the table is replaced or cleared.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteSheetCache.h"
#include "engine/ui/SvgSprites.h"

namespace engine {

SpriteAtlas& SpriteAtlas::Shared() {
  static SpriteAtlas atlas;
  return atlas;
}

void SpriteAtlas::SetFolder(const std::filesystem::path& folder) {
  folder_ = folder;
  Reset();
}
// Unlike SetFolder this drops nothing: the new folder counts from the next load that draws.
void SpriteAtlas::SetCacheFolder(const std::filesystem::path& folder) { cacheFolder_ = folder; }

void SpriteAtlas::Reset() {
  sprites_.clear();
  reported_.clear();
  texture_.reset();
  loaded_ = drawn_ = false;
  scale_ = 0.f;
  ++epoch_;
}

std::filesystem::path SpriteAtlas::folder() const {
  return folder_.empty() ? Resources::ContentFolder() / "ui" : folder_;
}

void SpriteAtlas::Prepare(float pixelsPerUnit, bool drawPixels) {
  // Rounds up to quarter steps, so small changes of size don't redraw the sheet: 1.3 becomes
  // ceil(5.199) / 4 = 1.5. The 0.001 keeps a value a hair above a step, such as 1.0001, at that
  // step.
  const float scale = std::max(0.25f, std::ceil(pixelsPerUnit * 4.f - 0.001f) / 4.f);
  // A request for sizes is met by any earlier load; one for pixels needs a drawn sheet of the same
  // scale.
  if (loaded_ && (!drawPixels || (drawn_ && scale == scale_))) return;
  Load(scale, drawPixels);
}

void SpriteAtlas::Load(float scale, bool draw) {
  const auto start = std::chrono::steady_clock::now();
  const std::filesystem::path dir = folder();
  std::vector<SvgSource> sources = SvgSprites::Read(dir);
  std::string slicesText;
  auto slices = SvgSprites::ReadSlices(dir / "slices.txt", &slicesText);
  // Cleared before Adopt, which writes the texture's width and height into it.
  report_ = LoadReport{};
  report_.scale = scale;
  SpriteSheet sheet;
  if (!draw) {
    sheet = SvgSprites::Measure(sources, slices);
  } else {
    // The key is made from what Draw works on: the sources, the slices (as raw text) and the
    // scale.
    const std::uint64_t key = SvgSprites::Key(sources, slicesText, scale);
    const auto cache = cacheFolder_.empty() ? SpriteSheetCache::DefaultFolder() : cacheFolder_;
    report_.fromCache = SpriteSheetCache::Read(cache, key, sheet);
    if (!report_.fromCache) {
      sheet = SvgSprites::Draw(sources, slices, scale);
      SpriteSheetCache::Write(cache, key, sheet);
    }
  }
  Adopt(std::move(sheet));
  report_.drawn = drawn_;
  report_.sprites = static_cast<int>(sprites_.size());
  report_.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Debug::Log("SpriteAtlas: " + std::to_string(report_.sprites) + " sprites from " + dir.string() +
             (drawn_ ? " drawn at " + std::to_string(scale).substr(0, 4) + " px a unit into " + std::to_string(report_.width) +
                           "x" + std::to_string(report_.height) + (report_.fromCache ? " (cached)" : "")
                     : " (sizes only)") +
             " in " + std::to_string(static_cast<int>(report_.ms)) + " ms");
}

void SpriteAtlas::Adopt(SpriteSheet sheet) {
  sprites_.clear();
  missing_ = Sprite{};
  missing_.missing = true;
  const float w = static_cast<float>(std::max(sheet.width, 1)), h = static_cast<float>(std::max(sheet.height, 1));
  for (const SpriteEntry& e : sheet.sprites) {
    Sprite s;
    s.name = e.name;
    s.size = e.size;
    s.border = e.border;
    s.uv = vec4(e.x / w, e.y / h, (e.x + e.width) / w, (e.y + e.height) / h);
    // The unnamed entry is the square for missing sprites. It stays out of the table, so looking
    // up an empty name ends at missing_.
    if (e.name.empty()) {
      missing_.uv = s.uv + vec4(1.f / w, 1.f / h, -1.f / w, -1.f / h);  // inside the square
      continue;
    }
    sprites_.push_back(std::move(s));
  }
  // Find and Has search by halves and need this order.
  std::sort(sprites_.begin(), sprites_.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
  drawn_ = sheet.drawn();
  texture_.reset();
  if (drawn_) {
    texture_ = Texture2D::Create(sheet.width, sheet.height, "SpriteAtlas");
    texture_->mipmaps = false;
    texture_->wrapMode = TextureWrapMode::Clamp;
    texture_->EditPixels() = std::move(sheet.pixels);
    report_.width = sheet.width;
    report_.height = sheet.height;
  }
  scale_ = sheet.scale;
  loaded_ = true;
  ++epoch_;
}

// The reference points into the atlas: don't keep it across a Prepare or Reset, which may replace
// the table.
const SpriteAtlas::Sprite& SpriteAtlas::Find(std::string_view name) {
  if (!loaded_) Load(1.f, false);
  auto it = std::lower_bound(sprites_.begin(), sprites_.end(), name, [](const Sprite& s, std::string_view n) { return s.name < n; });
  if (it != sprites_.end() && it->name == name) return *it;
  // insert reports true only for a new name, so each missing name is logged once until Reset
  // clears the set. An empty name is not logged.
  if (!name.empty() && reported_.insert(std::string(name)).second) {
    Debug::LogWarning("SpriteAtlas: no sprite \"" + std::string(name) + "\" in " + folder().string() +
                      " (add " + std::string(name) + ".svg); it draws magenta");
  }
  return missing_;
}

bool SpriteAtlas::Has(std::string_view name) {
  if (!loaded_) Load(1.f, false);
  auto it = std::lower_bound(sprites_.begin(), sprites_.end(), name, [](const Sprite& s, std::string_view n) { return s.name < n; });
  return it != sprites_.end() && it->name == name;
}

std::vector<std::string> SpriteAtlas::Names() {
  if (!loaded_) Load(1.f, false);
  std::vector<std::string> out;
  for (const Sprite& s : sprites_) out.push_back(s.name);
  return out;
}

}  // namespace engine
