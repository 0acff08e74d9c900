// vantor-synth: makes the game's clips from their recipes.
//   vantor-synth                      render every clip whose file is missing or stale
//   vantor-synth --all                render every clip
//   vantor-synth --only A,B           render these clips
//   vantor-synth --check              list stale or missing clips; exit 1 if there are any
//   --recipes DIR (content/audio/recipes)  --out DIR (content/audio/clips)
//   --wav DIR      also write each rendered clip as a WAV file, for listening
//   --pictures DIR also draw each rendered clip's spectrogram as a PNG
//   --report       print a line of measures per rendered clip
// Exit codes: 0 done, 1 a recipe or a file failed, 2 a bad command line.
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "ClipReport.h"
#include "OggWriter.h"
#include "Recipes.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/WavWriter.h"

namespace {
namespace fs = std::filesystem;

struct Options {
  fs::path recipes = fs::path(VANTOR_SOURCE_CONTENT_DIR) / "audio" / "recipes";
  fs::path out = fs::path(VANTOR_SOURCE_CONTENT_DIR) / "audio" / "clips";
  fs::path wav, pictures;
  std::set<std::string> only;
  bool all = false, check = false, report = false;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](fs::path& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    if (a == "--all") o.all = true;
    else if (a == "--check") o.check = true;
    else if (a == "--report") o.report = true;
    else if (a == "--recipes" && value(o.recipes)) continue;
    else if (a == "--out" && value(o.out)) continue;
    else if (a == "--wav" && value(o.wav)) continue;
    else if (a == "--pictures" && value(o.pictures)) continue;
    else if (a == "--only" && i + 1 < argc) {
      std::stringstream names(argv[++i]);
      for (std::string n; std::getline(names, n, ',');) o.only.insert(n);
    } else {
      std::fprintf(stderr, "vantor-synth: unknown or incomplete option %s (see the top of tools/audio/main.cpp)\n", a.c_str());
      return false;
    }
  }
  return true;
}

// The fingerprint stored in a clip file, or "" when it is missing or unreadable.
std::string StoredFingerprint(const fs::path& file) {
  std::string why;
  auto reader = engine::OggVorbisFile::Open(file, why);
  return reader ? reader->Comment("FINGERPRINT") : "";
}

bool Render(const synth::ClipRecipe& recipe, const Options& o) {
  synth::Errors errors;
  const synth::RenderedClip clip = synth::RenderClip(recipe, errors);
  for (const auto& e : errors.messages) std::fprintf(stderr, "vantor-synth: %s\n", e.c_str());
  if (!errors.empty()) return false;
  std::string why;
  const fs::path file = o.out / (recipe.name + ".ogg");
  if (!synth::WriteOgg(clip, file, clip.stream ? 0.4f : 0.6f, why)) {
    std::fprintf(stderr, "vantor-synth: %s: %s\n", file.string().c_str(), why.c_str());
    return false;
  }
  if (!o.wav.empty()) {
    auto wav = engine::WavWriter::Create(o.wav / (recipe.name + ".wav"), clip.channels, clip.rate);
    if (wav) wav->Write(clip.samples.data(), static_cast<long long>(clip.samples.size()));
  }
  if (!o.pictures.empty()) synth::WriteSpectrogram(clip, o.pictures / (recipe.name + ".png"));
  if (o.report) std::printf("%s\n", synth::ReportLine(clip).c_str());
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) return 2;
  synth::Errors errors;
  const auto recipes = synth::ReadRecipeFolder(o.recipes, errors);
  for (const auto& e : errors.messages) std::fprintf(stderr, "vantor-synth: %s\n", e.c_str());
  if (!errors.empty()) return 1;
  std::error_code ec;
  fs::create_directories(o.out, ec);
  if (!o.wav.empty()) fs::create_directories(o.wav, ec);
  if (!o.pictures.empty()) fs::create_directories(o.pictures, ec);
  int stale = 0, failed = 0;
  for (const auto& r : recipes) {
    const bool current = StoredFingerprint(o.out / (r.name + ".ogg")) == synth::FingerprintText(r.fingerprint);
    if (o.check) {
      if (!current) std::printf("stale: %s\n", r.name.c_str()), ++stale;
      continue;
    }
    const bool wanted = o.only.empty() ? (o.all || !current) : o.only.count(r.name) > 0;
    if (wanted && !Render(r, o)) ++failed;
  }
  for (const auto& name : o.only) {
    bool known = false;
    for (const auto& r : recipes) known = known || r.name == name;
    if (!known) std::fprintf(stderr, "vantor-synth: no recipe named %s\n", name.c_str()), ++failed;
  }
  if (o.check) return stale > 0 ? 1 : 0;
  return failed > 0 ? 1 : 0;
}
