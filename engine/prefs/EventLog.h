#pragma once
// The analytics record of the save database (table event_log): one row per event with its
// time (seconds since 1970 UTC), title, name and value. Every statement binds its values,
// so any text (quotes, semicolons, ...) is stored as it is. Without an open database the
// events are kept in memory for the rest of the run.
//
// The table keeps the newest kMaxRows events (older ones are dropped in batches), so a
// save played for years does not grow without bound; counts cover the kept events.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct EventRecord {
  std::int64_t time = 0;  // seconds since 1970 UTC
  std::string title;
  std::string name;
  std::string value;
};

class EventLog {
 public:
  static constexpr std::int64_t kMaxRows = 50000;
  static constexpr std::int64_t kPruneEvery = 1000;  // inserts between two prunes

  // Appends one event; false (logged) when the database refused it (it is then kept in memory).
  static bool Append(std::int64_t time, std::string_view title, std::string_view name, std::string_view value);
  // Number of events with this title (and name, and value, when given).
  static int Count(std::string_view title, std::optional<std::string_view> name = std::nullopt,
                   std::optional<std::string_view> value = std::nullopt);
  // The newest events, oldest first, at most limit of them.
  static std::vector<EventRecord> Latest(int limit);
  // Drops the in-memory events (tests; the database rows stay).
  static void ResetMemory();
};

}  // namespace engine
