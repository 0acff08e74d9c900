/*
 * Keeps the day's ten wheel gifts: it draws them from the gift table, saves and restores them, and
 * lets the player win them one at a time by weighted chance. Two numberings run side by side: a
 * slot fixes a gift's pool, weight and drawn state, while a wheel position is where it is shown,
 * and ToDay_DailyGiftIndexs maps position to slot. Init either produces a new day or restores the
 * saved one, and has to run before any draw. GetTheTimeDailyGift then marks, saves, pays and
 * announces a gift in that order.
 */
#include "progress/DailyGiftManage.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/PublicTools.h"
#include "frame/TimeManage.h"
#include "progress/GiftPayout.h"

namespace {
GameStartupRegistration registration(GameStartupStep::DailyGiftManage, &DailyGiftManage::Init, &DailyGiftManage::Reset);

// The first three keys get the slot or position number appended, giving ten entries each; the last
// two are used as they are.
const char* const kRowKey = "TODAY_DAILYGIFTOFLISTINDEX";
const char* const kStateKey = "TODAY_DAILYGIFTGETSTATE";
const char* const kOrderKey = "TODAY_DAILYGIFTINDEXS";
const char* const kCountKey = "CURRENTOPENGIFTCOUNT";
const char* const kEnableKey = "DAILYGIFTENABLESTATE";
constexpr int kTableRows = DailyGiftManage::SmallGiftOptionCount + DailyGiftManage::MiddleGiftOptionCount +
                           DailyGiftManage::LargeGiftOptionCount;

const std::vector<VantorData::DailyGiftStruct>& Rows() { return VantorData::Table_DailyGift::Data_DailyGift; }

// The table rows [first, last) that slot may hold.
std::pair<int, int> PoolOfSlot(int slot) {
  // The table must list its small gifts first, then the middle ones, then the large ones. Slots 0
  // to 5 draw from the first group, 6 to 8 from the second and 9 from the third.
  constexpr int middle = DailyGiftManage::SmallGiftOptionCount;
  constexpr int large = middle + DailyGiftManage::MiddleGiftOptionCount;
  if (slot < 6) return {0, middle};
  if (slot < 9) return {middle, large};
  return {large, kTableRows};
}
}  // namespace

bool DailyGiftManage::TableUsable() {
  if (static_cast<int>(Rows().size()) >= kTableRows) return true;
  engine::Debug::LogError("DailyGiftManage: the gift table has " + std::to_string(Rows().size()) + " rows, " +
                          std::to_string(kTableRows) + " needed; no daily gifts today");
  return false;
}

int DailyGiftManage::DrawRow(int slot) {
  const auto [first, last] = PoolOfSlot(slot);
  // The upper bound is exclusive, matching the half-open pools.
  return engine::Random::Range(first, last);
}

void DailyGiftManage::Init() {
  const int days = TimeManage::GetBonusCount();
  // A count of 0 means the saved day still holds; a positive count or -1 starts a new one and
  // overwrites it.
  if (days > 0 || days == -1) {
    ProduceNewDailyGift();
    return;
  }
  RestoreData();
}

void DailyGiftManage::ProduceNewDailyGift() {
  currentOpenGiftCount = 0;
  DailyGiftEnableState = false;
  ToDay_DailyGiftGetState.fill(0);
  for (int i = 0; i < DailyGiftCount; ++i) ToDay_DailyGiftIndexs[i] = i;
  // With too short a table the method stops before SaveData, so memory is reset but the store
  // keeps what it had.
  if (!TableUsable()) return;
  for (int slot = 0; slot < 6; ++slot) ToDay_DailyGiftOfListIndex[slot] = DrawRow(slot);
  // Draws all three middle gifts again until they differ, which needs at least three rows in the
  // middle pool or the loop never ends. The small gifts have no such check and may repeat.
  do {
    for (int slot = 6; slot < 9; ++slot) ToDay_DailyGiftOfListIndex[slot] = DrawRow(slot);
  } while (ToDay_DailyGiftOfListIndex[6] == ToDay_DailyGiftOfListIndex[7] ||
           ToDay_DailyGiftOfListIndex[7] == ToDay_DailyGiftOfListIndex[8] ||
           ToDay_DailyGiftOfListIndex[6] == ToDay_DailyGiftOfListIndex[8]);
  ToDay_DailyGiftOfListIndex[9] = DrawRow(9);
  for (int slot = 0; slot < DailyGiftCount; ++slot) ToDay_DailyGifts[slot] = Rows()[ToDay_DailyGiftOfListIndex[slot]];
  // Shuffles just the display order. Rows, weights and drawn states stay with their slots, so the
  // shuffle does not alter the chances.
  PublicTools::GetDisruptedItems(ToDay_DailyGiftIndexs);
  SaveData();
}

// Today's state from the store. A saved row outside its slot's pool, or a display order
// that is not a permutation of the slots, is not ours: that part is drawn or reset anew
// with a log line, the rest of the day's state is kept.
void DailyGiftManage::RestoreData() {
  if (!TableUsable()) return;
  std::array<bool, DailyGiftCount> seen{};
  bool orderValid = true;
  for (int i = 0; i < DailyGiftCount; ++i) {
    const std::string n = std::to_string(i);
    int row = engine::PlayerPrefs::GetInt(kRowKey + n, 0);
    const auto [first, last] = PoolOfSlot(i);
    // A missing key reads as row 0, which suits slots 0 to 5 but lies outside the pools of 6 to 9,
    // so those are drawn anew.
    if (row < first || row >= last) {
      engine::Debug::LogWarning("DailyGiftManage: saved row " + std::to_string(row) + " of slot " + n +
                                " is outside its pool; drawing that slot anew");
      row = DrawRow(i);
    }
    ToDay_DailyGiftOfListIndex[i] = row;
    ToDay_DailyGifts[i] = Rows()[row];
    ToDay_DailyGiftGetState[i] = engine::PlayerPrefs::GetInt(kStateKey + n, 0) == 1 ? 1 : 0;
    const int order = engine::PlayerPrefs::GetInt(kOrderKey + n, i);
    // Ten numbers within 0..9 without a repeat are a permutation. If 3 is stored twice, the second
    // one makes the order invalid.
    if (order < 0 || order >= DailyGiftCount || seen[order]) orderValid = false;
    else seen[order] = true;
    ToDay_DailyGiftIndexs[i] = order;
  }
  if (!orderValid) {
    engine::Debug::LogWarning("DailyGiftManage: saved wheel order is not a permutation of the slots; using 0..9");
    // The whole order is reset, since replacing a single entry could collide with another.
    for (int i = 0; i < DailyGiftCount; ++i) ToDay_DailyGiftIndexs[i] = i;
  }
  currentOpenGiftCount = std::clamp(engine::PlayerPrefs::GetInt(kCountKey, 0), 0, DailyGiftCount);
  DailyGiftEnableState = engine::PlayerPrefs::GetInt(kEnableKey, 0) == 1;
}

void DailyGiftManage::SaveData() {
  engine::PlayerPrefs::Transaction transaction;
  for (int i = 0; i < DailyGiftCount; ++i) {
    const std::string n = std::to_string(i);
    engine::PlayerPrefs::SetInt(kRowKey + n, ToDay_DailyGiftOfListIndex[i]);
    engine::PlayerPrefs::SetInt(kStateKey + n, ToDay_DailyGiftGetState[i]);
    engine::PlayerPrefs::SetInt(kOrderKey + n, ToDay_DailyGiftIndexs[i]);
  }
  engine::PlayerPrefs::SetInt(kCountKey, currentOpenGiftCount);
  engine::PlayerPrefs::SetInt(kEnableKey, DailyGiftEnableState ? 1 : 0);
}

// Translates a wheel position into its slot; positions outside 0..9 are pulled to the nearest end.
int DailyGiftManage::SlotOfPosition(int position) {
  return ToDay_DailyGiftIndexs[std::clamp(position, 0, DailyGiftCount - 1)];
}

// Returns the wheel position of the gift won, or -1 when nothing could be drawn.
int DailyGiftManage::GetTheTimeDailyGift() {
  if (IsOpenAllDailyGift() || Rows().size() < static_cast<size_t>(kTableRows)) {
    engine::Debug::LogWarning("DailyGiftManage: no gift left to draw today; nothing drawn");
    return -1;
  }
  int sum = 0;
  for (int slot = 0; slot < DailyGiftCount; ++slot) {
    // Drawn slots drop out of the sum, so the remaining weights share the full chance between
    // them.
    if (ToDay_DailyGiftGetState[slot] != 1) sum += DailyGiftsProbability[slot];
  }
  if (sum <= 0) {
    engine::Debug::LogWarning("DailyGiftManage: every slot is already drawn; nothing drawn");
    return -1;
  }
  // Picks a point in 1..sum and walks the open slots until the running weight reaches it. With
  // weights 10, 20 and 30 and the second slot drawn, the sum is 40: a = 10 picks the first slot
  // and a = 11 the third. The running weight ends at the sum, so a slot is found before drawn is
  // used as an index.
  const int a = engine::Random::Range(1, sum + 1);
  int running = 0;
  int drawn = -1;
  for (int slot = 0; slot < DailyGiftCount && drawn < 0; ++slot) {
    if (ToDay_DailyGiftGetState[slot] == 1) continue;
    running += DailyGiftsProbability[slot];
    if (running >= a) drawn = slot;
  }
  ToDay_DailyGiftGetState[drawn] = 1;
  // The reverse of SlotOfPosition. It relies on the order being a permutation, which RestoreData
  // enforces.
  const int position = static_cast<int>(std::find(ToDay_DailyGiftIndexs.begin(), ToDay_DailyGiftIndexs.end(), drawn) -
                                        ToDay_DailyGiftIndexs.begin());
  ++currentOpenGiftCount;
  engine::PlayerPrefs::Transaction transaction;  // the draw and its payout are saved together
  SaveData();
  GetDailyGiftReward(position);
  // Listeners receive the wheel position, not the slot, and run once the gift has been paid.
  OnDrawDailyGift.Raise(position);
  return position;
}

// Pays whatever lies at the wheel position without looking at or setting its drawn state, so a
// second call pays again.
void DailyGiftManage::GetDailyGiftReward(int index) {
  const VantorData::DailyGiftStruct& gift = MyToDay_DailyGifts(index);
  const GiftPayout payout{gift.giftType,   gift.moneyType,           gift.moneyNum,          gift.carPointType,
                          gift.carPointNum, gift.technologyPointType, gift.technologyPointNum};
  if (!payout.Pay()) {
    engine::Debug::LogError("DailyGiftManage: gift at wheel position " + std::to_string(index) +
                            " has no known gift type; nothing paid");
  }
}

const VantorData::DailyGiftStruct& DailyGiftManage::MyToDay_DailyGifts(int index) {
  return ToDay_DailyGifts[SlotOfPosition(index)];
}

bool DailyGiftManage::MyToDay_DailyGiftGetState(int index) { return ToDay_DailyGiftGetState[SlotOfPosition(index)] == 1; }

int DailyGiftManage::GetCurrentWaitOpenGiftTime() {
  // After the tenth gift the count is 10, one past the last waiting time, so it is held at the
  // last entry.
  return waitOpenGiftTimes[std::clamp(currentOpenGiftCount, 0, DailyGiftCount - 1)];
}

void DailyGiftManage::EnableDailyGiftState() {
  DailyGiftEnableState = true;
  engine::PlayerPrefs::SetInt(kEnableKey, 1);
}

void DailyGiftManage::DisableDailyGiftState() {
  DailyGiftEnableState = false;
  engine::PlayerPrefs::SetInt(kEnableKey, 0);
}

// Clears memory and listeners but leaves the store alone, so a later Init can still restore the
// day.
void DailyGiftManage::Reset() {
  currentOpenGiftCount = 0;
  DailyGiftEnableState = false;
  ToDay_DailyGiftOfListIndex.fill(0);
  ToDay_DailyGifts.fill(VantorData::DailyGiftStruct{});
  ToDay_DailyGiftGetState.fill(0);
  for (int i = 0; i < DailyGiftCount; ++i) ToDay_DailyGiftIndexs[i] = i;
  OnDrawDailyGift.Clear();
}
