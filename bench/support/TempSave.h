#pragma once
// A real save database in a fresh temporary folder for the length of a benchmark, so code
// that reads and writes the save is measured with its SQLite writes (every set on disk)
// and never touches the player's own save. The folder is removed at the end.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDatabase.h"

namespace vbench {

class TempSave {
 public:
  explicit TempSave(const std::string& tag)
      : folder_(std::filesystem::temp_directory_path() / ("vantor-bench-" + tag + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
    engine::SaveDatabase::Open(folder_);
    engine::PlayerPrefs::Reload();
  }
  ~TempSave() {
    engine::SaveDatabase::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  TempSave(const TempSave&) = delete;
  TempSave& operator=(const TempSave&) = delete;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace vbench
