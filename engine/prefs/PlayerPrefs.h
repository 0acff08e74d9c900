#pragma once
// The player's preference store: int, float and string values by key.
//
// Backed by the save database (SaveDatabase): every Set is on disk when it returns, and a
// Transaction groups related sets so that a crash never leaves half of them. Reading a
// key that holds another type returns the default. Values are cached in memory, so reads
// never touch the disk. Without an open database the store works in memory only.
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  // Loads every value of the open save database into the cache (called by the app after
  // SaveDatabase::Open, and by tests). Drops whatever the cache held.
  static void Reload();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Kept for callers written against engines that buffer writes: every set is already saved.
  static void Save() {}

  // Groups the sets made while it lives into one atomic write. Transactions nest; the
  // outermost one commits.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
  };
};

}  // namespace engine
