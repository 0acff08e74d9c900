// The save must survive the game being killed at any moment: every write the store has
// acknowledged is on disk, a group of writes is all or nothing, and a file that is not
// a save of ours is moved aside instead of crashing the game or losing it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cfloat>
#include <climits>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDatabase.h"
#include "support/EngineTest.h"

using engine::PlayerPrefs;
using engine::SaveDatabase;

namespace {
constexpr int kLooseKeys = 16;  // single writes cycle over these keys
constexpr int kGroupKeys = 6;   // a group writes the same value to all of these

std::string LooseKey(int i) { return "LOOSE_" + std::to_string(i % kLooseKeys); }
std::string GroupKey(int k) { return "GROUP_" + std::to_string(k); }

// The child process: writes values counting up from start, one acknowledgement per
// finished write (or finished group) on the pipe, until it is killed.
[[noreturn]] void WriterLoop(const std::filesystem::path& folder, int ackFd, int start, bool grouped) {
  engine::Debug::SetEchoToStderr(false);
  SaveDatabase::Open(folder);
  PlayerPrefs::Reload();
  for (int value = start;; ++value) {
    if (grouped) {
      PlayerPrefs::Transaction group;
      for (int k = 0; k < kGroupKeys; ++k) PlayerPrefs::SetInt(GroupKey(k), value);
    } else {
      PlayerPrefs::SetInt(LooseKey(value), value);
    }
    if (write(ackFd, &value, sizeof value) != sizeof value) _exit(3);
  }
}

// Starts a writer, kills it after the given delay, and returns every value it acknowledged.
std::vector<int> RunAndKill(const std::filesystem::path& folder, int start, bool grouped, std::chrono::microseconds delay) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    WriterLoop(folder, fds[1], start, grouped);
  }
  close(fds[1]);
  int first = 0;
  std::vector<int> acked;
  if (read(fds[0], &first, sizeof first) == sizeof first) acked.push_back(first);  // writing has begun
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  for (int value; read(fds[0], &value, sizeof value) == sizeof value;) acked.push_back(value);
  close(fds[0]);
  return acked;
}

class SaveDurabilityTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SaveDatabase::Close();  // the writer process owns the file while it runs
    folder_ = vtest::MakeTempFolder("durability");
  }
  void TearDown() override {
    EngineTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  void OpenForReading() {
    ASSERT_TRUE(SaveDatabase::Open(folder_));
    EXPECT_FALSE(SaveDatabase::LastQuarantined().has_value());
    PlayerPrefs::Reload();
  }
  std::filesystem::path folder_;
};

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}
}  // namespace

TEST_F(SaveDurabilityTest, EveryAcknowledgedWriteSurvivesAKillAtARandomMoment) {
  std::mt19937 rng(20261223);
  std::map<std::string, int> lastAcked;
  for (int round = 0; round < 6; ++round) {
    auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(500, 25000)(rng));
    std::vector<int> acked = RunAndKill(folder_, round * 1'000'000 + 1, false, delay);
    ASSERT_FALSE(acked.empty()) << "round " << round << ": the writer never wrote";
    for (int value : acked) lastAcked[LooseKey(value)] = value;

    OpenForReading();
    for (const auto& [key, value] : lastAcked) {
      // The stored value is the last acknowledged one or a later write that reached the
      // disk just before the kill; never an older one.
      EXPECT_GE(PlayerPrefs::GetInt(key, -1), value) << "round " << round << " key " << key;
    }
    SaveDatabase::Close();
  }
}

TEST_F(SaveDurabilityTest, KillInsideAGroupNeverLeavesHalfOfIt) {
  std::mt19937 rng(42);
  int lastGroup = 0;
  for (int round = 0; round < 6; ++round) {
    auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(500, 25000)(rng));
    std::vector<int> acked = RunAndKill(folder_, round * 1'000'000 + 1, true, delay);
    ASSERT_FALSE(acked.empty());
    lastGroup = acked.back();

    OpenForReading();
    int first = PlayerPrefs::GetInt(GroupKey(0), -1);
    EXPECT_GE(first, lastGroup) << "round " << round;
    for (int k = 1; k < kGroupKeys; ++k) EXPECT_EQ(PlayerPrefs::GetInt(GroupKey(k), -1), first) << "round " << round;
    SaveDatabase::Close();
  }
}

TEST_F(SaveDurabilityTest, RandomBytesAreMovedAsideAndTheGameStartsFresh) {
  std::mt19937 rng(7);
  std::string junk(16384, '\0');
  for (char& c : junk) c = static_cast<char>(rng());
  WriteBytes(folder_ / SaveDatabase::kFileName, junk);
  engine::Debug::Capture log;
  ASSERT_TRUE(SaveDatabase::Open(folder_));
  PlayerPrefs::Reload();
  ASSERT_TRUE(SaveDatabase::LastQuarantined().has_value());
  EXPECT_TRUE(log.Contains("is unusable", engine::LogLevel::Error));
  EXPECT_EQ(PlayerPrefs::GetInt("PLAYERCARID", 1), 1);
  // The broken file is kept byte for byte for whoever wants to look at it.
  std::ifstream kept(*SaveDatabase::LastQuarantined(), std::ios::binary);
  std::string keptBytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(keptBytes, junk);
  // The fresh save works.
  PlayerPrefs::SetInt("PLAYERCARID", 4);
  SaveDatabase::Close();
  OpenForReading();
  EXPECT_EQ(PlayerPrefs::GetInt("PLAYERCARID", 1), 4);
}

TEST_F(SaveDurabilityTest, ForeignDatabaseIsMovedAsideUntouched) {
  const auto path = folder_ / SaveDatabase::kFileName;
  sqlite3* foreign = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &foreign), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(foreign, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('Ada');", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(foreign);

  engine::Debug::Capture log;
  ASSERT_TRUE(SaveDatabase::Open(folder_));
  PlayerPrefs::Reload();
  ASSERT_TRUE(SaveDatabase::LastQuarantined().has_value());
  EXPECT_TRUE(log.Contains("belongs to another program", engine::LogLevel::Error));
  EXPECT_FALSE(PlayerPrefs::HasKey("PLAYERCARID"));

  ASSERT_EQ(sqlite3_open(SaveDatabase::LastQuarantined()->string().c_str(), &foreign), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(foreign, "SELECT name FROM contacts", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "Ada");
  sqlite3_finalize(stmt);
  sqlite3_close(foreign);
}

TEST_F(SaveDurabilityTest, OurOwnSaveIsKeptAcrossReopens) {
  ASSERT_TRUE(SaveDatabase::Open(folder_));
  PlayerPrefs::Reload();
  {
    PlayerPrefs::Transaction group;
    PlayerPrefs::SetInt("GOLDNUM", 1500);
    PlayerPrefs::SetString("LASTLOGINTIME", "1800000000");
  }
  PlayerPrefs::SetFloat("STAYAIRTIME", 2.5f);
  SaveDatabase::Close();
  OpenForReading();
  EXPECT_EQ(PlayerPrefs::GetInt("GOLDNUM", 0), 1500);
  EXPECT_EQ(PlayerPrefs::GetString("LASTLOGINTIME", ""), "1800000000");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("STAYAIRTIME", 0.f), 2.5f);
}

// A file with our mark whose tables have another shape would take every later write in
// memory only, losing progress at the next start: it is moved aside and the new save works.
TEST_F(SaveDurabilityTest, OurMarkOverTablesOfAnotherShapeIsMovedAsideAndTheNewSaveKeepsProgress) {
  const auto path = folder_ / SaveDatabase::kFileName;
  sqlite3* odd = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &odd), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(odd, "PRAGMA application_id=1447120468; CREATE TABLE prefs(name TEXT, data TEXT);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(odd);

  engine::Debug::Capture log;
  ASSERT_TRUE(SaveDatabase::Open(folder_));
  PlayerPrefs::Reload();
  ASSERT_TRUE(SaveDatabase::LastQuarantined().has_value());
  EXPECT_TRUE(log.Contains("has the columns (name,data)", engine::LogLevel::Error));
  PlayerPrefs::SetInt("GOLDNUM", 700);
  EXPECT_FALSE(log.Contains("in memory only"));
  SaveDatabase::Close();
  OpenForReading();
  EXPECT_EQ(PlayerPrefs::GetInt("GOLDNUM", 0), 700);
}

// Ints are stored as 64-bit numbers: one beyond the int range loads clamped and logged,
// never as its low 32 bits (4294967396 would read as 100); a float beyond the float range
// loads as the largest float, not as infinity.
TEST_F(SaveDurabilityTest, AStoredNumberBeyondItsRangeLoadsClampedNotCut) {
  ASSERT_TRUE(SaveDatabase::Open(folder_));
  ASSERT_TRUE(SaveDatabase::Exec("INSERT INTO prefs(key, kind, value) VALUES('GOLDNUM', 1, 4294967396),"
                                 " ('DEBT', 1, -4294967396), ('PLAIN', 1, 42), ('AIRTIME', 2, 1e300)"));
  engine::Debug::Capture log;
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("GOLDNUM", 0), INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt("DEBT", 0), INT_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("PLAIN", 0), 42);
  EXPECT_EQ(PlayerPrefs::GetFloat("AIRTIME", 0.f), FLT_MAX);
  EXPECT_TRUE(log.Contains("\"GOLDNUM\" = 4294967396 is outside the int range", engine::LogLevel::Warning));
}
