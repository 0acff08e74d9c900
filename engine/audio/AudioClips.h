#pragma once
// The game's clips by name: content/audio/clips/<Name>.ogg, made from the recipes in
// content/audio/recipes (see content/audio/README.md). A clip is read on first use and
// kept; PreloadAll reads them all at start-up. Files tagged STREAM=1 (the music and the
// long ambience loops) are streamed, every other clip is decoded whole. A missing or
// damaged file is logged once and its name gives nullptr, so that sound stays silent.
//
// CLIP LIST (rename nothing without the recipes). "3D" clips are mono and meant for
// spatial sources on game objects; "2D" clips for unpositioned sources. Loops loop the
// whole clip unless noted.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

class AudioClips {
 public:
  static std::filesystem::path Folder();
  static std::shared_ptr<AudioClip> Get(std::string_view name);
  // Reads every clip file of the folder now; returns how many were usable.
  static int PreloadAll();
  // The names of the clip files present, sorted.
  static std::vector<std::string> Names();
  // Forgets every clip (tests; a changed content folder).
  static void Clear();
};

}  // namespace engine
