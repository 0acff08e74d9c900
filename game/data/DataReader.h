#pragma once
// The comma-separated table loader. Each table text has a header line (never read) and one
// record per following line; cells bind to the record's columns by position. C++ has no
// reflection, so a record type lists its columns in order:
//
//   static const std::vector<TableColumn<CarStruct>>& Columns() {
//     static const std::vector<TableColumn<CarStruct>> columns = {
//         Column("carTableID", &CarStruct::carTableID), Column("carType", &CarStruct::carType), ...};
//     return columns;
//   }
//
// Cell rules: ints are decimal integers, floats decimal numbers, strings the cell text
// unchanged; enumeration cells take a member name (case-sensitive) or a member's number.
// Numbers and enumerations accept surrounding white space, so a trailing CR is harmless.
// A cell that does not convert is logged and its field keeps the record's initial value.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/GameEnums.h"

template <typename T>
struct TableColumn {
  std::string name;
  bool isEnum = false;
  // Writes the converted cell into the record; false (record untouched) when it does not convert.
  std::function<bool(T&, std::string_view)> parse;
};

class DataReader {
 public:
  // The records of the table text at resource path fileName, in file order; nothing (logged
  // as "Load data error " + fileName) when the resource is missing.
  template <typename T>
  static std::optional<std::vector<T>> LoadTable(std::string_view fileName);

  // The data lines of a table text: split at LF, header dropped, lines shorter than two
  // characters dropped. Nothing when the resource is missing (logged).
  static std::optional<std::vector<std::string>> LoadDataLines(std::string_view fileName);
  static std::vector<std::string> SplitDataLines(std::string_view text);
  static std::vector<std::string_view> SplitCells(std::string_view line);
  static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

  static std::string_view Trim(std::string_view text);
  // The text without a leading UTF-8 byte-order mark (some editors write one).
  static std::string_view StripBom(std::string_view text);
  static bool ParseInt(std::string_view cell, int& value);
  static bool ParseFloat(std::string_view cell, float& value);
  template <typename E>
  static bool ParseEnum(std::string_view cell, E& value);

  static void LogCellWarning(std::string_view fileName, int lineNumber, std::string_view fieldName,
                             std::string_view cell, bool isEnum);
  static void LogShortLine(std::string_view fileName, int lineNumber, size_t cells, size_t fields);
};

template <typename E>
bool DataReader::ParseEnum(std::string_view cell, E& value) {
  std::string_view text = Trim(cell);
  if (auto member = EnumFromName<E>(text)) {
    value = *member;
    return true;
  }
  int number = 0;
  if (!ParseInt(text, number)) return false;
  for (const auto& [name, member] : EnumInfo<E>::members) {
    if (static_cast<int>(member) == number) {
      value = member;
      return true;
    }
  }
  return false;  // a number that is no member of the enumeration
}

template <typename T, typename V>
TableColumn<T> Column(std::string name, V T::*member) {
  TableColumn<T> column;
  column.name = std::move(name);
  if constexpr (std::is_enum_v<V>) {
    column.isEnum = true;
    column.parse = [member](T& record, std::string_view cell) { return DataReader::ParseEnum(cell, record.*member); };
  } else if constexpr (std::is_same_v<V, int>) {
    column.parse = [member](T& record, std::string_view cell) { return DataReader::ParseInt(cell, record.*member); };
  } else if constexpr (std::is_same_v<V, float>) {
    column.parse = [member](T& record, std::string_view cell) { return DataReader::ParseFloat(cell, record.*member); };
  } else {
    static_assert(std::is_same_v<V, std::string>, "table columns are int, float, std::string or an enumeration");
    column.parse = [member](T& record, std::string_view cell) {
      record.*member = std::string(cell);
      return true;
    };
  }
  return column;
}

template <typename T>
std::optional<std::vector<T>> DataReader::LoadTable(std::string_view fileName) {
  auto lines = LoadDataLines(fileName);
  if (!lines) return std::nullopt;
  const auto& columns = T::Columns();
  std::vector<T> table;
  table.reserve(lines->size());
  int lineNumber = 0;
  for (const std::string& line : *lines) {
    ++lineNumber;
    T record{};
    auto cells = SplitCells(line);
    if (cells.size() < columns.size()) LogShortLine(fileName, lineNumber, cells.size(), columns.size());
    for (size_t j = 0; j < columns.size() && j < cells.size(); ++j) {
      if (!columns[j].parse(record, cells[j]))
        LogCellWarning(fileName, lineNumber, columns[j].name, cells[j], columns[j].isEnum);
    }
    table.push_back(std::move(record));
  }
  return table;
}
