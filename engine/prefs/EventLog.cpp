/*
 * Records events in the event_log table and holds those the database did not take in a list that
 * lives as long as the process. Append puts an event in one of the two places, not both, so Count
 * can add the two tallies without counting an event twice. Latest joins the saved rows and the
 * list in the same way. Each call fetches the connection from SaveDatabase again and does without
 * it when there is none.
 */
#include "engine/prefs/EventLog.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/prefs/SaveDatabase.h"

namespace engine {
namespace {
std::vector<EventRecord>& Memory() {
  static std::vector<EventRecord> events;
  return events;
}

// The length is passed because a string_view need not end in a NUL. SQLITE_TRANSIENT makes SQLite
// copy the bytes, so the text need not outlive this call.
void Bind(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// SQLite gives a null pointer for an SQL NULL, and a std::string must not be built from one.
std::string Column(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// An absent name or value matches anything. Keep this in step with the WHERE clause in Count,
// which applies the same test to the saved rows.
bool Matches(const EventRecord& e, std::string_view title, std::optional<std::string_view> name,
             std::optional<std::string_view> value) {
  return e.title == title && (!name || e.name == *name) && (!value || e.value == *value);
}

// Drops the events older than the newest kMaxRows, every kPruneEvery inserts.
void PruneAfter(sqlite3* db, std::int64_t insertedId) {
  if (insertedId % EventLog::kPruneEvery != 0) return;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "DELETE FROM event_log WHERE id <= ?1", -1, &stmt, nullptr) != SQLITE_OK) return;
  // Insert 51000 deletes ids up to 1000 and leaves 1001 to 51000, so 50000 rows; at insert 1000
  // the bound is -49000 and no row matches.
  sqlite3_bind_int64(stmt, 1, insertedId - EventLog::kMaxRows);
  if (sqlite3_step(stmt) != SQLITE_DONE) Debug::LogWarning(std::string("EventLog: could not drop old events: ") + sqlite3_errmsg(db));
  sqlite3_finalize(stmt);
}

int CountInMemory(std::string_view title, std::optional<std::string_view> name, std::optional<std::string_view> value) {
  return static_cast<int>(std::count_if(Memory().begin(), Memory().end(),
                                        [&](const EventRecord& e) { return Matches(e, title, name, value); }));
}
}  // namespace

bool EventLog::Append(std::int64_t time, std::string_view title, std::string_view name, std::string_view value) {
  sqlite3* db = SaveDatabase::Handle();
  sqlite3_stmt* stmt = nullptr;
  bool ok = db && sqlite3_prepare_v2(db, "INSERT INTO event_log(time, title, name, value) VALUES(?1, ?2, ?3, ?4)", -1,
                                     &stmt, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_int64(stmt, 1, time);
    Bind(stmt, 2, title);
    Bind(stmt, 3, name);
    Bind(stmt, 4, value);
    ok = sqlite3_step(stmt) == SQLITE_DONE;
  }
  // Finalizing a null statement does nothing, so this one call also covers a missing database and
  // a failed prepare.
  sqlite3_finalize(stmt);
  if (ok) {
    PruneAfter(db, sqlite3_last_insert_rowid(db));
    return true;
  }
  if (db) Debug::LogError(std::string("EventLog: could not save the event \"") + std::string(title) + "\": " +
                          sqlite3_errmsg(db) + "; kept in memory for this run");
  Memory().push_back({time, std::string(title), std::string(name), std::string(value)});
  return false;
}

int EventLog::Count(std::string_view title, std::optional<std::string_view> name, std::optional<std::string_view> value) {
  int count = CountInMemory(title, name, value);
  sqlite3* db = SaveDatabase::Handle();
  if (!db) return count;
  sqlite3_stmt* stmt = nullptr;
  const char* sql = "SELECT count(*) FROM event_log WHERE title = ?1 AND (?2 IS NULL OR name = ?2)"
                    " AND (?3 IS NULL OR value = ?3)";
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    Debug::LogError(std::string("EventLog: cannot count events: ") + sqlite3_errmsg(db));
    return count;
  }
  Bind(stmt, 1, title);
  // A parameter left unbound is NULL, which makes its "IS NULL" test true and switches that filter
  // off.
  if (name) Bind(stmt, 2, *name);
  if (value) Bind(stmt, 3, *value);
  if (sqlite3_step(stmt) == SQLITE_ROW) count += sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return count;
}

std::vector<EventRecord> EventLog::Latest(int limit) {
  std::vector<EventRecord> out;
  // SQLite takes a negative LIMIT as no limit at all, so such values must not reach the query.
  if (limit <= 0) return out;
  sqlite3* db = SaveDatabase::Handle();
  sqlite3_stmt* stmt = nullptr;
  const char* sql = "SELECT time, title, name, value FROM event_log ORDER BY id DESC LIMIT ?1";
  if (db && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_int(stmt, 1, limit);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      out.push_back({sqlite3_column_int64(stmt, 0), Column(stmt, 1), Column(stmt, 2), Column(stmt, 3)});
    }
  }
  sqlite3_finalize(stmt);
  // The query has to run newest first for LIMIT to keep the newest rows; reversing restores oldest
  // first.
  std::reverse(out.begin(), out.end());
  // Events that could not be saved are the newest of this run.
  for (const EventRecord& e : Memory()) out.push_back(e);
  // With limit 3, rows a, b, c and one event d in memory, the list is a, b, c, d and loses a from
  // the front.
  if (static_cast<int>(out.size()) > limit) out.erase(out.begin(), out.end() - limit);
  return out;
}

void EventLog::ResetMemory() { Memory().clear(); }

}  // namespace engine
