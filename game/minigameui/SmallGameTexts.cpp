/*
 * Turns times, scores and mini-game types into the strings the mini-game screens show. Each
 * printed time goes through Split, which breaks the seconds into fields, and Format, which prints
 * them with the caller's pattern, so the clocks differ only in their separators. The finish lines
 * choose between a score and a clock by the mini-game's type. Nothing is kept between calls.
 */
#include "minigameui/SmallGameTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "minigames/SmallGameInfoStruct.h"

namespace {
struct ClockFields {
  long long minutes = 0;
  int seconds = 0;
  int milliseconds = 0;
};

// Whole minutes, seconds and milliseconds of a time; negative and not-a-number read as 0.
// Worked in double so a float time keeps the milliseconds it holds.
ClockFields Split(float seconds) {
  const double t = std::isfinite(seconds) && seconds > 0.f ? static_cast<double>(seconds) : 0.0;
  const double whole = std::floor(t);
  ClockFields f;
  f.minutes = static_cast<long long>(whole / 60.0);
  f.seconds = static_cast<int>(whole - static_cast<double>(f.minutes) * 60.0);
  // For 75.5 whole is 75, which gives 1 minute, 15 seconds and 500 milliseconds; the cap keeps
  // this field within three digits.
  f.milliseconds = std::min(999, static_cast<int>(std::floor((t - whole) * 1000.0)));
  return f;
}

// The pattern must take a long long and then two ints, in that order, to match the fields.
std::string Format(float seconds, const char* pattern) {
  const ClockFields f = Split(seconds);
  char text[64];
  std::snprintf(text, sizeof text, pattern, f.minutes, f.seconds, f.milliseconds);
  return text;
}
}  // namespace

std::string SmallGameTexts::RunTime(float seconds) { return Format(seconds, "%lld:%02d:%03d"); }

std::string SmallGameTexts::BestTime(float seconds) {
  // The negated less-than makes not-a-number count as no time yet; Split would turn it into
  // 0:00:000.
  if (!(seconds < SmallGameInfoStruct::kNoTime)) return kNoTime;
  return RunTime(seconds);
}

std::string SmallGameTexts::CountdownTime(float seconds) { return Format(seconds, "%lld : %02d : %03d"); }

std::string SmallGameTexts::DestructionTotal(int score, int requirementCount) {
  return "Total : " + std::to_string(score) + " / " + std::to_string(requirementCount);
}

const char* SmallGameTexts::SignSprite(SmallGameType type) {
  switch (type) {
    case SmallGameType::Destruction: return "Game_box";
    case SmallGameType::Trial: return "Game_time";
    case SmallGameType::SafeDriving: return "Game_safe";
  }
  return "";
}

std::string SmallGameTexts::FinishScore(const SmallGameInfoStruct& info, const SmallGameResult& result) {
  switch (info.smallGameType) {
    case SmallGameType::Destruction:
      return std::to_string(result.score) + " / " + std::to_string(info.requirementCount);
    case SmallGameType::Trial: return RunTime(result.time);
    // With no hits left the run's time is not shown at all.
    case SmallGameType::SafeDriving: return result.hitsLeft <= 0 ? "Fail" : RunTime(result.time);
  }
  return "";
}

std::string SmallGameTexts::FinishBest(const SmallGameInfoStruct& info) {
  if (info.smallGameType == SmallGameType::Destruction) return std::to_string(info.PlayerScore);
  return BestTime(info.PlayerCrossTime);
}
