/*
 * Turns three text files into one list of box points and one count per driving scene. Init reads
 * all the texts and hands them to LoadData, which parses each through LoadDataSingle, so one bad
 * file does not affect the other scenes. A file that could not be read arrives as an empty
 * optional and leaves its scene without points. Each load replaces the earlier lists.
 */
#include "data/TreasureBoxPointsData.h"

#include "data/DataReader.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

int TreasureBoxPointsData::treasureBoxPoints_City_Number = 0;
int TreasureBoxPointsData::treasureBoxPoints_Seaport_Number = 0;
int TreasureBoxPointsData::treasureBoxPoints_Mountain_Number = 0;
std::vector<TreasureBoxPointStruct> TreasureBoxPointsData::Data_TreasureBoxPoints_City;
std::vector<TreasureBoxPointStruct> TreasureBoxPointsData::Data_TreasureBoxPoints_Seaport;
std::vector<TreasureBoxPointStruct> TreasureBoxPointsData::Data_TreasureBoxPoints_Mountain;

namespace {
std::optional<std::string> ReadText(std::string_view path) {
  auto asset = engine::Resources::LoadText(path);
  if (!asset) {
    engine::Debug::LogError("Load data error " + std::string(path));
    return std::nullopt;
  }
  return std::move(asset->text);
}
}  // namespace

void TreasureBoxPointsData::Init() {
  auto city = ReadText(filePath_City);
  auto seaport = ReadText(filePath_Seaport);
  auto mountain = ReadText(filePath_Mountain);
  // The texts are held in strings of their own by now, so the parsing below does not need the
  // assets.
  engine::Resources::UnloadUnusedAssets();
  LoadData(city, seaport, mountain);
}

void TreasureBoxPointsData::Reset() {
  treasureBoxPoints_City_Number = treasureBoxPoints_Seaport_Number = treasureBoxPoints_Mountain_Number = 0;
  Data_TreasureBoxPoints_City.clear();
  Data_TreasureBoxPoints_Seaport.clear();
  Data_TreasureBoxPoints_Mountain.clear();
}

void TreasureBoxPointsData::LoadData(const std::optional<std::string>& city, const std::optional<std::string>& seaport,
                                     const std::optional<std::string>& mountain) {
  LoadDataSingle(Data_TreasureBoxPoints_City, treasureBoxPoints_City_Number, city, filePath_City);
  LoadDataSingle(Data_TreasureBoxPoints_Seaport, treasureBoxPoints_Seaport_Number, seaport, filePath_Seaport);
  LoadDataSingle(Data_TreasureBoxPoints_Mountain, treasureBoxPoints_Mountain_Number, mountain, filePath_Mountain);
}

void TreasureBoxPointsData::LoadDataSingle(std::vector<TreasureBoxPointStruct>& points, int& count,
                                           const std::optional<std::string>& text, std::string_view fileName) {
  // Cleared before any check, so a missing text or a bad count leaves an empty scene and not the
  // points of an earlier load.
  points.clear();
  count = 0;
  if (!text) return;
  // A byte order mark would otherwise stand in front of the count. Blank lines at the end are
  // dropped so that they do not count as point lines, but the first line always stays because it
  // is read as the count.
  auto lines = DataReader::Split(DataReader::StripBom(*text), "\n");
  while (lines.size() > 1 && DataReader::Trim(lines.back()).empty()) lines.pop_back();  // the file's last line feed
  int declared = 0;
  if (!DataReader::ParseInt(lines[0], declared) || declared < 0) {
    engine::Debug::LogError("TreasureBoxPointsData: " + std::string(fileName) + " starts with \"" +
                            std::string(lines[0]) + "\" instead of a point count; the scene gets no box points");
    return;
  }
  // Too few lines is only a warning, since the loop below also stops at the last line: a count of
  // 5 with 3 lines after it reads 3. Lines beyond the declared count are ignored without a
  // message.
  if (declared > static_cast<int>(lines.size()) - 1)
    engine::Debug::LogWarning("TreasureBoxPointsData: " + std::string(fileName) + " declares " +
                              std::to_string(declared) + " points but has " + std::to_string(lines.size() - 1) +
                              " lines after the count");
  for (int i = 1; i <= declared && i < static_cast<int>(lines.size()); ++i) {
    auto point = ParsePoint(lines[i]);
    if (!point) {
      engine::Debug::LogWarning("TreasureBoxPointsData: " + std::string(fileName) + " line " + std::to_string(i) +
                                " \"" + std::string(lines[i]) + "\" is not a box point, skipped");
      continue;
    }
    point->pointID = static_cast<int>(points.size()) + 1;
    points.push_back(*point);
  }
  count = static_cast<int>(points.size());
}

// Needs at least five cells and ignores further ones. A failure in any used cell drops the whole
// point, so a half-filled one is never returned.
std::optional<TreasureBoxPointStruct> TreasureBoxPointsData::ParsePoint(std::string_view line) {
  auto cells = DataReader::SplitCells(line);
  if (cells.size() < 5) return std::nullopt;
  TreasureBoxPointStruct point;
  int grade = 0;
  // The range is checked before the cast, so only grades 1 to 3 become a TreasureBoxGrade.
  if (!DataReader::ParseInt(cells[0], grade) || grade < 1 || grade > 3) return std::nullopt;
  point.treasureBoxGrade = static_cast<TreasureBoxGrade>(grade);
  if (!DataReader::ParseFloat(cells[1], point.position.x) || !DataReader::ParseFloat(cells[2], point.position.y) ||
      !DataReader::ParseFloat(cells[3], point.position.z) || !DataReader::ParseInt(cells[4], point.groupID))
    return std::nullopt;
  return point;
}
