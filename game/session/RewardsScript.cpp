/*
 * Lets scripts play and inspect the reward systems: treasure boxes, the daily bonus, the daily
 * gift and achievements. Commands check their arguments and the game state, call the managers and
 * return false with a reason on refusal; the JSON builders read the same managers for printed
 * values and the state report. A test clock offset, shared by the local and the server clock, lets
 * waiting times pass at once. Registration happens at static start-up.
 */
#include "session/RewardsScript.h"

#include <charconv>
#include <string>

#include "achievements/AchievementControl.h"
#include "achievements/AchievementManage.h"
#include "boxes/TreasureBox.h"
#include "boxes/TreasureBoxBrithManage.h"
#include "boxes/TreasureBoxControl.h"
#include "boxes/TreasureBoxManage.h"
#include "boxes/TreasureBoxOpenManage.h"
#include "boxes/TreasureBoxTimeSkip.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalData.h"
#include "frame/NameTables.h"
#include "frame/StateReport.h"
#include "frame/TimeManage.h"
#include "platform/FlurryControl.h"
#include "platform/MovieAdsManage.h"
#include "platform/Platform.h"
#include "platform/PlatformNativeDesktop.h"
#include "progress/DailyBonusManage.h"
#include "progress/DailyGiftManage.h"
#include "tutorial/TutorialManage.h"

using engine::Json;
using engine::ScriptRunner;
using Args = ScriptRunner::Args;

namespace {
// Added to both clocks: the server time in OffsetDesktopNative and the local ticks in
// AdvanceClock. One shared number keeps the two in step.
std::int64_t g_offset = 0;  // seconds

// The desktop side with its server clock moved on by the test offset.
class OffsetDesktopNative : public PlatformNativeDesktop {
 public:
  using PlatformNativeDesktop::PlatformNativeDesktop;
  std::int64_t GetServerTime() override {
    const std::int64_t now = PlatformNativeDesktop::GetServerTime();
    // A result of 0 or less is passed on unchanged. Adding the offset would turn it into a small
    // positive number that looks like a real time: 0 with an offset of 86400 would read as 86400.
    return now > 0 ? now + g_offset : now;
  }
};

// The whole text must be a number; "10s" and an empty text fail.
bool ParseInt(const std::string& text, long long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

Json GiftJson(const TreasureBoxGiftStruct& g) {
  Json j = Json::object();
  // Only the fields of the gift's own type are written, so a reader tells the type by which key is
  // present.
  switch (g.giftType) {
    case GiftType::Money:
      j["money"] = std::string(EnumName(g.moneyType));
      j["amount"] = g.moneyNum;
      break;
    case GiftType::CarPoint: j["carPoint"] = g.carType; break;
    case GiftType::TechnologyPoint: j["technologyPoint"] = std::string(EnumName(g.technologyPointType)); break;
  }
  return j;
}

// Describes the box slots and the opening slot. The remaining time, the ready flag and the skip
// price appear only while a box is in the opening slot; grade and video are there in either case.
Json InventoryJson() {
  Json slots = Json::array();
  for (int grade : TreasureBoxManage::m_treasureBoxGrades) slots.push_back(std::string(EnumName(static_cast<TreasureBoxGrade>(grade))));
  Json opening = Json::object();
  opening["grade"] = std::string(EnumName(TreasureBoxManage::currentTreasureBox.grade));
  if (TreasureBoxManage::HasCurrentTreasureBox()) {
    const std::int64_t remain = TreasureBoxTimeSkip::GetRemainTime();
    // A box past its time has a negative remainder, which is shown as 0. The skip price below is
    // given the unclamped value.
    opening["remainSeconds"] = static_cast<long long>(remain > 0 ? remain : 0);
    opening["ready"] = TreasureBoxManage::IsCurrentTreasureBoxState;
    opening["skipPrice"] = TreasureBoxTimeSkip::GetShownSkipPrice(remain);
  }
  opening["video"] = TreasureBoxTimeSkip::GetVideoButtonText();
  Json j = Json::object();
  j["slots"] = slots;
  j["count"] = TreasureBoxManage::hasTreasureBoxNum;
  j["opening"] = opening;
  return j;
}

Json BoxGiftsJson() {
  Json list = Json::array();
  for (const auto& g : TreasureBoxOpenManage::GetListTreasureBoxGifts()) list.push_back(GiftJson(g));
  return list;
}

Json BoxLayoutJson() {
  Json j = Json::object();
  for (SceneType type : {SceneType::City, SceneType::Seaport, SceneType::Mountain}) {
    const auto scene = TreasureBoxBrithManage::ForScene(type);
    Json points = Json::array();
    // Grades and states are parallel lists with one entry per box point. The array position i
    // stands for point i + 1, the number collect-box expects.
    for (size_t i = 0; i < scene.grades->size(); ++i) {
      Json p = Json::object();
      p["grade"] = std::string(EnumName((*scene.grades)[i]));
      p["collected"] = (*scene.states)[i] == 1;
      points.push_back(p);
    }
    j[std::string(EnumName(type))] = points;
  }
  return j;
}

Json DailyBonusJson() {
  Json j = Json::object();
  const int before = Platform::GetBonusCount();
  // The bonus days repeat in a cycle: a count of 0 gives day 1, and a count equal to
  // DailyBonusCount gives day 1 again. A negative count gives 0, meaning that no day can be
  // claimed.
  j["claimableDay"] = before < 0 ? 0 : before % DailyBonusManage::DailyBonusCount + 1;
  // The stored number is one below the count shown, so -1 reads as 0 claimed.
  j["claimed"] = Platform::GetBonusAlreadyGot() + 1;
  return j;
}

Json DailyGiftJson() {
  Json gifts = Json::array();
  for (int p = 0; p < DailyGiftManage::DailyGiftCount; ++p) {
    const auto& g = DailyGiftManage::MyToDay_DailyGifts(p);
    Json gift = Json::object();
    gift["type"] = std::string(EnumName(g.giftType));
    // The amount comes from a different field for each type; anything that is neither money nor
    // car points is read as technology points.
    gift["amount"] = g.giftType == GiftType::Money ? g.moneyNum : g.giftType == GiftType::CarPoint ? g.carPointNum : g.technologyPointNum;
    gift["drawn"] = DailyGiftManage::MyToDay_DailyGiftGetState(p);
    gifts.push_back(gift);
  }
  Json j = Json::object();
  j["opened"] = DailyGiftManage::currentOpenGiftCount;
  j["enabled"] = DailyGiftManage::GetDailyGiftEnableState();
  j["waitSeconds"] = DailyGiftManage::GetCurrentWaitOpenGiftTime();
  j["wheel"] = gifts;
  return j;
}

const char* StateName(AchievementState s) {
  switch (s) {
    case AchievementState::Received: return "Received";
    case AchievementState::Unreceived: return "Unreceived";
    // Any state other than the two above is reported as not completed.
    default: return "HangInTheAir";
  }
}

Json AchievementsJson() {
  Json list = Json::array();
  for (const auto& a : AchievementData::GetAchievementData()) {
    Json j = Json::object();
    j["id"] = a.achievementID;
    j["name"] = a.achievementName;
    j["state"] = std::string(StateName(AchievementManage::GetAchievementState(a.achievementID)));
    // Only achievements of the Statistics type get a status, so the key is missing for the others.
    if (a.achievementType == AchievementType::Statistics) j["status"] = AchievementManage::GetAchievementStatus(a.achievementID);
    list.push_back(j);
  }
  return list;
}

// Collects through the live box when the scene has one, else by the same rule on the
// managers (a headless run without a driving scene).
bool CollectBox(int pointID, std::string& error) {
  if (TreasureBoxControl* control = TreasureBoxControl::Instance()) {
    for (auto& ref : control->list_TreasureBoxs) {
      TreasureBox* box = ref.get();
      if (!box || box->pointID != pointID) continue;
      engine::GameObject& car = engine::GameObject::Create("ScriptPlayerCar");
      car.SetLayer(LayerManage::PlayerCar());
      box->OnObjectEnter(car);
      engine::Destroy(&car);
      // The handler returns nothing, so isHited tells whether the box was taken; if not, the full
      // inventory is given as the reason.
      if (!box->isHited) return error = TreasureBox::FullInventoryTip, false;
      return true;
    }
  }
  // Also reached when the scene has a box control but no live box with this id; the stored grades
  // and states then decide.
  const auto scene = TreasureBoxBrithManage::ForScene(GlobalData::SceneType());
  // states is null when the current scene type has no box points. This must be tested before the
  // size is read.
  if (!scene.states) return error = "not in a driving scene", false;
  // Points are numbered from 1 and the lists from 0, so with 10 points the ids 1 to 10 are valid
  // and id 10 reads entry 9.
  if (pointID < 1 || pointID > static_cast<int>(scene.states->size())) return error = "no box point " + std::to_string(pointID), false;
  const TreasureBoxGrade grade = (*scene.grades)[pointID - 1];
  if ((*scene.states)[pointID - 1] != 0 || grade == TreasureBoxGrade::None) return error = "no box stands at that point today", false;
  // The full inventory is tested before the point is marked as collected; the other way round, the
  // box would be lost without reaching a slot.
  if (TreasureBoxManage::IsFullMyreasureBox()) return error = TreasureBox::FullInventoryTip, false;
  TreasureBoxBrithManage::SetTreasureBoxsState(pointID);
  const auto& point = scene.points[pointID - 1];
  TreasureBoxManage::AddMyTreasureBox(grade, point.position, point.groupID);
  return true;
}
}  // namespace

std::int64_t RewardsScript::ClockOffset() { return g_offset; }

// Moves both clocks on by the given seconds, on top of earlier calls: 60 and then 30 make 90. The
// range is not checked here; the advance-clock command does that.
void RewardsScript::AdvanceClock(std::int64_t seconds) {
  // The platform side is swapped only while the offset is 0, only if it is the desktop one and
  // only if it is not already the offset version. Other platform sides are left in place, and
  // their server time does not move.
  if (g_offset == 0 && dynamic_cast<PlatformNativeDesktop*>(Platform::NativeSide()) &&
      !dynamic_cast<OffsetDesktopNative*>(Platform::NativeSide())) {
    // The network state is read from the side being replaced and passed on inverted, so the new
    // side starts with the same access.
    Platform::UseNativeSide(std::make_unique<OffsetDesktopNative>(!Platform::CheckNetworkAccess()));
  }
  g_offset += seconds;
  // The function reads g_offset at each call, so later advances take effect without a new source.
  // The offset is in seconds and is converted to ticks here.
  TimeManage::SetClockSource([] { return TimeManage::SystemLocalTicks() + g_offset * TimeManage::TICKOFSECONDS; });
}

void RewardsScript::ResetClock() {
  // An OffsetDesktopNative installed earlier stays in place; with the offset at 0 it returns the
  // plain server time. The null source removes the test source from TimeManage.
  g_offset = 0;
  TimeManage::SetClockSource(nullptr);
}

namespace {
bool CollectBoxCommand(const Args& a, ScriptRunner&, std::string& e) {
  long long point = 0;
  if (a.empty() || a.size() > 2 || !ParseInt(a[0], point)) return e = "expects POINT [City|Seaport|Mountain]", false;
  // The optional scene name changes the global scene type, and the change stays after the command.
  // It lets a headless run collect from a scene that is not loaded. Main is refused because it is
  // not a driving scene.
  if (a.size() == 2) {
    auto scene = EnumFromName<SceneType>(a[1]);
    if (!scene || *scene == SceneType::Main) return e = "not a driving scene: " + a[1], false;
    GlobalData::SetSceneType(*scene);
  }
  return CollectBox(static_cast<int>(point), e);
}

bool OpenBoxCommand(const Args& a, ScriptRunner&, std::string& e) {
  if (!a.empty()) return e = "expects no arguments", false;
  // The empty slot is refused first, since the remaining time has a meaning only for a box that is
  // being opened.
  if (!TreasureBoxManage::HasCurrentTreasureBox()) return e = "the opening slot is empty", false;
  const std::int64_t remain = TreasureBoxTimeSkip::GetRemainTime();
  // A remainder of exactly 0 counts as ready.
  if (remain > 0) return e = "the box is not ready: " + std::to_string(remain) + " s left", false;
  TreasureBoxManage::OpenCurrentTreasureBox();
  // Runs after opening, because it works on the gift list that the opening has filled. The paid
  // box follows the same order.
  TreasureBoxOpenManage::ExchangeSurplusCarPoints(TreasureBoxOpenManage::GetListTreasureBoxGifts());
  return true;
}

bool SkipBoxCommand(const Args& a, ScriptRunner&, std::string& e) {
  if (a.size() != 1 || (a[0] != "diamonds" && a[0] != "video")) return e = "expects diamonds|video", false;
  if (!TreasureBoxManage::HasCurrentTreasureBox()) return e = "the opening slot is empty", false;
  if (a[0] == "video") {
    // A video is refused while the wait for the next one is running. After that the command calls
    // the finished-video handler directly and shows no video.
    if (MovieAdsManage::GetRemindTime() > 0) return e = "the next video is offered in " + TreasureBoxTimeSkip::GetVideoButtonText(), false;
    TreasureBoxTimeSkip::OnRewardVideoFinished();
    return true;
  }
  if (TreasureBoxTimeSkip::SkipWithDiamonds() != TreasureBoxTimeSkip::SkipResult::Skipped) {
    // The cost in the message is computed again from the time now remaining.
    return e = "not enough diamonds: the skip costs " + std::to_string(TreasureBoxTimeSkip::GetSkipCost(TreasureBoxTimeSkip::GetRemainTime())), false;
  }
  return true;
}

bool ClaimBonusCommand(const Args& a, ScriptRunner& r, std::string& e) {
  if (!a.empty()) return e = "expects no arguments", false;
  const int day = DailyBonusManage::ClaimTodayBonus();
  // Day 0 stands for nothing claimed; otherwise the claimed day is printed for the script to
  // check.
  if (day == 0) return e = "no daily bonus to claim now (claimed today, or no server time)", false;
  r.Print("dailyBonusDay", Json(day));
  return true;
}

bool DrawGiftCommand(const Args& a, ScriptRunner& r, std::string& e) {
  if (!a.empty()) return e = "expects no arguments", false;
  // Tested before the waiting time, so a finished day gives this reason and not a wait that would
  // lead nowhere.
  if (DailyGiftManage::IsOpenAllDailyGift()) return e = "all ten gifts of today are drawn", false;
  if (!DailyGiftManage::GetDailyGiftEnableState()) {
    return e = "no draw yet: " + std::to_string(DailyGiftManage::GetCurrentWaitOpenGiftTime()) + " s of driving needed", false;
  }
  const int position = DailyGiftManage::GetTheTimeDailyGift();
  // The enabled state is cleared once the draw has been made, so the next draw has to be enabled
  // anew, by driving or by enable-daily-gift.
  DailyGiftManage::DisableDailyGiftState();
  if (position < 0) return e = "the gift table cannot be drawn from", false;
  r.Print("dailyGiftPosition", Json(position));
  return true;
}

// Registers a command that first makes sure the analytics object and the achievement
// checks exist (a headless run has no scene that carries them), so scripted play is
// recorded and counted.
void Command(const char* name, const char* usage, ScriptRunner::Command run) {
  // The wrapped command is moved into the new function, which owns it for as long as it is
  // registered. The two set-up calls run before each use, not at registration, when the game's
  // objects may not exist yet.
  ScriptRunner::RegisterCommand(name, usage, [run = std::move(run)](const Args& a, ScriptRunner& r, std::string& e) {
    FlurryControl::Ensure();
    AchievementControl::Instance();
    return run(a, r, e);
  });
}

void RegisterCommands() {
  Command("collect-box", "collect-box POINT [City|Seaport|Mountain]", &CollectBoxCommand);
  Command("box-to-opening", "box-to-opening SLOT", [](const Args& a, ScriptRunner&, std::string& e) {
    long long slot = 0;
    // Slots are numbered from 0, unlike box points, which start at 1.
    if (a.size() != 1 || !ParseInt(a[0], slot)) return e = "expects SLOT (0..4)", false;
    if (!TreasureBoxManage::MoveTreasureBoxToOpening(static_cast<int>(slot))) return e = "slot empty, out of range, or a box is opening", false;
    return true;
  });
  Command("advance-clock", "advance-clock SECONDS", [](const Args& a, ScriptRunner&, std::string& e) {
    long long seconds = 0;
    if (a.size() != 1 || !ParseInt(a[0], seconds) || seconds < 0) return e = "expects a whole number of seconds >= 0", false;
    // Compares with what is left below the limit instead of adding first, so a huge argument
    // cannot overflow the sum. With 100 seconds already used, at most kMaxClockOffset - 100 more
    // are accepted.
    if (seconds > RewardsScript::kMaxClockOffset - RewardsScript::ClockOffset()) {
      return e = "the test clock goes at most " + std::to_string(RewardsScript::kMaxClockOffset) +
                 " seconds (a century) ahead", false;
    }
    RewardsScript::AdvanceClock(seconds);
    return true;
  });
  Command("open-box", "open-box", &OpenBoxCommand);
  Command("skip-box", "skip-box diamonds|video", &SkipBoxCommand);
  Command("buy-paid-box", "buy-paid-box", [](const Args& a, ScriptRunner&, std::string& e) {
    if (!a.empty()) return e = "expects no arguments", false;
    // The purchase comes first and ends the command on failure, so the gift list is not processed
    // for a box that was not bought.
    if (!TreasureBoxManage::BuyPayTreasureBox()) return e = "not enough diamonds for the paid box", false;
    TreasureBoxOpenManage::ExchangeSurplusCarPoints(TreasureBoxOpenManage::GetListTreasureBoxGifts());
    return true;
  });
  Command("claim-daily-bonus", "claim-daily-bonus", &ClaimBonusCommand);
  Command("enable-daily-gift", "enable-daily-gift", [](const Args&, ScriptRunner&, std::string&) {
    // Enables the draw without the driving time, so that draw-daily-gift can follow at once.
    DailyGiftManage::EnableDailyGiftState();
    return true;
  });
  Command("draw-daily-gift", "draw-daily-gift", &DrawGiftCommand);
}

void RegisterValues() {
  ScriptRunner::RegisterValue("inventory", &InventoryJson);
  ScriptRunner::RegisterValue("boxGifts", &BoxGiftsJson);
  ScriptRunner::RegisterValue("boxLayout", &BoxLayoutJson);
  ScriptRunner::RegisterValue("dailyBonus", &DailyBonusJson);
  ScriptRunner::RegisterValue("dailyGift", &DailyGiftJson);
  ScriptRunner::RegisterValue("achievements", &AchievementsJson);
}

// The state report reuses the full inventory value, so a change to InventoryJson shows in both
// places.
const StateReport::Registration g_inventoryReport("inventory", 70, &InventoryJson);
// A shorter form than the dailyGift value: the wheel and the waiting time are left out.
const StateReport::Registration g_dailyReport("dailyGift", 71, [] {
  Json j = Json::object();
  j["opened"] = DailyGiftManage::currentOpenGiftCount;
  j["enabled"] = DailyGiftManage::GetDailyGiftEnableState();
  return j;
});
const StateReport::Registration g_achievementReport("achievements", 72, [] {
  int completed = 0, collected = 0;
  // Each comparison adds 1 or 0, so the sums count the entries that equal 1.
  for (int s : AchievementManage::AchievementCompleteState) completed += s == 1;
  for (int s : AchievementManage::AchievementGetState) collected += s == 1;
  Json j = Json::object();
  j["count"] = AchievementManage::AchievementCount;
  j["completed"] = completed;
  j["collected"] = collected;
  return j;
});
// Calls Register during static start-up; the variable exists only to hold that call.
const bool g_registered = (RewardsScript::Register(), true);
}  // namespace

void RewardsScript::Register() {
  RegisterCommands();
  RegisterValues();
}
