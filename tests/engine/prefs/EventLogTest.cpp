/*
 * Tests the event log on top of the save database and in its memory-only mode. Events are
 * appended, then read back through counts with optional filters and through the list of latest
 * entries. The prune test writes rows straight into the table, because it needs control over their
 * ids.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/EventLog.h"
#include "engine/prefs/SaveDatabase.h"
#include "support/EngineTest.h"

using engine::EventLog;

namespace {
class EventLogTest : public vtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EventLog::ResetMemory();
  }
};
}  // namespace

TEST_F(EventLogTest, CountsNarrowByTitleNameAndValueAndSurviveAReopen) {
  EventLog::Append(100, "Box", "Get", "Green");
  EventLog::Append(101, "Box", "Get", "Red");
  EventLog::Append(102, "Box", "Open", "Red");
  EventLog::Append(103, "Guide", "Process", "2");
  ReopenSave();
  EXPECT_EQ(EventLog::Count("Box"), 3);
  EXPECT_EQ(EventLog::Count("Box", "Get"), 2);
  EXPECT_EQ(EventLog::Count("Box", "Get", "Red"), 1);
  // std::nullopt leaves the name open, so both Red rows match, one named Get and one named Open.
  EXPECT_EQ(EventLog::Count("Box", std::nullopt, "Red"), 2);
  EXPECT_EQ(EventLog::Count("Nothing"), 0);
  auto latest = EventLog::Latest(10);
  ASSERT_EQ(latest.size(), 4u);
  // The list runs from oldest to newest.
  EXPECT_EQ(latest.front().time, 100);
  EXPECT_EQ(latest.back().title, "Guide");
}

TEST_F(EventLogTest, TextIsStoredAsItIsWhateverItContains) {
  const std::string tricky = "x'); DELETE FROM event_log; --";
  EventLog::Append(1, tricky, "%", "_");
  EventLog::Append(2, "plain", "a", "b");
  EXPECT_EQ(EventLog::Count(tricky, "%", "_"), 1);
  EXPECT_EQ(EventLog::Count("plain"), 1);
  EXPECT_EQ(EventLog::Count("x"), 0);
}

TEST_F(EventLogTest, WithoutADatabaseEventsAreKeptInMemory) {
  engine::SaveDatabase::Close();
  // False means the event did not reach the database; it is still counted below.
  EXPECT_FALSE(EventLog::Append(5, "Ads", "Movie", "1"));
  EXPECT_EQ(EventLog::Count("Ads", "Movie"), 1);
  ASSERT_EQ(EventLog::Latest(1).size(), 1u);
  EXPECT_EQ(EventLog::Latest(1)[0].value, "1");
}

TEST_F(EventLogTest, OnlyTheNewestEventsAreKept) {
  {
    // Jump the row ids close to a prune point instead of inserting tens of thousands.
    ASSERT_TRUE(engine::SaveDatabase::Exec("INSERT INTO event_log(id, time, title, name, value) VALUES(1, 0, 'Old', 'a', 'b')"));
    // The next row gets the id kMaxRows + kPruneEvery, which leaves id 1 outside the newest
    // kMaxRows ids.
    std::string sql = "INSERT INTO event_log(id, time, title, name, value) VALUES(" +
                      std::to_string(EventLog::kMaxRows + EventLog::kPruneEvery - 1) + ", 0, 'Recent', 'a', 'b')";
    ASSERT_TRUE(engine::SaveDatabase::Exec(sql.c_str()));
  }
  EXPECT_EQ(EventLog::Count("Old"), 1);
  EventLog::Append(9, "New", "a", "b");  // lands on a prune point
  EXPECT_EQ(EventLog::Count("Old"), 0);
  EXPECT_EQ(EventLog::Count("Recent"), 1);
  EXPECT_EQ(EventLog::Count("New"), 1);
}
