/*
 * Turns the text of a resource into data lines, cells and numbers for the table loader.
 * LoadDataLines fetches the text, evens out its line ends and passes it to SplitDataLines;
 * LoadTable then cuts each line with SplitCells and hands the cells to the parsers. The parsers
 * write their output only on success, which is how a bad cell leaves a record's initial value in
 * place.
 */
#include "data/DataReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

std::optional<std::vector<std::string>> DataReader::LoadDataLines(std::string_view fileName) {
  auto asset = engine::Resources::LoadText(fileName);
  if (!asset) {
    engine::Debug::LogError("Load data error " + std::string(fileName));
    return std::nullopt;
  }
  // Taken out of the asset because the line ends may be rewritten in place below.
  std::string text = std::move(asset->text);
  // Lines ended by a lone CR (old Mac files) would read as one header line and no rows.
  if (text.find('\n') == std::string::npos && text.find('\r') != std::string::npos) {
    engine::Debug::LogWarning("DataReader: " + std::string(fileName) + " ends its lines with CR only; reading them as lines");
    std::replace(text.begin(), text.end(), '\r', '\n');
  }
  // Must follow the CR replacement, since only LF separates lines here. The result owns its
  // strings, so it outlives text.
  std::vector<std::string> lines = SplitDataLines(text);
  if (text.empty()) {
    engine::Debug::LogError("DataReader: " + std::string(fileName) + " is empty; it has no rows");
  } else if (lines.empty()) {
    engine::Debug::LogError("DataReader: " + std::string(fileName) + " has a header and no rows");
  }
  // Empty but present text gives an empty list, which callers can tell apart from the nullopt of a
  // missing resource.
  return lines;
}

std::string_view DataReader::StripBom(std::string_view text) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (text.starts_with(bom)) text.remove_prefix(bom.size());
  return text;
}

std::vector<std::string> DataReader::SplitDataLines(std::string_view text) {
  std::vector<std::string> lines;
  auto all = Split(StripBom(text), "\n");
  // Text without any LF is a header alone.
  if (all.size() <= 1) return lines;
  // Line 0 is the header; a line under two characters is the empty tail or a lone CR.
  for (size_t i = 1; i < all.size(); ++i)
    if (all[i].size() >= 2) lines.emplace_back(all[i]);
  return lines;
}

std::vector<std::string_view> DataReader::SplitCells(std::string_view line) { return Split(line, ","); }

// Returns views into text, which must outlive them. Empty pieces are kept, so "a,,b" gives "a", ""
// and "b" and later cells keep their positions. The result has at least one piece, even for empty
// text. The separator must not be empty, or the search would never advance.
std::vector<std::string_view> DataReader::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::string_view DataReader::Trim(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\v\f";
  size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(space);
  // For " 42\r", first is 1 and last is 2, so two characters remain.
  return text.substr(first, last - first + 1);
}

bool DataReader::ParseInt(std::string_view cell, int& value) {
  std::string_view text = Trim(cell);
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Rejects overflow as well as trailing characters: "12x" stops before the x and fails.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

bool DataReader::ParseFloat(std::string_view cell, float& value) {
  std::string_view text = Trim(cell);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  float parsed = 0.f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // std::from_chars also reads "inf" and "nan", so the finite check keeps them out of the records.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

// lineNumber counts the kept data lines from 1; the header and dropped short lines are not
// included, so it can differ from the line number in the text.
void DataReader::LogCellWarning(std::string_view fileName, int lineNumber, std::string_view fieldName,
                                std::string_view cell, bool isEnum) {
  std::string message = " fieldinfo=" + std::string(fieldName) + " fieldinfoValue=" + std::string(cell);
  if (!isEnum) message += "  ID " + std::string(cell.substr(0, 1));
  engine::Debug::LogWarning("DataReader " + std::string(fileName) + " row " + std::to_string(lineNumber) + ":" +
                            message);
}

void DataReader::LogShortLine(std::string_view fileName, int lineNumber, size_t cells, size_t fields) {
  engine::Debug::LogWarning("DataReader " + std::string(fileName) + " row " + std::to_string(lineNumber) + ": " +
                            std::to_string(cells) + " cells for " + std::to_string(fields) +
                            " columns; the missing columns keep their initial values");
}
