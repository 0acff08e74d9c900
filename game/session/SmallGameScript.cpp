/*
 * Lets a headless run play the mini-games by name and read their state as JSON. Start, begin,
 * retry and leave are passed on to SmallGameFlow, while the trailer and autopilot commands work
 * directly on the car that SmallGameCarHandOver holds and so fail until one has been swapped in. A
 * command that fails returns false with the reason in its string argument. The values don't fail:
 * without mini-games in the scene, or without a current one, they answer with an empty list or
 * with the phase alone.
 */
#include "session/SmallGameScript.h"

#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "minigames/DestructionBoxs.h"
#include "minigames/SmallGameCarTrigger.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/SmallGameIndivid.h"
#include "minigames/TrialPlayerPathPionts.h"
#include "session/CourseDriver.h"
#include "session/SmallGameCarHandOver.h"
#include "car/CarControl.h"

namespace {
using engine::Json;
using engine::ScriptRunner;
using Args = ScriptRunner::Args;

// Puts the argument words back together with single spaces, so a name of several words needs no
// quoting: "Hill", "Race" gives "Hill Race". No arguments give an empty string.
std::string Joined(const Args& a) {
  std::string name;
  for (const std::string& word : a) name += (name.empty() ? "" : " ") + word;
  return name;
}

// kNoTime marks a time that was never set, so that value and anything above it becomes null rather
// than a huge number of seconds.
Json TimeOrNull(float seconds) {
  return seconds < SmallGameInfoStruct::kNoTime ? Json(static_cast<double>(seconds)) : Json(nullptr);
}

// The stored best of a record, read from the save without touching the current run.
Json StoredBest(const SmallGameInfoStruct& record) {
  // ReadRecord writes into the struct it is given, hence the copy.
  SmallGameInfoStruct info = record;
  if (!SmallGameControl::ReadRecord(info)) return Json(nullptr);
  // Destruction games are ranked by score, the other types by time.
  if (info.smallGameType == SmallGameType::Destruction) return Json(info.PlayerScore);
  return TimeOrNull(info.PlayerCrossTime);
}

Json SmallGamesJson() {
  Json list = Json::array();
  SmallGameControl* control = SmallGameControl::Instance();
  if (!control) return list;
  for (const auto& ref : control->list_SmallGameIndivids) {
    const SmallGameIndivid* individ = ref.get();
    if (!individ) continue;
    const SmallGameInfoStruct& info = individ->smallGameInfoStruct;
    Json one = Json::object();
    one["name"] = info.smallGameName;
    one["type"] = std::string(EnumName(info.smallGameType));
    one["level"] = info.smallGameLevel;
    one["best"] = StoredBest(info);
    list.push_back(one);
  }
  return list;
}

// Null when the scene has no hand-over object and also while no mini-game is on.
CarControl* SmallGameCar() {
  SmallGameCarHandOver* handOver = SmallGameCarHandOver::Instance();
  return handOver ? handOver->smallGameCar.get() : nullptr;
}

Json ResultJson(const SmallGameResult& r) {
  Json j = Json::object();
  j["won"] = r.won;
  j["reward"] = r.reward;
  j["score"] = r.score;
  j["requirement"] = r.requirementCount;
  j["time"] = TimeOrNull(r.time);
  j["hits_left"] = r.hitsLeft;
  j["new_best"] = r.newBest;
  return j;
}

// The phase is there in every case. The other keys need a current mini-game, so a script should
// test for them before reading.
Json SmallGameJson() {
  Json j = Json::object();
  j["phase"] = SmallGameFlow::PhaseName(SmallGameFlow::Phase());
  const SmallGameInfoStruct* info = SmallGameControl::GetCurrentSmallGameInfo();
  if (!info) return j;
  j["name"] = info->smallGameName;
  j["type"] = std::string(EnumName(info->smallGameType));
  j["level"] = info->smallGameLevel;
  j["score"] = SmallGameControl::GetCurrentScore();
  j["requirement"] = info->requirementCount;
  j["time"] = SmallGameFlow::RunTime();
  j["remain"] = SmallGameFlow::RemainTime();
  j["hits_left"] = SmallGameControl::GetRemainToHitTimes();
  j["checkpoint"] = SmallGameControl::currentPathPiont;
  const TrialPlayerPathPionts* path = SmallGameControl::GetCurrentTrialPlayerPathPionts();
  j["checkpoints"] = path ? path->pathPointCount : 0;
  const SmallGameEntity* entity = SmallGameControl::GetCurrentEntity();
  const DestructionBoxs* crates = entity ? entity->gameObject().GetComponentInChildren<DestructionBoxs>(true) : nullptr;
  // 0 stands for a course without crates as well as for one with none left standing.
  j["crates_standing"] = crates ? crates->StandingCount() : 0;
  // The bests here come from the current record in memory, whereas small-games reads its "best"
  // from the save.
  j["best_score"] = info->PlayerScore;
  j["best_time"] = TimeOrNull(info->PlayerCrossTime);
  j["car"] = SmallGameCar() != nullptr;
  // The key is absent, not null, until a run has ended.
  if (SmallGameFlow::RunsEnded() > 0) j["result"] = ResultJson(SmallGameFlow::LastResult());
  return j;
}

bool StartSmallGame(const Args& a, ScriptRunner&, std::string& e) {
  // The comma expression stores the reason in e and then returns false; the other commands use the
  // same form.
  if (a.empty()) return e = "expects NAME", false;
  SmallGameControl* control = SmallGameControl::Instance();
  if (!control) return e = "the loaded scene has no mini-games", false;
  const std::string name = Joined(a);
  SmallGameIndivid* individ = control->FindSmallGame(name);
  if (!individ) return e = "no mini-game named '" + name + "' in this scene", false;
  return SmallGameFlow::Enter(*individ, e);
}

// These three hand e to the flow, which states its own reason when it refuses the step.
bool Begin(const Args&, ScriptRunner&, std::string& e) { return SmallGameFlow::Begin(e); }
bool Retry(const Args&, ScriptRunner&, std::string& e) { return SmallGameFlow::Retry(e); }
bool Leave(const Args&, ScriptRunner&, std::string& e) { return SmallGameFlow::Leave(e); }

bool Trailer(const Args&, ScriptRunner&, std::string& e) {
  CarControl* car = SmallGameCar();
  // The hand-over adds the trigger to the car it creates, so one check covers both a missing car
  // and a missing trigger.
  SmallGameCarTrigger* trigger = car ? car->GetComponent<SmallGameCarTrigger>() : nullptr;
  if (!trigger) return e = "no mini-game car", false;
  trigger->UseTrailer();
  return true;
}

// "off" succeeds even when no driver is attached, and it doesn't look at the course. "on" needs a
// driving line; given again, it reuses the attached driver and sends it back to the first point,
// which is what a retry from the start marker needs.
bool Autopilot(const Args& a, ScriptRunner&, std::string& e) {
  if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return e = "expects on|off", false;
  CarControl* car = SmallGameCar();
  if (!car) return e = "no mini-game car", false;
  CourseDriver* driver = car->GetComponent<CourseDriver>();
  if (a[0] == "off") {
    if (driver) engine::Destroy(driver);
    return true;
  }
  // Checked before a driver is added, so a refused "on" leaves the car without a new component.
  const SmallGameEntity* entity = SmallGameControl::GetCurrentEntity();
  if (!entity || entity->drivingLine.empty()) return e = "the course has no driving line", false;
  if (!driver) driver = &car->gameObject().AddComponent<CourseDriver>();
  driver->line = entity->drivingLine;
  driver->nextPoint = 0;
  return true;
}

// Registers during static initialisation; the comma expression only gives the constant a value to
// hold.
const bool g_registered = (SmallGameScript::Register(), true);
}  // namespace

void SmallGameScript::Register() {
  // A constant-initialised local is already false before any static initialiser runs, so the guard
  // holds whether the start-up registration or an explicit call comes first.
  static bool done = false;
  if (done) return;
  done = true;
  ScriptRunner::RegisterCommand("start-small-game", "start-small-game NAME", &StartSmallGame);
  ScriptRunner::RegisterCommand("small-game-begin", "small-game-begin", &Begin);
  ScriptRunner::RegisterCommand("small-game-retry", "small-game-retry", &Retry);
  ScriptRunner::RegisterCommand("small-game-leave", "small-game-leave", &Leave);
  ScriptRunner::RegisterCommand("small-game-trailer", "small-game-trailer", &Trailer);
  ScriptRunner::RegisterCommand("small-game-autopilot", "small-game-autopilot on|off", &Autopilot);
  ScriptRunner::RegisterValue("small-games", &SmallGamesJson);
  ScriptRunner::RegisterValue("small-game", &SmallGameJson);
}
