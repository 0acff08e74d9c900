#pragma once
// The interface's one sprite texture: every SVG of the sprite folder (content/ui) drawn at
// the window's scale into one sheet at start-up (from the cache when nothing changed), and
// the sprites found in it by name. A name that is missing draws a magenta square and says
// so in the log, once per name.
//
// Headless (no GL) it reads the sprites' sizes only, so layout and hit testing need no
// drawing. The scale is the window's pixels per interface unit, rounded up to a quarter,
// and a new window scale draws the sheet again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

class Texture2D;

class SpriteAtlas {
 public:
  struct Sprite {
    std::string name;
    vec2 size{32.f};     // interface units
    vec4 border{0.f};    // nine-slice borders: left, bottom, right, top (units)
    vec4 uv{0.f};        // u0, v0, u1, v1 in the texture (v from the bottom)
    bool missing = false;
  };

  static SpriteAtlas& Shared();

  // Ready at that scale: drawn when drawPixels, else sizes only. Does nothing when it
  // already is (a drawn sheet also serves sizes-only requests).
  void Prepare(float pixelsPerUnit, bool drawPixels);
  // The sprite of that name; the missing placeholder (logged once) when there is none.
  const Sprite& Find(std::string_view name);
  bool Has(std::string_view name);
  std::vector<std::string> Names();
  // nullptr until drawn.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // Changes on every (re)load: sprites fill their look again.
  std::uint64_t epoch() const { return epoch_; }

  struct LoadReport {
    double ms = 0.0;
    bool drawn = false, fromCache = false;
    int sprites = 0, width = 0, height = 0;
    float scale = 0.f;
  };
  const LoadReport& lastLoad() const { return report_; }

  // Where sprites and the cache live (content/ui and the player's cache folder unless set).
  void SetFolder(const std::filesystem::path& folder);
  void SetCacheFolder(const std::filesystem::path& folder);
  // Forgets everything loaded (tests; the next Prepare or Find loads again).
  void Reset();

 private:
  void Load(float scale, bool draw);
  void Adopt(SpriteSheet sheet);
  std::filesystem::path folder() const;

  std::vector<Sprite> sprites_;  // sorted by name
  Sprite missing_;
  std::set<std::string, std::less<>> reported_;
  std::shared_ptr<Texture2D> texture_;
  std::filesystem::path folder_, cacheFolder_;
  bool loaded_ = false, drawn_ = false;
  float scale_ = 0.f;
  std::uint64_t epoch_ = 0;
  LoadReport report_;
};

}  // namespace engine
