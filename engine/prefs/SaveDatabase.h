#pragma once
// The player's save database: one SQLite file per profile, in WAL mode with full
// synchronisation, so a value set is on disk when the call returns. A file that is not
// ours (foreign, corrupt, or our mark over tables of another shape) is moved aside with a
// log line and a fresh one is made. A save the player cannot write (read-only file or
// folder, another user's file) is never moved or replaced: it is read as it is and nothing
// new is saved, or, when it cannot even be read, refused (the program then does not start).
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

class SaveDatabase {
 public:
  static constexpr const char* kFileName = "save.db";

  // Opens (or creates) the database in the folder. Returns false and logs when even a
  // fresh database cannot be made (the game then runs with an in-memory store) or when the
  // save was refused (Refusal() says why).
  static bool Open(const std::filesystem::path& folder);
  static void Close();
  static bool IsOpen();
  // False for a save opened read-only (its values read, no write reaches the disk).
  static bool IsWritable();
  // Why the last Open refused the save it found (it cannot be written nor read as ours);
  // empty when it did not. The save is left untouched.
  static const std::string& Refusal();
  // Why progress of this run is not saved (read-only save, no save could be made); empty
  // when every set reaches the disk. The game shows it to the player.
  static const std::string& NotSavedReason();
  // A write to the open save failed (disk full, file gone): from now on NotSavedReason
  // says so, with the database's own message.
  static void ReportWriteFailure(const std::string& message);
  static sqlite3* Handle();
  static std::filesystem::path Path();
  // Where a file that was moved aside went, if the last Open did that.
  static std::optional<std::filesystem::path> LastQuarantined();

  // The player's data folder: $XDG_DATA_HOME/vantor-drive, else ~/.local/share/vantor-drive.
  static std::filesystem::path DefaultFolder();

  // Runs a statement without results on a writable save; logs and returns false on failure.
  static bool Exec(const char* sql);
};

}  // namespace engine
