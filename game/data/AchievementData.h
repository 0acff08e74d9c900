#pragma once
// The achievement table ("GameData/AchievementData"): a header line, then one line per
// achievement with 12 cells: id, name, description, statistics type (0 = detect),
// detect type or target value, gift type, money type, money, car id, car points,
// technology type, technology points. Lines split at CR LF when the text has any, else at
// LF; blank lines are dropped. Exactly AchievementCount achievements are read. A line that
// does not parse is logged; its unreadable cells keep their initial values so that ids
// still match list positions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AchievementStruct.h"

class AchievementData {
 public:
  static constexpr std::string_view filePath = "GameData/AchievementData";
  static constexpr int AchievementCount = 50;
  static std::vector<AchievementStruct> Data_Achievements;

  static void Init();
  // Parses text (nothing: no achievements).
  static void LoadData(const std::optional<std::string>& text);
  static void Reset() { Data_Achievements.clear(); }

  static const std::vector<AchievementStruct>& GetAchievementData() { return Data_Achievements; }
  // The achievement at list index achievementID - 1, clamped into the list; null when empty.
  static const AchievementStruct* GetAchievementStruct(int achievementID);

 private:
  static AchievementStruct ParseLine(std::string_view line, int lineNumber);
};
