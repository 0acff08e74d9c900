/*
 * Feeds short recipe texts through the parser and the renderer and measures the sound that comes
 * out. Render joins the two steps and collects the errors of both in one list. The tests then
 * check error messages, pitch, the join of a loop, and that the same text gives the same samples.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OggWriter.h"
#include "Recipes.h"
#include "engine/audio/AudioAnalysis.h"
#include "support/EngineTest.h"

namespace A = engine::AudioAnalysis;

namespace vtest {
namespace {

// Renders only the first recipe in the text. If parsing yields none, the clip is empty and the
// errors tell why.
synth::RenderedClip Render(const std::string& text, synth::Errors& errors) {
  auto recipes = synth::ParseRecipes(text, "test.txt", errors);
  if (recipes.empty()) return {};
  return synth::RenderClip(recipes[0], errors);
}

TEST(RecipeTest, MistakesInARecipeAreErrorsThatNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"clip A length=0.1\n  tone frq=440", "test.txt:2: \"frq\" is not a setting of \"tone\""},
      {"clip A length=0.1\n  tone freq=banana", "test.txt:2: freq=banana is not a value or a glide"},
      {"clip A length=0.1\n  tone freq=440 wave=sinus", "test.txt:2: wave=sinus must be one of"},
      {"clip A length=0.1\n  tone freq=99999", "test.txt:2: freq=99999"},
      {"clip A length=0.1\n  drum", "test.txt:2: \"drum\" is not a layer"},
      {"  tone freq=440", "test.txt:1: \"tone\" comes before any clip"},
      {"clip A length=0.1 loop=maybe", "test.txt:1: loop=maybe must be yes or no"},
      {"music M bars=1\n  instrument a kind=synth\n  track a Q5 - - -", "test.txt:3: \"Q5\" is not a step"},
      {"music M bars=2\n  chords Am Hm", "test.txt:2: \"Hm\" is not a chord"},
      {"music M bars=2\n  instrument a\n  track a bars=1-3 x", "bars=1-3 must be ranges"},
      {"music M bars=2\n  track nobody x", "track needs the name of an instrument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    synth::Errors errors;
    Render(c.text, errors);
    ASSERT_FALSE(errors.empty());
    // Only the first message is checked, and only for containing the expected part, so a case may
    // leave out the file name or the end of the message.
    EXPECT_NE(errors.messages[0].find(c.error), std::string::npos) << errors.messages[0];
  }
}

TEST(RecipeTest, ANoteWithASharpIsNotAComment) {
  synth::Errors errors;
  const auto clip = Render("clip A length=0.5  # a comment\n  tone freq=F#4 # F sharp", errors);
  EXPECT_TRUE(errors.empty());
  // F#4 is 369.99 Hz. Had the # cut the line short, the note would not come out at this pitch.
  EXPECT_NEAR(A::DominantFrequency(clip.samples, clip.rate, 0.05, 0.4), 369.99f, 2.f);
}

// An engine loop: its strongest partials are the firing frequency's harmonics, it has
// roughness (noise between them), and it runs into its own start without a step.
TEST(RecipeTest, AnEngineLoopIsHarmonicRoughAndSeamless) {
  synth::Errors errors;
  const auto clip = Render("clip E length=1 loop=yes rms=-16\n  engine fire=100 cylinders=8 roar=-14 drive=0.5", errors);
  ASSERT_TRUE(errors.empty());
  // The search is limited to 60 to 140 Hz, so a stronger harmonic, such as the one at 208 Hz,
  // cannot be taken for the firing frequency.
  const float f0 = A::DominantFrequency(clip.samples, clip.rate, 0, 1, 60, 140);
  EXPECT_NEAR(f0, 104.f, 1.f);  // 12.5 engine cycles in the second, snapped to 13: 104 Hz
  std::vector<float> twice = clip.samples;
  twice.insert(twice.end(), clip.samples.begin(), clip.samples.end());
  // Two copies end to end put the loop point at 1 s, and the window covers 2 ms on each side. The
  // largest jump there may not exceed the largest one inside the clip.
  const float seam = A::MaxJump(twice, clip.rate, 1.0 - 0.002, 0.004);
  const float inside = A::MaxJump(clip.samples, clip.rate, 0.002, 0.996);
  EXPECT_LE(seam, inside);
  EXPECT_GT(A::NoiseMeasure(clip.samples, clip.rate, 0, 1, 3000, 12000), 0.05f);
}

TEST(RecipeTest, RenderingIsRepeatableAndTheFingerprintFollowsTheText) {
  synth::Errors errors;
  const std::string text = "clip N length=0.3\n  noise color=pink decay=0.1\n  scatter grain=ping count=5";
  const auto a = Render(text, errors), b = Render(text, errors);
  // Noise and scattered grains must come out sample for sample the same on each render.
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_EQ(a.fingerprint, b.fingerprint);
  EXPECT_NE(Render(text + " freq=900..1200", errors).fingerprint, a.fingerprint);
}

}  // namespace
}  // namespace vtest
