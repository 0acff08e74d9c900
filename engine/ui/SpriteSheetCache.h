#pragma once
// A drawn sprite sheet kept between runs in the player's cache folder
// ($XDG_CACHE_HOME/vantor-drive, else ~/.cache/vantor-drive), one file per key: the key
// covers every SVG file's name and contents, slices.txt and the scale, so replacing a file
// (or a new window size) draws the sheet again on the next start. Only the three newest
// sheets are kept. A broken or foreign file is ignored (the sheet is drawn).
#include <cstdint>
#include <filesystem>

#include "engine/ui/SpriteSheet.h"

namespace engine {

class SpriteSheetCache {
 public:
  static std::filesystem::path DefaultFolder();
  static std::filesystem::path FileFor(const std::filesystem::path& folder, std::uint64_t key);
  // The sheet stored under that key; false when there is none (or it is unreadable).
  static bool Read(const std::filesystem::path& folder, std::uint64_t key, SpriteSheet& out);
  // Stores the sheet (written aside, then renamed into place); false (logged) when the folder
  // cannot be written.
  static bool Write(const std::filesystem::path& folder, std::uint64_t key, const SpriteSheet& sheet);
};

}  // namespace engine
