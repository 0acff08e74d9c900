/*
 * Finds clips by name and keeps them in one map shared by the whole program, failures included, so
 * a name is not read again until Clear. Get and PreloadAll both go through ReadNamed, which
 * touches neither the map nor the log, and then through Keep, which stores the result and logs a
 * failure. The map has no lock, so Get, PreloadAll and Clear must not run at the same time on
 * different threads.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <map>
#include <atomic>
#include <thread>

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

// The name becomes part of a path, so dots and separators are refused: "../x" fails at its first
// character.
bool PlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// The clip of a name, or nullptr with the reason (nothing logged: loading threads run it).
std::shared_ptr<AudioClip> ReadNamed(const std::string& name, std::string& why) {
  if (!PlainName(name)) {
    why = "not a clip name (letters, digits, _ and -)";
    return nullptr;
  }
  const std::filesystem::path file = AudioClips::Folder() / (name + ".ogg");
  auto clip = AudioClip::Read(file, name, why);
  if (!clip) why = file.string() + " (" + why + ")";
  return clip;
}

void Keep(const std::string& name, std::shared_ptr<AudioClip> clip, const std::string& why) {
  if (!clip) Debug::LogError("AudioClips: cannot read " + why + "; \"" + name + "\" stays silent");
  Cache().emplace(name, std::move(clip));
}
}  // namespace

std::filesystem::path AudioClips::Folder() { return Resources::ContentFolder() / "audio" / "clips"; }

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name) {
  auto& cache = Cache();
  // A stored nullptr is returned as well, which is what keeps a missing file from being tried and
  // logged at every call.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::string why;
  auto clip = ReadNamed(std::string(name), why);
  Keep(std::string(name), clip, why);
  return clip;
}

int AudioClips::PreloadAll() {
  std::vector<std::string> names;
  for (auto& name : Names()) {
    if (!Cache().count(name)) names.push_back(std::move(name));
  }
  // Decoding is most of start-up's sound work; a few threads share it, the cache and the
  // log stay on this thread.
  std::vector<std::shared_ptr<AudioClip>> clips(names.size());
  std::vector<std::string> reasons(names.size());
  // hardware_concurrency may return 0, which the clamp turns into 1; 16 cores give 4 threads.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> workers;
  std::atomic<size_t> next{0};
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      // Each index is handed out once, so a worker writes only its own elements of clips and
      // reasons and needs no lock.
      for (size_t i = next++; i < names.size(); i = next++) clips[i] = ReadNamed(names[i], reasons[i]);
    });
  }
  for (auto& w : workers) w.join();
  for (size_t i = 0; i < names.size(); ++i) Keep(names[i], clips[i], reasons[i]);
  int usable = 0;
  // Counts the whole map, so clips that Get read earlier are included.
  for (const auto& [name, clip] : Cache()) usable += clip ? 1 : 0;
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

// Sources that hold a clip share its ownership and keep it; only the next Get reads the file anew.
void AudioClips::Clear() { Cache().clear(); }

}  // namespace engine
