/*
 * Tests the owned-car table and the colour unlocks through the preference strings that hold them.
 * Each column of the car table is one string with one character per car, in car order, where 'a'
 * stands for 0, 'b' for 1 and so on. A test loads the table, changes it through the record
 * operations, and then reads the raw strings or reopens the save and loads again, so both the
 * stored format and the round trip are pinned. The colour tests need no load call: they work on
 * one "Color_" string per car, with '1' for unlocked and '0' for locked.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "data/Table_UserCar.h"
#include "data/Table_UserCarColor.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace VantorData;
using engine::Debug;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {
// The keys are spelled out here so that a key renamed in the table, which would cut players off
// from their existing saves, makes these tests fail.
const std::string kPurchaseKey = "Table_UserCar_PurchaseState";
const std::string kPowerKey = "Table_UserCar_PowerGrade";

// The fixture leaves the table unloaded, so a test calls LoadData itself, after it has put the
// stored strings it needs in place.
class UserCarTableTest : public TableFixture {
 protected:
  // Reloads the owned cars from the store as a restart would.
  void Restart() {
    // Reopening has to come first, because LoadData builds its rows from what the store holds at
    // that moment.
    ReopenSave();
    Table_UserCar::LoadData();
  }
};
}  // namespace

// The character is 'a' plus the value, so 10 gives 'k'. Ten is also the highest grade the tests
// below store; 11 is refused.
TEST_F(UserCarTableTest, CharactersMapToValuesFromA) {
  EXPECT_EQ(Table_UserCar::IntToChar(0), 'a');
  EXPECT_EQ(Table_UserCar::IntToChar(1), 'b');
  EXPECT_EQ(Table_UserCar::IntToChar(10), 'k');
  EXPECT_EQ(Table_UserCar::CharToInt('a'), 0);
  EXPECT_EQ(Table_UserCar::CharToInt('k'), 10);
}

TEST_F(UserCarTableTest, AnEmptyStoreGivesANewPlayerWhoOwnsOnlyTheFirstCar) {
  Table_UserCar::LoadData();
  ASSERT_EQ(Table_UserCar::QueryRowAll().size(), 8u);
  for (int car = 1; car <= 8; ++car) {
    const UserCarStruct* row = Table_UserCar::QueryRow(car);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->carID, car);
    EXPECT_EQ(row->systemGrade, 1);
    EXPECT_EQ(row->powerGrade, 1);
    EXPECT_EQ(row->controlGrade, 1);
    EXPECT_EQ(row->brakeGrade, 1);
    EXPECT_EQ(row->carPaintColorID, 1);
    EXPECT_EQ(row->purchaseState, car == 1 ? 1 : 0);
  }
  // Car ids count from 1, so 0 is no row and 9 is one past the last of the eight cars. Both give
  // null, not a default row.
  EXPECT_EQ(Table_UserCar::QueryRow(0), nullptr);
  EXPECT_EQ(Table_UserCar::QueryRow(9), nullptr);
  EXPECT_FALSE(PlayerPrefs::HasKey(kPurchaseKey));  // loading writes nothing back
}

TEST_F(UserCarTableTest, BuyingCarThreeAndUpgradingItsPowerStoresTheColumnStrings) {
  Table_UserCar::LoadData();
  Table_UserCar::RecordPurchaseState(3, true);
  Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Power, 3, 2);
  // Ownership starts as "baaaaaaa" because car 1 is owned, and buying car 3 turns the third
  // character into 'b'. The power column starts as "bbbbbbbb", grade 1 for each car, and grade 2
  // for car 3 makes its third character 'c'.
  EXPECT_EQ(PlayerPrefs::GetString(kPurchaseKey), "babaaaaa");
  EXPECT_EQ(PlayerPrefs::GetString(kPowerKey), "bbcbbbbb");
  // The columns that were not changed are stored too, filled with their default of 1, since one
  // save writes the whole table.
  EXPECT_EQ(PlayerPrefs::GetString("Table_UserCar_SystemGrade"), "bbbbbbbb");
  EXPECT_EQ(PlayerPrefs::GetString("Table_UserCar_ControlGrade"), "bbbbbbbb");
  EXPECT_EQ(PlayerPrefs::GetString("Table_UserCar_BrakeGrade"), "bbbbbbbb");
  EXPECT_EQ(PlayerPrefs::GetString("Table_UserCar_CarPaintColorID"), "bbbbbbbb");
  Restart();
  EXPECT_EQ(Table_UserCar::QueryRow(3)->purchaseState, 1);
  EXPECT_EQ(Table_UserCar::QueryRow(3)->powerGrade, 2);
  EXPECT_EQ(Table_UserCar::QueryRow(2)->purchaseState, 0);
}

TEST_F(UserCarTableTest, EveryRecordOperationSavesAtOnce) {
  Table_UserCar::LoadData();
  Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Control, 2, 10);
  Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Brake, 8, 4);
  Table_UserCar::RecordSystemGrade(5, 3);
  Table_UserCar::RecordPaintColorID(4, 6, true);
  // The leading 1 is a car id that deliberately differs from row 7. Of the other values, the third
  // is the power grade, the sixth the paint colour and the last the purchase state.
  UserCarStruct replaced{1, 2, 3, 4, 5, 6, 1};
  EXPECT_TRUE(Table_UserCar::ModifyRow(7, replaced));
  Restart();
  EXPECT_EQ(Table_UserCar::QueryRow(2)->controlGrade, 10);
  EXPECT_EQ(Table_UserCar::QueryRow(8)->brakeGrade, 4);
  EXPECT_EQ(Table_UserCar::QueryRow(5)->systemGrade, 3);
  EXPECT_EQ(Table_UserCar::QueryRow(4)->carPaintColorID, 6);
  const UserCarStruct* seven = Table_UserCar::QueryRow(7);
  EXPECT_EQ(seven->carID, 7);  // the record takes its row's id
  EXPECT_EQ(seven->powerGrade, 3);
  EXPECT_EQ(seven->carPaintColorID, 6);
  EXPECT_EQ(seven->purchaseState, 1);
}

TEST_F(UserCarTableTest, APreviewColourIsNotStored) {
  Table_UserCar::LoadData();
  // With false as the last argument only the row in memory takes the colour. The reload therefore
  // finds nothing stored and falls back to colour 1.
  Table_UserCar::RecordPaintColorID(2, 5, false);
  EXPECT_EQ(Table_UserCar::QueryRow(2)->carPaintColorID, 5);
  Restart();
  EXPECT_EQ(Table_UserCar::QueryRow(2)->carPaintColorID, 1);
}

TEST_F(UserCarTableTest, OwnershipIsNeverWithdrawnAndBadIdsOrValuesChangeNothing) {
  Table_UserCar::LoadData();
  // Car 1 is owned from the start, and passing false does not take it away.
  Table_UserCar::RecordPurchaseState(1, false);
  Table_UserCar::RecordPurchaseState(0, true);
  Table_UserCar::RecordPurchaseState(9, true);
  Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Power, 9, 2);
  // 11 and 0 lie just outside the accepted grades 1 to 10, one on each side.
  Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Power, 2, 11);
  Table_UserCar::RecordTechnologyGrade(TechnologyPointType::Power, 2, 0);
  Table_UserCar::RecordPaintColorID(2, 40, true);
  EXPECT_FALSE(Table_UserCar::ModifyRow(0, UserCarStruct{}));
  EXPECT_FALSE(Table_UserCar::ModifyRow(9, UserCarStruct{}));
  // The 30 sits in the power grade, and one value out of range is enough to refuse the row.
  EXPECT_FALSE(Table_UserCar::ModifyRow(2, UserCarStruct{2, 1, 30, 1, 1, 1, 0}));
  EXPECT_EQ(Table_UserCar::QueryRow(1)->purchaseState, 1);
  EXPECT_EQ(Table_UserCar::QueryRow(2)->powerGrade, 1);
  EXPECT_EQ(Table_UserCar::QueryRow(2)->carPaintColorID, 1);
  // A save writes the purchase column along with the others, so the missing key shows that none of
  // the refused calls saved.
  EXPECT_FALSE(PlayerPrefs::HasKey(kPurchaseKey));
}

TEST_F(UserCarTableTest, AnotherTechnologyTypeOnlySaves) {
  Table_UserCar::LoadData();
  // The cast makes a type that matches no grade column. No grade changes, yet the call still
  // saves, which is why the power key appears with its defaults.
  Table_UserCar::RecordTechnologyGrade(static_cast<TechnologyPointType>(7), 2, 5);
  EXPECT_EQ(PlayerPrefs::GetString(kPowerKey), "bbbbbbbb");
  EXPECT_EQ(Table_UserCar::QueryRow(2)->powerGrade, 1);
  EXPECT_EQ(Table_UserCar::QueryRow(2)->controlGrade, 1);
}

TEST_F(UserCarTableTest, AShortStoredStringFillsTheMissingCarsWithDefaults) {
  // The strings must be in the store before LoadData runs. "ddd" gives grade 3 to cars 1 to 3 and
  // leaves cars 4 to 8 at grade 1; "bb" owns cars 1 and 2 and leaves car 3 at 0.
  PlayerPrefs::SetString(kPowerKey, "ddd");
  PlayerPrefs::SetString(kPurchaseKey, "bb");
  Debug::Capture log;
  Table_UserCar::LoadData();
  EXPECT_TRUE(log.Contains("Table_UserCar Table_UserCar_PowerGrade", LogLevel::Warning));
  EXPECT_EQ(Table_UserCar::QueryRow(3)->powerGrade, 3);
  EXPECT_EQ(Table_UserCar::QueryRow(4)->powerGrade, 1);
  EXPECT_EQ(Table_UserCar::QueryRow(2)->purchaseState, 1);
  EXPECT_EQ(Table_UserCar::QueryRow(3)->purchaseState, 0);
}

TEST_F(UserCarTableTest, CorruptCharactersLoadAsTheCarsDefaultWithALogLine) {
  // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
  // \xA9 escape. The result is exactly eight bytes, so the bad ones fall on cars 2, 4, 6 and 7 and
  // the length itself is no problem.
  PlayerPrefs::SetString(kPowerKey, "bzbAb\xC3\xA9" "b");  // 'z' = 25 and 'A' are no grades; é is two bytes
  PlayerPrefs::SetString(kPurchaseKey, "?bcaaaaa");     // '?' and 'c' are no ownership states
  Debug::Capture log;
  Table_UserCar::LoadData();
  EXPECT_GE(log.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(
      log.Contains("Table_UserCar Table_UserCar_PowerGrade: car 2 has an invalid stored value", LogLevel::Warning));
  // A valid 'b' and the fallback for a bad byte both mean grade 1, so the whole row is ones.
  const int expectedPower[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  for (int car = 1; car <= 8; ++car) EXPECT_EQ(Table_UserCar::QueryRow(car)->powerGrade, expectedPower[car - 1]) << car;
  EXPECT_EQ(Table_UserCar::QueryRow(1)->purchaseState, 1);  // the starter car stays owned
  EXPECT_EQ(Table_UserCar::QueryRow(2)->purchaseState, 1);
  EXPECT_EQ(Table_UserCar::QueryRow(3)->purchaseState, 0);
}

TEST_F(UserCarTableTest, SavingBeforeLoadingKeepsTheStoredState) {
  PlayerPrefs::SetString(kPurchaseKey, "bbbaaaaa");
  Debug::Capture log;
  // No rows have been loaded yet, so a save that went through would replace the player's stored
  // ownership. The table logs an error and leaves the store alone.
  Table_UserCar::SaveData();
  EXPECT_TRUE(log.Contains("Table_UserCar SaveData", LogLevel::Error));
  EXPECT_EQ(PlayerPrefs::GetString(kPurchaseKey), "bbbaaaaa");
}

using UserCarColorTableTest = TableFixture;

TEST_F(UserCarColorTableTest, OnlyColourOneIsUnlockedOnAnEmptyStore) {
  // Colour 1 counts as unlocked without any stored string, and asking does not create one.
  EXPECT_TRUE(Table_UserCarColor::GetCarColorUnlockState("Lykan", 1));
  EXPECT_FALSE(Table_UserCarColor::GetCarColorUnlockState("Lykan", 2));
  EXPECT_TRUE(Table_UserCarColor::GetCarColorUnlockState(1, 1));
  EXPECT_FALSE(Table_UserCarColor::GetCarColorUnlockState(1, 0));
  EXPECT_FALSE(PlayerPrefs::HasKey("Color_Lykan"));
}

TEST_F(UserCarColorTableTest, UnlockingExtendsTheStringWithLockedColours) {
  // Character n of the string belongs to colour n. Unlocking colour 4 on an empty string gives
  // "1001": colour 1 is unlocked by default, and 2 and 3 are filled in as locked.
  Table_UserCarColor::RecordCarColorUnlockState("GMC", 4);
  EXPECT_EQ(PlayerPrefs::GetString("Color_GMC"), "1001");
  // Id 5 and the name used above reach the same string, so this changes "1001" to "1101" and keeps
  // colour 4.
  Table_UserCarColor::RecordCarColorUnlockState(5, 2);
  EXPECT_EQ(PlayerPrefs::GetString("Color_GMC"), "1101");
  EXPECT_TRUE(Table_UserCarColor::GetCarColorUnlockState(5, 4));
  EXPECT_FALSE(Table_UserCarColor::GetCarColorUnlockState(5, 3));
  EXPECT_FALSE(Table_UserCarColor::GetCarColorUnlockState(5, 5));        // beyond the string
  EXPECT_FALSE(Table_UserCarColor::GetCarColorUnlockState("Lykan", 2));  // other cars untouched
}

TEST_F(UserCarColorTableTest, BadCarsAndColourIdsAreRefused) {
  Table_UserCarColor::RecordCarColorUnlockState(0, 2);
  Table_UserCarColor::RecordCarColorUnlockState(9, 2);
  Table_UserCarColor::RecordCarColorUnlockState("Trabant", 2);
  Table_UserCarColor::RecordCarColorUnlockState("GMC", 0);
  // The string grows up to the colour id, so without an upper limit this call would store a
  // million characters.
  Table_UserCarColor::RecordCarColorUnlockState("GMC", 1000000);
  EXPECT_FALSE(PlayerPrefs::HasKey("Color_GMC"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Color_Trabant"));
  // The free first colour applies to existing cars only; id 9 has no car.
  EXPECT_FALSE(Table_UserCarColor::GetCarColorUnlockState(9, 1));
}
