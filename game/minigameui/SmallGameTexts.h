#pragma once
// The texts the mini-game screens and panels show: the three clock formats, the record
// lines and the emblem of each type. Times are seconds; the fields are whole minutes,
// whole seconds within the minute and whole milliseconds within the second.
#include <string>

#include "data/GameEnums.h"

struct SmallGameInfoStruct;
struct SmallGameResult;

class SmallGameTexts {
 public:
  // "- : -- : ---": a best time that does not exist yet.
  static constexpr const char* kNoTime = "- : -- : ---";

  // "1:15:500" (the Trial and SafeDriving clocks, a run's time); negative reads as 0.
  static std::string RunTime(float seconds);
  // A stored best time in the same format, or kNoTime when there is none yet.
  static std::string BestTime(float seconds);
  // "1 : 15 : 500" (the Destruction countdown); 0 or less reads "0 : 00 : 000".
  static std::string CountdownTime(float seconds);
  // "Total : 12 / 30" (the Destruction panel).
  static std::string DestructionTotal(int score, int requirementCount);
  // The emblem sprite of a type: "Game_box", "Game_time", "Game_safe" (empty for another).
  static const char* SignSprite(SmallGameType type);

  // The finish screen's two lines for a run that ended: this run's result and the best.
  static std::string FinishScore(const SmallGameInfoStruct& info, const SmallGameResult& result);
  static std::string FinishBest(const SmallGameInfoStruct& info);
};
