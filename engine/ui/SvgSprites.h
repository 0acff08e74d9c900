#pragma once
// Reading and drawing the sprite folder (content/ui): one sprite per SVG file, named by
// the file (Icon_eye02.svg is "Icon_eye02"), sized by the SVG's width and height in
// interface units, drawn by librsvg over cairo at the window's scale. Nine-sliced sprites
// list their borders in slices.txt, one line per sprite: "Name left top right bottom" in
// units; '#' starts a comment. Bad files and lines are logged and skipped.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/SpriteSheet.h"

namespace engine {

class SvgSprites {
 public:
  static constexpr int kPadding = 2;  // pixels between sprites; the edge pixels are repeated into it

  // The SVG files of a folder, sorted by name, with their bytes and sizes.
  static std::vector<SvgSource> Read(const std::filesystem::path& folder);
  // "Name left top right bottom" lines: borders as left, bottom, right, top.
  static std::map<std::string, vec4> ReadSlices(const std::filesystem::path& file, std::string* text = nullptr);
  // A number for the folder's contents and the scale: it changes when any file does.
  static std::uint64_t Key(const std::vector<SvgSource>& sources, const std::string& slicesText, float scale);
  // A sheet of every valid source drawn at `scale` pixels per unit (premultiplied RGBA),
  // with a small magenta square named "" for missing sprites.
  static SpriteSheet Draw(const std::vector<SvgSource>& sources, const std::map<std::string, vec4>& slices, float scale);
  // A sheet of sizes only (headless: nothing is drawn).
  static SpriteSheet Measure(const std::vector<SvgSource>& sources, const std::map<std::string, vec4>& slices);
};

}  // namespace engine
