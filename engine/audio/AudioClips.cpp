#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Name -> clip, or nullptr for a name already found missing (logged once).
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

bool PlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::shared_ptr<AudioClip> LoadNamed(std::string_view name) {
  if (!PlainName(name)) {
    Debug::LogError("AudioClips: \"" + std::string(name) + "\" is not a clip name (letters, digits, _ and -); silent");
    return nullptr;
  }
  const std::filesystem::path file = AudioClips::Folder() / (std::string(name) + ".ogg");
  std::string why;
  auto header = OggVorbisFile::Open(file, why);
  if (!header) {
    Debug::LogError("AudioClips: cannot read " + file.string() + " (" + why + "); \"" + std::string(name) +
                    "\" stays silent");
    return nullptr;
  }
  const bool stream = header->Comment("STREAM") == "1";
  header.reset();
  return stream ? AudioClip::OpenStream(file, std::string(name)) : AudioClip::Load(file, std::string(name));
}
}  // namespace

std::filesystem::path AudioClips::Folder() { return Resources::ContentFolder() / "audio" / "clips"; }

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto clip = LoadNamed(name);
  cache.emplace(std::string(name), clip);
  return clip;
}

int AudioClips::PreloadAll() {
  int usable = 0;
  for (const auto& name : Names()) usable += Get(name) != nullptr ? 1 : 0;
  return usable;
}

std::vector<std::string> AudioClips::Names() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
    if (entry.path().extension() == ".ogg") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void AudioClips::Clear() { Cache().clear(); }

}  // namespace engine
