// The clocks and record lines of the mini-game screens and panels, at their boundaries.
#include <gtest/gtest.h>

#include <limits>

#include "minigameui/SmallGameTexts.h"
#include "minigameui/UIPlaySafeDriving.h"
#include "minigames/SmallGameInfoStruct.h"

namespace {
// Each row checks one input against both spellings. The run clock has no spaces round its colons
// and the countdown has them, while the digits are the same: 75.5 s is 1 minute, 15 seconds and
// 500 milliseconds. Minutes are not padded, seconds take two digits and milliseconds three.
struct ClockCase {
  float seconds;
  const char* run;        // Trial / SafeDriving clock and run time
  const char* countdown;  // Destruction countdown
};

TEST(SmallGameTexts, ClocksSplitMinutesSecondsAndMillisecondsAtTheirBoundaries) {
  const ClockCase cases[] = {
      {0.f, "0:00:000", "0 : 00 : 000"},
      {0.5f, "0:00:500", "0 : 00 : 500"},
      {59.999f, "0:59:999", "0 : 59 : 999"},
      {60.f, "1:00:000", "1 : 00 : 000"},
      {75.5f, "1:15:500", "1 : 15 : 500"},
      {600.25f, "10:00:250", "10 : 00 : 250"},
      {-0.02f, "0:00:000", "0 : 00 : 000"},  // a countdown that ran past zero reads zeros
      {std::numeric_limits<float>::quiet_NaN(), "0:00:000", "0 : 00 : 000"},
  };
  for (const ClockCase& c : cases) {
    // All rows share the two checks below, so the trace adds the failing input to the message.
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(SmallGameTexts::RunTime(c.seconds), c.run);
    EXPECT_EQ(SmallGameTexts::CountdownTime(c.seconds), c.countdown);
  }
}

// An infinite time counts as missing just like kNoTime. A finite best time is written like a run
// time, without the spaces that the dashes have.
TEST(SmallGameTexts, ABestTimeThatDoesNotExistYetReadsAsDashes) {
  EXPECT_EQ(SmallGameTexts::BestTime(SmallGameInfoStruct::kNoTime), "- : -- : ---");
  EXPECT_EQ(SmallGameTexts::BestTime(std::numeric_limits<float>::infinity()), "- : -- : ---");
  EXPECT_EQ(SmallGameTexts::BestTime(75.5f), "1:15:500");
}

// One info and one result go through the types in turn. An untouched info takes the score branch,
// which shows 35 reached of 30 required.
TEST(SmallGameTexts, TheFinishLinesFollowTheType) {
  SmallGameInfoStruct info;
  SmallGameResult result;
  result.score = 35;
  result.time = 75.5f;
  info.requirementCount = 30;
  info.PlayerScore = 41;
  EXPECT_EQ(SmallGameTexts::FinishScore(info, result), "35 / 30");
  EXPECT_EQ(SmallGameTexts::FinishBest(info), "41");
  info.smallGameType = SmallGameType::Trial;
  EXPECT_EQ(SmallGameTexts::FinishScore(info, result), "1:15:500");
  // PlayerCrossTime has not been set at this point, so the best time still reads as dashes.
  EXPECT_EQ(SmallGameTexts::FinishBest(info), "- : -- : ---");
  info.smallGameType = SmallGameType::SafeDriving;
  info.PlayerCrossTime = 62.125f;
  // With no hits left the run has failed, whatever time it took. One hit left is enough to show
  // the time again.
  result.hitsLeft = 0;
  EXPECT_EQ(SmallGameTexts::FinishScore(info, result), "Fail");
  result.hitsLeft = 1;
  EXPECT_EQ(SmallGameTexts::FinishScore(info, result), "1:15:500");
  EXPECT_EQ(SmallGameTexts::FinishBest(info), "1:02:125");
  EXPECT_EQ(SmallGameTexts::DestructionTotal(12, 30), "Total : 12 / 30");
}

TEST(SmallGameTexts, TheHitsLeftTurnRedBelowFour) {
  EXPECT_EQ(UIPlaySafeDriving::HitsLeftColor(0), UIPlaySafeDriving::kWarnColor);
  EXPECT_EQ(UIPlaySafeDriving::HitsLeftColor(3), UIPlaySafeDriving::kWarnColor);
  EXPECT_EQ(UIPlaySafeDriving::HitsLeftColor(4), UIPlaySafeDriving::kNormalColor);
  EXPECT_EQ(UIPlaySafeDriving::kWarnColor, engine::vec4(1.f, 0.f, 0.f, 1.f));
}
}  // namespace
