#include "engine/prefs/SaveDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// 'VANT': marks a database as a save of this game, so a foreign SQLite file is not taken.
constexpr int kApplicationId = 0x56414E54;
constexpr int kSchemaVersion = 1;

sqlite3* g_db = nullptr;
std::filesystem::path g_path;
std::optional<std::filesystem::path> g_quarantined;

const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS event_log (id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL,"
    " title TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);";

int QueryInt(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  int value = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    value = sqlite3_column_int(stmt, 0);
  }
  sqlite3_finalize(stmt);
  return value;
}

std::string QueryText(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string value;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    if (text) value = reinterpret_cast<const char*>(text);
  }
  sqlite3_finalize(stmt);
  return value;
}

// True when the open file is a healthy database that is empty or ours.
bool IsUsable(sqlite3* db, std::string& why) {
  if (QueryText(db, "PRAGMA quick_check;") != "ok") {
    why = "it fails the integrity check";
    return false;
  }
  int appId = QueryInt(db, "PRAGMA application_id;");
  int tables = QueryInt(db, "SELECT count(*) FROM sqlite_master;");
  if (appId == -1 || tables == -1) {
    why = "it is not a database";
    return false;
  }
  if (appId != kApplicationId && tables > 0) {
    why = "it belongs to another program";
    return false;
  }
  return true;
}

bool Configure(sqlite3* db) {
  sqlite3_busy_timeout(db, 2000);
  char* err = nullptr;
  std::string sql = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA application_id=" +
                    std::to_string(kApplicationId) + "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                    ";" + kSchema;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    Debug::LogError(std::string("SaveDatabase: cannot set up the save file: ") + (err ? err : "?"));
    sqlite3_free(err);
    return false;
  }
  return true;
}

void MoveAside(const std::filesystem::path& path, const std::string& why) {
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
  std::filesystem::path target = path;
  target += ".unreadable-" + std::to_string(stamp);
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = path;
    side += suffix;
    std::filesystem::path sideTarget = target;
    sideTarget += suffix;
    if (std::filesystem::exists(side)) std::filesystem::rename(side, sideTarget, ec);
  }
  g_quarantined = target;
  Debug::LogError("SaveDatabase: " + path.string() + " is unusable (" + why + "); moved it to " +
                  target.string() + " and starting with a fresh save");
}

sqlite3* OpenFile(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(path.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
    Debug::LogError("SaveDatabase: cannot open " + path.string() + ": " + (db ? sqlite3_errmsg(db) : "?"));
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}
}  // namespace

bool SaveDatabase::Open(const std::filesystem::path& folder) {
  Close();
  g_quarantined.reset();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  g_path = folder / kFileName;
  sqlite3* db = OpenFile(g_path);
  std::string why;
  if (db && !IsUsable(db, why)) {
    sqlite3_close(db);
    MoveAside(g_path, why);
    db = OpenFile(g_path);
  }
  if (db && !Configure(db)) {
    sqlite3_close(db);
    MoveAside(g_path, "its tables cannot be made");
    db = OpenFile(g_path);
    if (db && !Configure(db)) {
      sqlite3_close(db);
      db = nullptr;
    }
  }
  g_db = db;
  if (!g_db) Debug::LogError("SaveDatabase: progress will not be saved in this run");
  return g_db != nullptr;
}

void SaveDatabase::Close() {
  if (g_db) sqlite3_close(g_db);
  g_db = nullptr;
}

bool SaveDatabase::IsOpen() { return g_db != nullptr; }
sqlite3* SaveDatabase::Handle() { return g_db; }
std::filesystem::path SaveDatabase::Path() { return g_path; }
std::optional<std::filesystem::path> SaveDatabase::LastQuarantined() { return g_quarantined; }

std::filesystem::path SaveDatabase::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vantor-drive";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "vantor-drive";
  }
  return std::filesystem::current_path() / "vantor-drive-data";
}

bool SaveDatabase::Exec(const char* sql) {
  if (!g_db) return false;
  char* err = nullptr;
  if (sqlite3_exec(g_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    Debug::LogError(std::string("SaveDatabase: ") + (err ? err : "?") + " in " + sql);
    sqlite3_free(err);
    return false;
  }
  return true;
}

}  // namespace engine
