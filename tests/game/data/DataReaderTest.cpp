/*
 * Exercises the generic table reader with a small record type, from whole files down to single
 * cells. A test passes text to Load, which writes it as a resource and reads it back through the
 * same LoadTable call for each case, so that line splitting, column mapping and cell conversion
 * are covered together. ParseEnum, ParseInt and ParseFloat are also called directly. Warnings and
 * errors count as part of the result, so a log capture has to be opened before the load it
 * watches.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "data/DataReader.h"
#include "engine/core/Debug.h"

using engine::Debug;
using engine::LogLevel;

namespace {
// The initial values are markers: 7, 1.5, "none" and 9 do not occur as cell values in the tests
// for short and bad lines, so finding one there proves that the field was left alone.
struct Row {
  int id = 7;
  float speed = 1.5f;
  std::string label = "none";
  MoneyType money = MoneyType::Gold;
  int last = 9;

  // The order of this list ties cells to fields: the first cell goes to id, the fifth to last. The
  // list is built on the first call and shared afterwards.
  static const std::vector<TableColumn<Row>>& Columns() {
    static const std::vector<TableColumn<Row>> columns = {Column("id", &Row::id), Column("speed", &Row::speed),
                                                          Column("label", &Row::label), Column("money", &Row::money),
                                                          Column("last", &Row::last)};
    return columns;
  }
};

class DataReaderTest : public TableFixture {
 protected:
  std::vector<Row> Load(std::string_view text) {
    WriteText("GameData/Rows", text);
    auto rows = DataReader::LoadTable<Row>("GameData/Rows");
    // EXPECT is used because an ASSERT macro cannot stand in a function that returns a value.
    // After a failed load, value_or hands back an empty list instead of touching a missing one.
    EXPECT_TRUE(rows.has_value());
    return rows.value_or(std::vector<Row>{});
  }
};

constexpr std::string_view kTwoRows = "id,speed,label,money,last\n1,2.50,alpha,Diamond,10\n2,-0.25,beta,1,20\n";
}  // namespace

TEST_F(DataReaderTest, ReadsCellsByPositionAndIgnoresTheHeader) {
  auto rows = Load("these,header,names,are,ignored\n1,2.50,alpha,Diamond,10\n2,-0.25,beta,1,20\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_FLOAT_EQ(rows[0].speed, 2.5f);
  EXPECT_EQ(rows[0].label, "alpha");
  EXPECT_EQ(rows[0].money, MoneyType::Diamond);
  EXPECT_EQ(rows[0].last, 10);
  EXPECT_EQ(rows[1].id, 2);
  EXPECT_FLOAT_EQ(rows[1].speed, -0.25f);
  // The cell holds the number 1, which is Gold.
  EXPECT_EQ(rows[1].money, MoneyType::Gold);
}

TEST_F(DataReaderTest, CrLfLineEndsLoadTheSameValuesAsLf) {
  Debug::Capture log;
  auto lf = Load(kTwoRows);
  auto crlf = Load(WithCrLf(kTwoRows));
  ASSERT_EQ(crlf.size(), lf.size());
  for (size_t i = 0; i < lf.size(); ++i) {
    EXPECT_EQ(crlf[i].id, lf[i].id);
    // Exact comparison is fine for these floats, since both files spell the number the same way.
    EXPECT_EQ(crlf[i].speed, lf[i].speed);
    EXPECT_EQ(crlf[i].label, lf[i].label);
    EXPECT_EQ(crlf[i].money, lf[i].money);
    EXPECT_EQ(crlf[i].last, lf[i].last);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(DataReaderTest, HeaderOnlyEmptyAndOneLineFilesGiveEmptyTablesAndSaySo) {
  // A lone line feed still counts as a header, so only the text without a single character is
  // reported as empty.
  for (std::string_view text : {"id,speed,label,money,last\n", "id,speed,label,money,last", "", "\n", "h\r\n"}) {
    Debug::Capture log;
    auto rows = Load(text);
    EXPECT_TRUE(rows.empty()) << '"' << text << '"';
    EXPECT_TRUE(log.Contains(text.empty() ? "is empty" : "has a header and no rows", LogLevel::Error)) << '"' << text << '"';
  }
}

TEST_F(DataReaderTest, LinesEndedByALoneCrAreReadAsLinesWithAWarning) {
  Debug::Capture log;
  auto rows = Load("id,speed,label,money,last\r1,2.50,alpha,Diamond,10\r2,-0.25,beta,1,20\r");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].label, "beta");
  EXPECT_TRUE(log.Contains("ends its lines with CR only", LogLevel::Warning));
}

TEST_F(DataReaderTest, AHeaderAndOneDataLineGiveOneRowWithOrWithoutFinalLineFeed) {
  EXPECT_EQ(Load("h\n5,1,x,Gold,3").size(), 1u);
  EXPECT_EQ(Load("h\n5,1,x,Gold,3\n").size(), 1u);
}

TEST_F(DataReaderTest, LinesShorterThanTwoCharactersAreSkipped) {
  // Four lines are dropped here: a single space, a lone CR, an empty line and "x". None of them
  // shifts the rows that follow.
  auto rows = Load("h\n \n1,1,a,Gold,1\n\r\n\n2,2,b,Gold,2\nx\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[1].id, 2);
}

TEST_F(DataReaderTest, ExtraCellsAreIgnored) {
  Debug::Capture log;
  auto rows = Load("h\n1,2,a,Gold,3,extra,99\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].last, 3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(DataReaderTest, AShortLineKeepsTheMissingFieldsAtTheirInitialValuesWithAWarning) {
  Debug::Capture log;
  auto rows = Load("h\n4,3.5\n5,1,x,Gold,3\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, 4);
  EXPECT_FLOAT_EQ(rows[0].speed, 3.5f);
  EXPECT_EQ(rows[0].label, "none");
  EXPECT_EQ(rows[0].money, MoneyType::Gold);
  EXPECT_EQ(rows[0].last, 9);
  EXPECT_EQ(rows[1].id, 5);
  EXPECT_TRUE(log.Contains("2 cells for 5 columns", LogLevel::Warning));
}

TEST_F(DataReaderTest, ABadCellWarnsKeepsItsInitialValueAndTheRestOfTheLineIsRead) {
  struct Case {
    std::string line;
    std::string warning;
  };
  // The warning ends with the first character of the rejected cell: "f" for fast, "4" for 4.5, and
  // nothing after the space for an empty cell. The cell 4.5 is not cut down to 4; the whole cell
  // is refused.
  const std::vector<Case> cases = {
      {",2,a,Diamond,3", " fieldinfo=id fieldinfoValue=  ID "},
      {"1,fast,a,Diamond,3", " fieldinfo=speed fieldinfoValue=fast  ID f"},
      {"1,2,a,Golden,3", " fieldinfo=money fieldinfoValue=Golden"},
      {"1,2,a,Diamond,4.5", " fieldinfo=last fieldinfoValue=4.5  ID 4"},
  };
  for (const Case& c : cases) {
    Debug::Capture log;
    auto rows = Load("h\n" + c.line + "\n");
    ASSERT_EQ(rows.size(), 1u) << c.line;
    EXPECT_TRUE(log.Contains(c.warning, LogLevel::Warning)) << c.line;
    const Row& r = rows[0];
    // The expected values are worked out from the line itself. In ",2,a,Diamond,3" the id cell is
    // empty, so id stays 7 while speed 2, Diamond and 3 are still read.
    EXPECT_EQ(r.id, c.line.starts_with(",") ? 7 : 1) << c.line;
    EXPECT_FLOAT_EQ(r.speed, c.line.find("fast") != std::string::npos ? 1.5f : 2.f) << c.line;
    EXPECT_EQ(r.label, "a") << c.line;
    EXPECT_EQ(r.money, c.line.find("Golden") != std::string::npos ? MoneyType::Gold : MoneyType::Diamond) << c.line;
    EXPECT_EQ(r.last, c.line.ends_with("4.5") ? 9 : 3) << c.line;
  }
}

TEST_F(DataReaderTest, TheEnumerationWarningCarriesNoFirstCharacter) {
  Debug::Capture log;
  Load("h\n1,2,a,Golden,3\n");
  EXPECT_FALSE(log.Contains("fieldinfoValue=Golden  ID"));
}

TEST_F(DataReaderTest, EnumerationCellsTakeANameOrAMembersNumber) {
  struct Case {
    std::string cell;
    bool converts;
  };
  // White space around a cell is dropped, but not inside it. Names must match in case, and a
  // number must belong to a member, which 0 and 7 do not.
  const std::vector<Case> cases = {{"Diamond", true},  {"2", true},        {" Diamond ", true}, {"2\r", true},
                                   {"diamond", false}, {"DIAMOND", false}, {"7", false},        {"0", false},
                                   {"", false},        {"Dia mond", false}};
  for (const Case& c : cases) {
    MoneyType value = MoneyType::Gold;
    EXPECT_EQ(DataReader::ParseEnum(c.cell, value), c.converts) << '"' << c.cell << '"';
    EXPECT_EQ(value, c.converts ? MoneyType::Diamond : MoneyType::Gold) << '"' << c.cell << '"';
  }
}

TEST_F(DataReaderTest, NumbersAcceptSurroundingWhiteSpaceButNothingElse) {
  int i = 0;
  EXPECT_TRUE(DataReader::ParseInt(" 42\r", i));
  EXPECT_EQ(i, 42);
  EXPECT_TRUE(DataReader::ParseInt("-3", i));
  EXPECT_EQ(i, -3);
  EXPECT_TRUE(DataReader::ParseInt("+8", i));
  EXPECT_EQ(i, 8);
  for (const char* bad : {"", " ", "4 2", "42x", "4.0", "99999999999", "+", "--1"}) {
    // Set again for each input, so that a failed parse that still wrote to its output would show
    // up.
    i = 5;
    EXPECT_FALSE(DataReader::ParseInt(bad, i)) << bad;
    EXPECT_EQ(i, 5);
  }
  float f = 0;
  EXPECT_TRUE(DataReader::ParseFloat("\t0.50\r", f));
  EXPECT_FLOAT_EQ(f, 0.5f);
  EXPECT_TRUE(DataReader::ParseFloat("12", f));
  EXPECT_FLOAT_EQ(f, 12.f);
  // Words such as nan and inf, which the C library's strtof accepts, must be refused here, and so
  // must a decimal comma.
  for (const char* bad : {"", "0,5", "1.2.3", "nan", "inf", "abc"}) {
    f = 3;
    EXPECT_FALSE(DataReader::ParseFloat(bad, f)) << bad;
    EXPECT_FLOAT_EQ(f, 3.f);
  }
}

TEST_F(DataReaderTest, StringCellsAreKeptUnchanged) {
  auto rows = Load("h\n1,2, padded text ,Gold,3\n2,2,,Gold,3\n");
  ASSERT_EQ(rows.size(), 2u);
  // Unlike numbers and enumeration cells, text keeps its spaces. An empty cell is a value too: the
  // label becomes empty and does not fall back to "none".
  EXPECT_EQ(rows[0].label, " padded text ");
  EXPECT_EQ(rows[1].label, "");
}

TEST_F(DataReaderTest, AMissingResourceLogsTheLoadErrorAndGivesNothing) {
  Debug::Capture log;
  auto rows = DataReader::LoadTable<Row>("GameData/NoSuchTable");
  // A missing resource gives no list at all, which callers can tell apart from the empty list of a
  // file without rows.
  EXPECT_FALSE(rows.has_value());
  EXPECT_TRUE(log.Contains("Load data error GameData/NoSuchTable", LogLevel::Error));
}
