#pragma once
// The recipe book: every clip and music piece of content/audio/recipes/*.txt, and their
// rendering into samples. A sound clip is a "clip" line followed by its layer lines; a
// piece of music is a "music" line followed by its instruments, chords and tracks (see
// content/audio/README.md for the whole format).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "RecipeText.h"

namespace synth {

struct ClipRecipe {
  std::string name;
  bool music = false;
  RecipeLine header;
  std::vector<RecipeLine> body;  // the lines after the header, up to the next clip or music
  std::uint64_t fingerprint = 0;  // of the recipe's text and the synthesiser's version
};

struct RenderedClip {
  std::string name;
  int channels = 1;
  int rate = 48000;
  std::vector<float> samples;  // interleaved, -1..1
  bool loop = false;           // the whole clip loops
  bool stream = false;         // played from its file a piece at a time
  std::uint64_t fingerprint = 0;
  long long frames() const { return static_cast<long long>(samples.size()) / channels; }
};

// The version of the synthesiser, part of every fingerprint: raise it when a change to the
// code changes what recipes sound like.
constexpr int kSynthVersion = 2;

std::vector<ClipRecipe> ParseRecipes(std::string_view text, const std::string& file, Errors& errors);
// Every .txt file of the folder, in name order; names must be unique.
std::vector<ClipRecipe> ReadRecipeFolder(const std::filesystem::path& folder, Errors& errors);
RenderedClip RenderClip(const ClipRecipe& recipe, Errors& errors);

}  // namespace synth
