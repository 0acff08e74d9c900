#include "engine/prefs/SaveDatabase.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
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
bool g_writable = false;
std::string g_refusal;   // why the save was refused, empty when it was not
std::string g_notSaved;  // why progress is not saved, empty when it is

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
  if (ec) {
    Debug::LogError("SaveDatabase: " + path.string() + " is unusable (" + why + ") and cannot be moved aside (" +
                    ec.message() + "); it is left as it is");
    return;
  }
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

// The path as an SQLite file URI: the characters a URI gives a meaning are escaped.
std::string FileUri(const std::filesystem::path& path, const char* mode) {
  std::string uri = "file:";
  for (char c : path.string()) {
    if (c == '%') uri += "%25";
    else if (c == '?') uri += "%3f";
    else if (c == '#') uri += "%23";
    else uri += c;
  }
  return uri + "?mode=" + mode;
}

// Opens an existing save for reading only. With no -wal file beside it everything is in the
// main file, which is then opened as immutable: no -shm or -wal file is made next to a save
// the player cannot write (and a read-only folder could not hold them). A -wal file left by
// a killed run holds the newest values, so it is read through a normal read-only open.
sqlite3* OpenReadOnly(const std::filesystem::path& path) {
  std::filesystem::path wal = path;
  wal += "-wal";
  std::error_code ec;
  const bool hasWal = std::filesystem::exists(wal, ec);
  for (const char* mode : {hasWal ? "ro" : "ro&immutable=1", "ro&immutable=1"}) {
    sqlite3* db = nullptr;
    const std::string uri = FileUri(path, mode);
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        QueryInt(db, "SELECT count(*) FROM sqlite_master;") >= 0) {
      return db;
    }
    sqlite3_close(db);
  }
  return nullptr;
}

// The columns of a table, in order, joined by commas ("" when there is no such table).
std::string Columns(sqlite3* db, const char* table) {
  std::string out;
  sqlite3_stmt* stmt = nullptr;
  std::string sql = std::string("PRAGMA table_info(") + table + ");";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* name = sqlite3_column_text(stmt, 1);
      if (!out.empty()) out += ",";
      out += name ? reinterpret_cast<const char*>(name) : "";
    }
  }
  sqlite3_finalize(stmt);
  return out;
}

// True when the tables the game reads and writes have the columns it uses. A save carrying
// our mark with tables of another shape would take every later write "in memory only".
bool HasOurShape(sqlite3* db, std::string& why) {
  const std::pair<const char*, const char*> tables[] = {{"prefs", "key,kind,value"},
                                                        {"event_log", "id,time,title,name,value"}};
  for (const auto& [table, columns] : tables) {
    std::string found = Columns(db, table);
    if (found.empty() || found == columns) continue;
    why = std::string("its table ") + table + " has the columns (" + found + "), not (" + columns + ")";
    return false;
  }
  return true;
}

bool CanWrite(const std::filesystem::path& path) { return access(path.c_str(), W_OK) == 0; }
bool CanRead(const std::filesystem::path& path) { return access(path.c_str(), R_OK) == 0; }

// A save the player cannot write (a read-only file or folder, another user's file) is read
// as it is and never replaced: the progress in it is shown, and nothing new is saved.
bool OpenExistingReadOnly(const std::filesystem::path& path) {
  sqlite3* db = OpenReadOnly(path);
  std::string why;
  if (!db || !IsUsable(db, why) || !HasOurShape(db, why)) {
    if (why.empty()) why = db ? "it cannot be read" : std::string("it cannot be opened: ") + std::strerror(errno);
    sqlite3_close(db);
    g_refusal = "the save " + path.string() + " cannot be written and is not a save this game can read (" + why +
                "); it is left untouched. Give the game write access to it or choose another folder with --data-dir";
    Debug::LogError("SaveDatabase: " + g_refusal);
    return false;
  }
  g_db = db;
  g_writable = false;
  g_notSaved = "the save " + path.string() + " is read-only: progress of this run is not saved";
  Debug::LogError("SaveDatabase: " + g_notSaved);
  return true;
}

// A save that is ours in everything but the shape of its tables is moved aside too.
sqlite3* ConfigureOrReplace(sqlite3* db, const std::filesystem::path& path) {
  std::string why;
  if (db && !HasOurShape(db, why)) {
    sqlite3_close(db);
    MoveAside(path, why);
    db = OpenFile(path);
  }
  if (db && !Configure(db)) {
    sqlite3_close(db);
    MoveAside(path, "its tables cannot be made");
    db = OpenFile(path);
    if (db && (!Configure(db) || !HasOurShape(db, why))) {
      sqlite3_close(db);
      db = nullptr;
    }
  }
  return db;
}
}  // namespace

bool SaveDatabase::Open(const std::filesystem::path& folder) {
  Close();
  g_quarantined.reset();
  g_refusal.clear();
  g_notSaved.clear();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  g_path = folder / kFileName;
  const bool exists = std::filesystem::exists(g_path, ec);
  if (exists && (!CanRead(g_path) || !CanWrite(g_path) || !CanWrite(folder))) return OpenExistingReadOnly(g_path);
  sqlite3* db = OpenFile(g_path);
  std::string why;
  if (db && !IsUsable(db, why)) {
    sqlite3_close(db);
    MoveAside(g_path, why);
    db = OpenFile(g_path);
  }
  g_db = ConfigureOrReplace(db, g_path);
  g_writable = g_db != nullptr;
  if (!g_db) {
    g_notSaved = "the save cannot be made in " + folder.string() + ": progress of this run is not saved";
    Debug::LogError("SaveDatabase: " + g_notSaved);
  }
  return g_db != nullptr;
}

void SaveDatabase::Close() {
  if (g_db) sqlite3_close(g_db);
  g_db = nullptr;
  g_writable = false;
}

bool SaveDatabase::IsWritable() { return g_db && g_writable; }
const std::string& SaveDatabase::Refusal() { return g_refusal; }
const std::string& SaveDatabase::NotSavedReason() { return g_notSaved; }

void SaveDatabase::ReportWriteFailure(const std::string& message) {
  if (g_notSaved.empty()) g_notSaved = "writing the save " + g_path.string() + " failed (" + message + "): progress may not be saved";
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
  if (!IsWritable()) return false;
  char* err = nullptr;
  if (sqlite3_exec(g_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    Debug::LogError(std::string("SaveDatabase: ") + (err ? err : "?") + " in " + sql);
    sqlite3_free(err);
    return false;
  }
  return true;
}

}  // namespace engine
