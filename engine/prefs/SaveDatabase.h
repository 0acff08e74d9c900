#pragma once
// The player's save database: one SQLite file per profile, in WAL mode with full
// synchronisation, so a value set is on disk when the call returns. A file that is not
// ours (foreign or corrupt) is moved aside with a log line and a fresh one is made.
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

class SaveDatabase {
 public:
  static constexpr const char* kFileName = "save.db";

  // Opens (or creates) the database in the folder. Returns false and logs when even a
  // fresh database cannot be made; the game then runs with an in-memory store.
  static bool Open(const std::filesystem::path& folder);
  static void Close();
  static bool IsOpen();
  static sqlite3* Handle();
  static std::filesystem::path Path();
  // Where a file that was moved aside went, if the last Open did that.
  static std::optional<std::filesystem::path> LastQuarantined();

  // The player's data folder: $XDG_DATA_HOME/vantor-drive, else ~/.local/share/vantor-drive.
  static std::filesystem::path DefaultFolder();

  // Runs a statement without results; logs and returns false on failure.
  static bool Exec(const char* sql);
};

}  // namespace engine
