#pragma once
// The sprite sheet as data: every sprite's name, size and nine-slice borders, and (when
// drawn) its place in one RGBA image of premultiplied pixels. Built from the SVG files by
// SvgSprites, kept between runs by SpriteSheetCache, shown by SpriteAtlas.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

struct SpriteEntry {
  std::string name;
  vec2 size{0.f};    // interface units (the SVG's width and height)
  vec4 border{0.f};  // nine-slice borders: left, bottom, right, top (units)
  int x = 0, y = 0, width = 0, height = 0;  // pixels in the sheet, y from the bottom row
};

struct SpriteSheet {
  std::vector<SpriteEntry> sprites;  // sorted by name
  float scale = 0.f;                 // pixels per unit it was drawn at (0: sizes only)
  int width = 0, height = 0;         // pixels
  std::vector<std::uint8_t> pixels;  // RGBA premultiplied, rows from the bottom
  bool drawn() const { return !pixels.empty(); }
};

// One SVG file of the sprite folder and what was read from it.
struct SvgSource {
  std::string name;  // the file name without ".svg": the sprite's name
  std::filesystem::path file;
  std::vector<std::uint8_t> bytes;
  vec2 size{0.f};  // units
  bool valid = false;
};

}  // namespace engine
