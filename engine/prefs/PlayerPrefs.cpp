/*
 * Keeps typed values by key in a map that answers every read, and mirrors changes to the prefs
 * table. Reload fills the map from the table, so it has to run after the database is opened and
 * before saved values are expected. A set or delete changes the map first and then the table,
 * which is skipped when the save cannot be written. A counter shared by the Transaction objects
 * decides which of them begins and ends the SQL transaction around those statements.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/prefs/SaveDatabase.h"

namespace engine {
namespace {
// These numbers are stored in the kind column, so changing one would make existing saves load
// under the wrong type. They are independent of the order of types in Value.
enum class Kind { Int = 1, Float = 2, String = 3 };
using Value = std::variant<int, float, std::string>;

// std::less<> lets find take a string_view without building a std::string for each lookup.
std::map<std::string, Value, std::less<>>& Cache() {
  static std::map<std::string, Value, std::less<>> cache;
  return cache;
}
// Number of Transaction objects alive; only the steps from 0 to 1 and from 1 to 0 run SQL.
int g_transactionDepth = 0;
bool g_toldReadOnly = false;  // the read-only save was logged once since the last Reload

// sqlite3_errmsg describes the latest call on the connection, so call this right after the one
// that failed. SaveDatabase keeps the first reason it is given, while the log gets a line for each
// failure.
void ReportFailure(std::string_view what, std::string_view key) {
  sqlite3* db = SaveDatabase::Handle();
  SaveDatabase::ReportWriteFailure(db ? sqlite3_errmsg(db) : "no database");
  Debug::LogError("PlayerPrefs: could not " + std::string(what) + " \"" + std::string(key) +
                  "\": " + (db ? sqlite3_errmsg(db) : "no database") + "; the value lives in memory only");
}

// True when a write can reach the disk; a read-only save takes writes in memory only.
bool Writable(std::string_view key) {
  // A true result also means the handle is not null, which Write and DeleteKey rely on. With no
  // database open the answer is false without a log line.
  if (SaveDatabase::IsWritable()) return true;
  if (SaveDatabase::IsOpen() && !g_toldReadOnly) {
    g_toldReadOnly = true;
    Debug::LogWarning("PlayerPrefs: the save is read-only; \"" + std::string(key) +
                      "\" and every later value live in memory only");
  }
  return false;
}

void Write(std::string_view key, const Value& value) {
  // The cache is set before any disk work, so a get returns the new value even when saving it
  // fails.
  Cache().insert_or_assign(std::string(key), value);
  if (!Writable(key)) return;
  sqlite3* db = SaveDatabase::Handle();
  sqlite3_stmt* stmt = nullptr;
  // The key is the table's primary key, so a second set updates the row in place. The kind is
  // replaced with the value, as a key may change from one type to another.
  const char* sql = "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
  // A failed prepare leaves the statement null, so there is nothing to finalize on this way out.
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return ReportFailure("save", key);
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
    // A float widens to a double exactly, so a finite value loads back as the same float.
    sqlite3_bind_double(stmt, 3, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::String));
    sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(stmt) != SQLITE_DONE) ReportFailure("save", key);
  sqlite3_finalize(stmt);
}

// Reads a cached value of the wanted type; a missing key or one of another type gives nothing.
template <class T>
const T* Find(std::string_view key) {
  auto it = Cache().find(key);
  // std::get_if gives null when the value has another type, so no conversion happens: GetFloat on
  // a key set with SetInt returns its default. The pointer refers into the cache, and the getters
  // copy from it at once.
  return it == Cache().end() ? nullptr : std::get_if<T>(&it->second);
}

// An int is read at its full width: a stored value outside the int range (a foreign or
// edited save) is clamped to it with a log line, never cut to its low 32 bits.
int ReadInt(sqlite3_stmt* stmt, const char* key) {
  const sqlite3_int64 stored = sqlite3_column_int64(stmt, 2);
  // A stored 3000000000 loads as 2147483647; its low 32 bits alone would read as -1294967296.
  const sqlite3_int64 clamped = std::clamp<sqlite3_int64>(stored, INT_MIN, INT_MAX);
  if (clamped != stored) {
    Debug::LogWarning(std::string("PlayerPrefs: saved \"") + key + "\" = " + std::to_string(stored) +
                      " is outside the int range; loading " + std::to_string(clamped));
  }
  return static_cast<int>(clamped);
}

// A float is read as the double it is stored as: one beyond the float range, or not a
// number, loads as the nearest finite float (0 for not a number) with a log line.
float ReadFloat(sqlite3_stmt* stmt, const char* key) {
  const double stored = sqlite3_column_double(stmt, 2);
  // The NaN test is needed because std::clamp compares, and every ordering comparison with NaN is
  // false, so it would hand the NaN back. A stored 1e39 becomes FLT_MAX, about 3.4e38.
  const double clamped = std::isnan(stored) ? 0.0 : std::clamp<double>(stored, -FLT_MAX, FLT_MAX);
  if (clamped != stored) {
    Debug::LogWarning(std::string("PlayerPrefs: saved \"") + key + "\" = " + std::to_string(stored) +
                      " is outside the float range; loading " + std::to_string(clamped));
  }
  return static_cast<float>(clamped);
}

// Relies on the column order of the query in Reload: 1 is the kind, 2 the value.
std::optional<Value> ReadRow(sqlite3_stmt* stmt, const char* key) {
  switch (static_cast<Kind>(sqlite3_column_int(stmt, 1))) {
    case Kind::Int: return Value(ReadInt(stmt, key));
    case Kind::Float: return Value(ReadFloat(stmt, key));
    case Kind::String: {
      const unsigned char* text = sqlite3_column_text(stmt, 2);
      return Value(std::string(text ? reinterpret_cast<const char*>(text) : ""));
    }
  }
  // Reached for a kind outside the enum, such as 7; Reload then skips the row.
  return std::nullopt;
}
}  // namespace

void PlayerPrefs::Reload() {
  // Cleared before the database is looked up, so with none open the store ends up empty instead of
  // keeping old values.
  Cache().clear();
  g_toldReadOnly = false;
  sqlite3* db = SaveDatabase::Handle();
  if (!db) return;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
    Debug::LogError(std::string("PlayerPrefs: cannot read the save: ") + sqlite3_errmsg(db));
    return;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(stmt, 0);
    if (!key) continue;
    std::optional<Value> value = ReadRow(stmt, reinterpret_cast<const char*>(key));
    if (!value) {
      Debug::LogWarning(std::string("PlayerPrefs: ignoring \"") + reinterpret_cast<const char*>(key) +
                        "\" of an unknown kind");
      // The row stays in the table; it is just not cached, so HasKey reports false for it.
      continue;
    }
    // Goes straight into the cache, as Write would send each loaded value back to the disk.
    Cache().insert_or_assign(reinterpret_cast<const char*>(key), std::move(*value));
  }
  sqlite3_finalize(stmt);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Write(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Write(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
bool PlayerPrefs::HasKey(std::string_view key) { return Cache().find(key) != Cache().end(); }

// Deleting a key that does not exist is no error: the statement matches no row and still ends with
// SQLITE_DONE.
void PlayerPrefs::DeleteKey(std::string_view key) {
  auto it = Cache().find(key);
  if (it != Cache().end()) Cache().erase(it);
  if (!Writable(key)) return;
  sqlite3* db = SaveDatabase::Handle();
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK) {
    return ReportFailure("delete", key);
  }
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(stmt) != SQLITE_DONE) ReportFailure("delete", key);
  sqlite3_finalize(stmt);
}

void PlayerPrefs::DeleteAll() {
  Cache().clear();
  // Exec does nothing when the save cannot be written, so then only the cache is emptied.
  SaveDatabase::Exec("DELETE FROM prefs");
}

PlayerPrefs::Transaction::Transaction() {
  // SQLite refuses a BEGIN inside a transaction, so a nested object only raises the count.
  // IMMEDIATE takes the write lock here and not at the first set. EventLog uses the same
  // connection, so events appended meanwhile belong to this transaction too.
  if (g_transactionDepth++ == 0) SaveDatabase::Exec("BEGIN IMMEDIATE");
}

PlayerPrefs::Transaction::~Transaction() {
  // With two nested objects the inner end goes from 2 to 1 and runs nothing; the outer goes from 1
  // to 0 and commits. A failed COMMIT can leave the transaction open, and the ROLLBACK ends it so
  // that a later BEGIN is accepted.
  if (--g_transactionDepth == 0 && !SaveDatabase::Exec("COMMIT")) SaveDatabase::Exec("ROLLBACK");
}

}  // namespace engine
