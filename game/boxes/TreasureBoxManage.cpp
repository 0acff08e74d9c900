/*
 * Keeps the player's box slots and one opening slot with its countdown, in memory and in
 * PlayerPrefs. A found box enters through AddMyTreasureBox, moves on through
 * MoveTreasureBoxToOpening and leaves through OpenCurrentTreasureBox, which has
 * TreasureBoxOpenManage give out the contents. Each grade is held twice, in a struct and as the
 * int that gets saved, and the two must change together. The remaining time is not stored but
 * worked out from the saved start and the server time. Init must load the saved state before the
 * other calls are used.
 */
#include "boxes/TreasureBoxManage.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "boxes/TreasureBoxOpenManage.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/TimeManage.h"
#include "progress/PlayerPossessData.h"

namespace {
GameStartupRegistration registration(GameStartupStep::TreasureBoxManage, &TreasureBoxManage::Init,
                                     &TreasureBoxManage::Reset);

// The slot index is appended to this key, so the first slot is saved under M_TREASUREBOXGRADES0.
const char* const kSlotKey = "M_TREASUREBOXGRADES";
const char* const kCurrentKey = "CURRENTTREASUREBOXGRADE";
const char* const kStartTimeKey = "OPENINGBOXSTARTTIME";

// A saved grade outside 0..3 is not ours: the slot is read as empty.
int ValidGrade(int grade, const std::string& key) {
  if (grade >= 0 && grade <= static_cast<int>(TreasureBoxGrade::Red)) return grade;
  engine::Debug::LogWarning("TreasureBoxManage: saved grade " + std::to_string(grade) + " under " + key +
                            " is not a box grade; the slot is read as empty");
  return 0;
}

// The saved start of the opening box; a broken value or one in the future (which would make
// the wait, and the diamonds to skip it, grow without bound) counts as now.
std::int64_t ParseStartTime(const std::string& text, std::int64_t now) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit: "12x" gives 12 without an error, and
  // only the end test rejects it. Empty text fails through the error code.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Debug::LogWarning(std::string("TreasureBoxManage: saved ") + kStartTimeKey + " \"" + text +
                              "\" is not a whole number; using the current game time");
    return now;
  }
  if (value > now) {
    engine::Debug::LogWarning(std::string("TreasureBoxManage: saved ") + kStartTimeKey + " " + text +
                              " is in the future; the box starts opening now");
    return now;
  }
  return value;
}
}  // namespace

void TreasureBoxManage::Init() {
  // The count is not saved but rebuilt from the filled slots; the box in the opening slot is not
  // part of it.
  hasTreasureBoxNum = 0;
  for (int i = 0; i < Length; ++i) {
    const std::string key = kSlotKey + std::to_string(i);
    m_treasureBoxGrades[i] = ValidGrade(engine::PlayerPrefs::GetInt(key, 0), key);
    m_treasureBoxs[i] = TreasureBoxStruct(static_cast<TreasureBoxGrade>(m_treasureBoxGrades[i]));
    if (m_treasureBoxGrades[i] != 0) ++hasTreasureBoxNum;
  }
  currentTreasureBoxGrade = ValidGrade(engine::PlayerPrefs::GetInt(kCurrentKey, 0), kCurrentKey);
  currentTreasureBox.grade = static_cast<TreasureBoxGrade>(currentTreasureBoxGrade);
  const std::int64_t now = TimeManage::GetServerTime();
  // With no saved start the default is the current time as text, which parses without a warning.
  openingBoxStartTime = ParseStartTime(engine::PlayerPrefs::GetString(kStartTimeKey, std::to_string(now)), now);
  // The ready flag is not saved either; the first time query sets it again if the wait is already
  // over.
  IsCurrentTreasureBoxState = false;
  // Raised last, so that listeners find the slots, the count and the opening box already loaded.
  ChangeTreasureBoxNum.Raise();
}

// Keeps both forms of the grade in step, since saving reads only the int array. The index is not
// checked here, so callers must pass 0 to Length - 1.
void TreasureBoxManage::SetSlot(int index, TreasureBoxGrade grade) {
  m_treasureBoxs[index].grade = grade;
  m_treasureBoxGrades[index] = static_cast<int>(grade);
}

// Takes the lowest free slot. The caller tests for a full inventory first, as TreasureBox does;
// with no slot free the loop stores nothing and the clamp holds the count at Length.
void TreasureBoxManage::AddMyTreasureBox(TreasureBoxGrade grade, engine::vec3 position, int group) {
  if (grade == NoBox) return;
  for (int i = 0; i < Length; ++i) {
    if (m_treasureBoxs[i].grade == NoBox) {
      SetSlot(i, grade);
      break;
    }
  }
  hasTreasureBoxNum = std::clamp(hasTreasureBoxNum + 1, 0, Length);
  ChangeTreasureBoxNum.Raise();
  OnGetTreasureBox.Raise(grade, position, group);
  SaveMyTreasureBoxData();
}

void TreasureBoxManage::ReduceMyTreasureBox(int _index) {
  if (_index < 0 || _index >= Length) return;
  // An empty slot holds nothing to take away: the count must not drop below the boxes held.
  if (m_treasureBoxs[_index].grade == NoBox) return;
  // The other boxes keep their slots; the gap is filled by the next box added.
  SetSlot(_index, NoBox);
  hasTreasureBoxNum = std::clamp(hasTreasureBoxNum - 1, 0, Length);
  ChangeTreasureBoxNum.Raise();
  SaveMyTreasureBoxData();
}

void TreasureBoxManage::SetCurrentTreasureBox(TreasureBoxGrade grade) {
  // A filled opening slot is left alone, so a running countdown cannot be overwritten.
  if (grade == NoBox || HasCurrentTreasureBox()) return;
  currentTreasureBox.grade = grade;
  currentTreasureBoxGrade = static_cast<int>(grade);
  openingBoxStartTime = TimeManage::GetServerTime();
  // A ready flag left by a query on the empty slot must not make the new box ready.
  IsCurrentTreasureBoxState = false;
  SaveMyTreasureBoxData();
}

bool TreasureBoxManage::MoveTreasureBoxToOpening(int k) {
  // Everything is tested up front because the two calls below return silently when they refuse,
  // and a move done by half would copy or drop a box.
  if (k < 0 || k >= Length || HasCurrentTreasureBox() || m_treasureBoxs[k].grade == NoBox) return false;
  // Both writes in one transaction: a crash between them must not duplicate or lose the box.
  engine::PlayerPrefs::Transaction transaction;
  // The opening slot is filled first, as ReduceMyTreasureBox clears the grade being read here.
  SetCurrentTreasureBox(m_treasureBoxs[k].grade);
  ReduceMyTreasureBox(k);
  return true;
}

std::int64_t TreasureBoxManage::GetOpeningDuration(TreasureBoxGrade grade) {
  switch (grade) {
    case TreasureBoxGrade::Red: return RedTreasureBoxTime;
    case TreasureBoxGrade::Yellow: return YellowTreasureBoxTime;
    case TreasureBoxGrade::Green: return GreenTreasureBoxTime;
    default: return 0;
  }
}

// With duration 100 and start 1000, server time 1060 leaves 40; at 1100 the result is 0 and the
// ready flag is set. A later query can give a negative number, so callers compare with 0 rather
// than test for equality.
std::int64_t TreasureBoxManage::RemainAfter(std::int64_t duration) {
  const std::int64_t remain = duration + openingBoxStartTime - TimeManage::GetServerTime();
  if (remain <= 0) IsCurrentTreasureBoxState = true;
  return remain;
}

std::int64_t TreasureBoxManage::GetTreasureBoxRemainTime() {
  // Once set, the flag decides alone, so a server time that steps back cannot make a ready box
  // wait again.
  if (IsCurrentTreasureBoxState) return 0;
  return RemainAfter(GetOpeningDuration(currentTreasureBox.grade));
}

// Works from the same start time but ignores the ready flag. When the tutorial's wait ends it sets
// that shared flag, so GetTreasureBoxRemainTime then returns 0 whatever the grade's own duration.
std::int64_t TreasureBoxManage::GetTutorialTreasureBoxRemainTime() { return RemainAfter(TutorialTreasureBoxTime); }

void TreasureBoxManage::ReduceTreasureBoxTime(std::int64_t reduceTime) {
  // Moving the start back shortens the wait: 1000 less 300 gives 700, so the box is ready 300
  // earlier. The flag is left to the next time query.
  openingBoxStartTime -= reduceTime;
  engine::PlayerPrefs::SetString(kStartTimeKey, std::to_string(openingBoxStartTime));
}

TreasureBoxGrade TreasureBoxManage::OpenCurrentTreasureBox() {
  const TreasureBoxGrade grade = currentTreasureBox.grade;
  if (grade == NoBox) {
    engine::Debug::LogWarning("TreasureBoxManage: OpenCurrentTreasureBox with an empty opening slot; nothing opened");
    return NoBox;
  }
  // Holds the gifts and the emptied slot together, so that a crash cannot save the gifts and leave
  // the box to be opened again.
  engine::PlayerPrefs::Transaction transaction;
  TreasureBoxOpenManage::OpenTreasureBox(grade);
  IsCurrentTreasureBoxState = false;
  // Raised while the opening slot still holds the box; listeners that read the slot see the old
  // grade, and it is cleared only afterwards.
  OnOpenTreasureBox.Raise(grade);
  currentTreasureBox.grade = NoBox;
  currentTreasureBoxGrade = 0;
  SaveMyTreasureBoxData();
  return grade;
}

void TreasureBoxManage::OpenPayTreasureBox() { TreasureBoxOpenManage::OpenTreasureBoxPay(); }

bool TreasureBoxManage::BuyPayTreasureBox() {
  const int price = TreasureBoxOpenManage::GetTreasureBoxPayPrice();
  // A balance equal to the price is enough; below it nothing is changed.
  if (PlayerPossessData::GetMoneyNum(MoneyType::Diamond) < price) return false;
  engine::PlayerPrefs::Transaction transaction;  // the price and the gifts are saved together
  PlayerPossessData::ReduceMoneyNum(MoneyType::Diamond, price);
  OpenPayTreasureBox();
  return true;
}

void TreasureBoxManage::SaveMyTreasureBoxData() {
  // MoveTreasureBoxToOpening and OpenCurrentTreasureBox call this with a transaction of their own
  // open, so transactions must be able to nest.
  engine::PlayerPrefs::Transaction transaction;
  for (int i = 0; i < Length; ++i) engine::PlayerPrefs::SetInt(kSlotKey + std::to_string(i), m_treasureBoxGrades[i]);
  engine::PlayerPrefs::SetInt(kCurrentKey, currentTreasureBoxGrade);
  engine::PlayerPrefs::SetString(kStartTimeKey, std::to_string(openingBoxStartTime));
}

void TreasureBoxManage::Reset() {
  currentTreasureBoxGrade = 0;
  openingBoxStartTime = 0;
  IsCurrentTreasureBoxState = false;
  currentTreasureBox = TreasureBoxStruct(TreasureBoxGrade::Red);
  hasTreasureBoxNum = 0;
  m_treasureBoxGrades.fill(0);
  m_treasureBoxs.fill(TreasureBoxStruct());
  // Clearing the events drops their subscribers, who must subscribe again after a reset. Saved
  // preferences are not touched.
  ChangeTreasureBoxNum.Clear();
  OnGetTreasureBox.Clear();
  OnOpenTreasureBox.Clear();
}
