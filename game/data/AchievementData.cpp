/*
 * Loads the achievement table into one shared list and answers lookups from it. Init reads the
 * text resource and passes it to LoadData, which drops blank lines, skips the header and has
 * ParseLine turn each row into a record. Bad rows are logged but still stored, so a record's list
 * position follows its line. Init or LoadData must run before a lookup can return anything.
 */
#include "data/AchievementData.h"

#include <algorithm>

#include "data/DataReader.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

std::vector<AchievementStruct> AchievementData::Data_Achievements;

void AchievementData::Init() {
  auto asset = engine::Resources::LoadText(filePath);
  // A failed load still reaches LoadData, which then empties the list, so no records from an
  // earlier load remain.
  if (!asset) engine::Debug::LogError("Load data error " + std::string(filePath));
  LoadData(asset ? std::optional<std::string>(std::move(asset->text)) : std::nullopt);
}

void AchievementData::LoadData(const std::optional<std::string>& text) {
  Data_Achievements.clear();
  if (!text) return;
  const std::string_view separator = text->find("\r\n") != std::string::npos ? "\r\n" : "\n";
  std::vector<std::string_view> lines;
  for (std::string_view line : DataReader::Split(DataReader::StripBom(*text), separator))
    if (!line.empty()) lines.push_back(line);
  // The header does not count. Empty text gives -1 here, which the warning shows as 0.
  const int available = static_cast<int>(lines.size()) - 1;
  if (available < AchievementCount)
    engine::Debug::LogWarning("AchievementData: " + std::string(filePath) + " has " +
                              std::to_string(std::max(available, 0)) + " achievement lines instead of " +
                              std::to_string(AchievementCount));
  // Index 0 is the header, so i serves as both the line number and the expected id. Surplus lines
  // are ignored and a short table gives a shorter list.
  for (int i = 1; i <= AchievementCount && i < static_cast<int>(lines.size()); ++i)
    Data_Achievements.push_back(ParseLine(lines[i], i));
}

AchievementStruct AchievementData::ParseLine(std::string_view line, int lineNumber) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  auto cells = DataReader::SplitCells(line);
  AchievementStruct a;
  a.achievementID = lineNumber;
  bool ok = cells.size() >= 12;
  // A missing or unreadable cell only clears ok and parsing goes on, because leaving the row out
  // would shift every later achievement by one position.
  auto intCell = [&](size_t index, int fallback) {
    int value = fallback;
    if (index >= cells.size() || !DataReader::ParseInt(cells[index], value)) ok = false;
    return value;
  };
  a.achievementID = intCell(0, lineNumber);
  if (cells.size() > 1) a.achievementName = std::string(cells[1]);
  if (cells.size() > 2) a.describeInfo = std::string(cells[2]);
  // This cell decides the kind of achievement: 0 is a detect row, any other number a statistics
  // row.
  const int statistics = intCell(3, 0);
  a.achievementType = statistics == 0 ? AchievementType::Detect : AchievementType::Statistics;
  a.statisticsType = static_cast<AchievementStatisticsType>(statistics);
  const int detectOrTarget = intCell(4, 0);
  // The same cell is the detect type of a detect achievement and the target of a statistic;
  // a statistics achievement carries no detect type.
  if (a.achievementType == AchievementType::Detect) a.detectType = static_cast<AchievementDetectType>(detectOrTarget);
  // Read for both kinds of row, so a detect achievement of type 3 also ends up with a targetValue
  // of 3.
  if (cells.size() > 4 && !DataReader::ParseFloat(cells[4], a.targetValue)) ok = false;
  a.giftType = static_cast<GiftType>(intCell(5, static_cast<int>(a.giftType)));
  a.moneyType = static_cast<MoneyType>(intCell(6, 0));
  a.moneyNum = intCell(7, 0);
  a.carType = intCell(8, 0);
  a.carTypePoints = intCell(9, 0);
  a.technologyPointType = static_cast<TechnologyPointType>(intCell(10, static_cast<int>(a.technologyPointType)));
  a.technologyPoints = intCell(11, 0);
  // Out-of-range types only mark the row for the warning; the record keeps the number it was
  // given.
  if (statistics < 0 || statistics > kStatisticsTypeCount) ok = false;
  if (a.achievementType == AchievementType::Detect &&
      (static_cast<int>(a.detectType) < 1 || static_cast<int>(a.detectType) > kDetectTypeCount))
    ok = false;
  if (a.achievementID != lineNumber)
    engine::Debug::LogWarning("AchievementData: line " + std::to_string(lineNumber) + " holds achievement id " +
                              std::to_string(a.achievementID) + "; lookups go by line");
  if (!ok)
    engine::Debug::LogWarning("AchievementData: line " + std::to_string(lineNumber) + " \"" + std::string(line) +
                              "\" is not a valid achievement; unreadable cells keep their initial values");
  return a;
}

const AchievementStruct* AchievementData::GetAchievementStruct(int achievementID) {
  if (Data_Achievements.empty()) return nullptr;
  // With 50 records, ids of 0 or below return the first and an id of 99 the last, so a result does
  // not prove that the id exists.
  const int index = std::clamp(achievementID - 1, 0, static_cast<int>(Data_Achievements.size()) - 1);
  // Points into the shared list, so it must not be kept across a later LoadData or Reset.
  return &Data_Achievements[index];
}
