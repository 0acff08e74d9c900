#pragma once
// Encodes a rendered clip as Ogg Vorbis with the comments the game reads: LOOPSTART and
// LOOPLENGTH for loops, STREAM=1 for clips played from their file, and FINGERPRINT, the
// recipe's fingerprint that tells a stale file.
#include <filesystem>
#include <string>

#include "Recipes.h"

namespace synth {

// quality: Vorbis VBR quality, -0.1..1. False with the reason when writing fails.
bool WriteOgg(const RenderedClip& clip, const std::filesystem::path& file, float quality, std::string& why);
std::string FingerprintText(std::uint64_t fingerprint);

}  // namespace synth
