/*
 * Turns recipe text into clip recipes and renders them to samples. Parsing gathers each run of
 * lines under the clip or music header before it and fingerprints the text, so a caller can tell
 * whether a stored clip is current. RenderClip sends music to RenderMusic and everything else to
 * RenderSound, which adds mono layers into a left and right buffer, runs the effects over the sum,
 * then scales and interleaves it. Problems collect in Errors while the work goes on, so a returned
 * clip counts only if Errors stayed empty.
 */
#include "Recipes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "Dsp.h"
#include "MusicRender.h"
#include "SoundLayers.h"

namespace synth {
namespace {

// Clip names become file names when clips are written, so dots, spaces and separators are refused.
// The cast matters because std::isalnum is undefined for negative char values.
bool PlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

struct ClipSettings {
  double length = 1, level = 0, peak = 1, rms = 0, drive = 0;
  int rate = 48000, channels = 1;
  bool loop = false, stream = false;
  double reverb = 0, room = 0.5, damp = 0.5, echo = 0, echoFeedback = 0.3, echoMix = 0.3;
  std::uint64_t seed = 0;
};

ClipSettings ReadClipSettings(Params& p, const ClipRecipe& recipe) {
  ClipSettings s;
  s.length = p.Number("length", 1, 0.005, 600);
  s.rate = static_cast<int>(p.Number("rate", 48000, 8000, 96000));
  s.channels = static_cast<int>(p.Number("channels", 1, 1, 2));
  s.loop = p.Flag("loop", false);
  s.stream = p.Flag("stream", false);
  s.level = p.Number("level", 0, -60, 20);
  // Zero stands for "not asked" in both peak and rms. If a recipe gives both, Output follows peak.
  s.peak = p.Has("peak") ? Db(p.Number("peak", -1, -60, 0)) : 0.0;
  s.rms = p.Has("rms") ? Db(p.Number("rms", -18, -60, 0)) : 0.0;
  if (s.peak == 0.0 && s.rms == 0.0) s.peak = Db(-1);
  s.drive = p.Number("drive", 0, 0, 10);
  s.reverb = p.Number("reverb", 0, 0, 1);
  s.room = p.Number("room", 0.5, 0, 1);
  s.damp = p.Number("damp", 0.5, 0, 1);
  s.echo = p.Number("echo", 0, 0, 5);
  s.echoFeedback = p.Number("echofeedback", 0.3, 0, 0.95);
  s.echoMix = p.Number("echomix", 0.3, 0, 1);
  // Without a seed the name supplies one below 100000, so a clip renders alike on each run, but
  // renaming it changes its random details.
  s.seed = static_cast<std::uint64_t>(p.Number("seed", static_cast<double>(Fingerprint(recipe.name) % 100000), 0, 1e9));
  return s;
}

// Reverb, echo and drive over the whole mix (stereo, frames long).
void Effects(const ClipSettings& s, std::vector<double>& left, std::vector<double>& right) {
  // Echo runs before reverb so that the repeats get reverberated too, and drive comes last to act
  // on the finished sum.
  if (s.echo > 0) {
    // The right delay is 7% longer, which spreads the repeats across the stereo field: echo=0.5
    // gives 0.5 s left and 0.535 s right.
    Echo l(s.rate, s.echo, s.echoFeedback), r(s.rate, s.echo * 1.07, s.echoFeedback);
    for (size_t i = 0; i < left.size(); ++i) {
      left[i] += s.echoMix * l.Process(left[i]);
      right[i] += s.echoMix * r.Process(right[i]);
    }
  }
  if (s.reverb > 0) {
    Reverb reverb(s.rate, s.room, s.damp);
    for (size_t i = 0; i < left.size(); ++i) {
      double wl = 0, wr = 0;
      reverb.Process(left[i], right[i], wl, wr);
      // Even at full reverb half of the dry signal stays. With reverb=0.5 the dry gain is 0.75 and
      // the wet gain 1.5.
      left[i] = left[i] * (1.0 - s.reverb * 0.5) + wl * s.reverb * 3.0;
      right[i] = right[i] * (1.0 - s.reverb * 0.5) + wr * s.reverb * 3.0;
    }
  }
  if (s.drive > 0) {
    for (size_t i = 0; i < left.size(); ++i) left[i] = SoftClip(left[i], s.drive), right[i] = SoftClip(right[i], s.drive);
  }
}

// Scales to the asked peak or loudness, fades the last 4 ms of a clip that plays once, and
// interleaves.
RenderedClip Output(const ClipSettings& s, const ClipRecipe& recipe, const std::vector<double>& left,
                    const std::vector<double>& right, long long first, long long frames) {
  // The tiny floor keeps the divisions below finite for a silent clip, whose samples then stay
  // zero.
  double peak = 1e-12, sum = 0;
  for (long long i = first; i < first + frames; ++i) {
    const double m = s.channels == 2 ? std::max(std::abs(left[i]), std::abs(right[i])) : std::abs(left[i]);
    peak = std::max(peak, m);
    sum += left[i] * left[i];
  }
  double scale = s.peak > 0 ? s.peak / peak : s.rms / std::max(std::sqrt(sum / frames), 1e-12);
  // The 0.99 limit wins over level and rms. With a measured peak of 0.5 the scale cannot pass
  // 1.98, however loud the recipe asks to be.
  scale = std::min(scale * Db(s.level), 0.99 / peak);
  RenderedClip out;
  out.name = recipe.name;
  out.channels = s.channels;
  out.rate = s.rate;
  out.loop = s.loop;
  out.stream = s.stream;
  out.fingerprint = recipe.fingerprint;
  out.samples.resize(static_cast<size_t>(frames * s.channels));
  // At 48000 Hz the fade covers 192 frames, with gains from 192/192 down to 1/192. A loop gets
  // none, since a fade would leave a dip at its seam.
  const long long fade = s.loop ? 0 : std::min<long long>(frames, s.rate / 250);
  for (long long i = 0; i < frames; ++i) {
    const double g = scale * (i >= frames - fade ? static_cast<double>(frames - i) / fade : 1.0);
    out.samples[i * s.channels] = static_cast<float>(left[first + i] * g);
    if (s.channels == 2) out.samples[i * 2 + 1] = static_cast<float>(right[first + i] * g);
  }
  return out;
}

RenderedClip RenderSound(const ClipRecipe& recipe, Errors& errors) {
  Params header(recipe.header, errors);
  const ClipSettings s = ReadClipSettings(header, recipe);
  header.Finish();
  const long long frames = static_cast<long long>(std::llround(s.length * s.rate));
  // A loop is rendered for two periods and only the second is kept, so filter, echo and reverb
  // tails from the first already sound at its start. A 2 s loop at 48000 Hz renders 192000 frames
  // and outputs from frame 96000.
  LayerContext ctx{s.rate, s.loop ? frames * 2 : frames, s.loop ? frames : 0, s.seed};
  std::vector<double> left(static_cast<size_t>(ctx.frames), 0.0), right(left.size(), 0.0), mono(left.size());
  int index = 0;
  for (const RecipeLine& line : recipe.body) {
    Params p(line, errors);
    if (!IsLayerKeyword(line.keyword)) {
      p.Error("\"" + line.keyword + "\" is not a layer (tone, noise, modes, fm, scatter, engine)");
      continue;
    }
    const double pan = p.Number("pan", 0, -1, 1);
    // RenderLayer adds to its buffer, so the previous layer must be cleared first.
    std::fill(mono.begin(), mono.end(), 0.0);
    // Each layer gets its own seed from its position: clip seed 3 gives the second layer 3 * 131 +
    // 2 * 7919 = 16231. Inserting a layer therefore changes the random details of those after it.
    ctx.seed = s.seed * 131 + static_cast<std::uint64_t>(++index) * 7919;
    RenderLayer(p, ctx, mono);
    // Equal-power panning, scaled so that the centre has gain 1 on both sides. At pan -1 the left
    // gain is 1.414 and the right 0; a mono clip ignores pan.
    const double gl = s.channels == 2 ? std::cos((pan + 1) * kPi / 4) * std::sqrt(2.0) : 1.0;
    const double gr = s.channels == 2 ? std::sin((pan + 1) * kPi / 4) * std::sqrt(2.0) : 1.0;
    for (size_t i = 0; i < mono.size(); ++i) left[i] += mono[i] * gl, right[i] += mono[i] * gr;
  }
  Effects(s, left, right);
  return Output(s, recipe, left, right, s.loop ? frames : 0, frames);
}

}  // namespace

std::vector<ClipRecipe> ParseRecipes(std::string_view text, const std::string& file, Errors& errors) {
  std::vector<ClipRecipe> recipes;
  for (RecipeLine& line : ParseLines(text, file, errors)) {
    if (line.keyword == "clip" || line.keyword == "music") {
      ClipRecipe r;
      r.music = line.keyword == "music";
      // A badly named recipe is still added, so the lines after it don't land in the clip before
      // it.
      if (line.words.size() != 1 || !PlainName(line.words[0])) {
        errors.Add(line.where, line.keyword + " needs one name of letters, digits, _ and -");
      }
      // The name must be copied out before the line is moved into the header.
      r.name = line.words.empty() ? "" : line.words[0];
      r.header = std::move(line);
      recipes.push_back(std::move(r));
    } else if (recipes.empty()) {
      errors.Add(line.where, "\"" + line.keyword + "\" comes before any clip or music line");
    } else {
      recipes.back().body.push_back(std::move(line));
    }
  }
  // Fingerprints wait until every body line is in place. Header and body texts count in order, and
  // the synthesiser version seeds the hash, so raising it makes every stored clip stale.
  for (ClipRecipe& r : recipes) {
    std::string all = r.header.text + "\n";
    for (const auto& l : r.body) all += l.text + "\n";
    r.fingerprint = Fingerprint(all, Fingerprint(std::to_string(kSynthVersion)));
  }
  return recipes;
}

std::vector<ClipRecipe> ReadRecipeFolder(const std::filesystem::path& folder, Errors& errors) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  if (ec) errors.Add(folder.string(), "cannot read the recipe folder");
  // Directory order is unspecified; sorting keeps the recipe order, and which duplicate gets
  // reported, the same everywhere.
  std::sort(files.begin(), files.end());
  std::vector<ClipRecipe> all;
  std::set<std::string> names;
  for (const auto& file : files) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    for (ClipRecipe& r : ParseRecipes(text.str(), file.filename().string(), errors)) {
      // The duplicate stays in the list, so the caller has to stop on errors, or both recipes
      // would write the same file.
      if (!names.insert(r.name).second) errors.Add(r.header.where, "a clip named " + r.name + " exists already");
      all.push_back(std::move(r));
    }
  }
  return all;
}

RenderedClip RenderClip(const ClipRecipe& recipe, Errors& errors) {
  return recipe.music ? RenderMusic(recipe, errors) : RenderSound(recipe, errors);
}

}  // namespace synth
