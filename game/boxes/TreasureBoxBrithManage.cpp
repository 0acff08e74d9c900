/*
 * Keeps a grade and a collected flag for every box point of the driving scenes, in vectors
 * parallel to the point tables. Init sizes the vectors, then either draws and saves new grades or
 * loads the saved ones. ForScene hands out pointers to these vectors, so drawing, loading, saving
 * and collecting all work on the same shared state. Until Init has run the vectors are empty, and
 * the later calls find no points to work on. Saved keys count points from 1, the vectors from 0.
 */
#include "boxes/TreasureBoxBrithManage.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frame/GameStartup.h"
#include "frame/GlobalData.h"
#include "frame/TimeManage.h"

namespace {
GameStartupRegistration registration(GameStartupStep::TreasureBoxBrithManage, &TreasureBoxBrithManage::Init,
                                     &TreasureBoxBrithManage::Reset);

// Every scene listed here needs its own case in ForScene, because the loops dereference the
// returned pointers without a null test.
constexpr SceneType kDrivingScenes[] = {SceneType::City, SceneType::Seaport, SceneType::Mountain};

// Point 3 of the city is saved under CITY_TREASUREBOXSGRADE_3; with another spelling, grades
// already saved would no longer be found.
std::string GradeKey(const std::string& prefix, int pointID) { return prefix + "_TREASUREBOXSGRADE_" + std::to_string(pointID); }
std::string StateKey(const std::string& prefix, int pointID) { return prefix + "_TREASUREBOXSSTATE_" + std::to_string(pointID); }

// Today's grade of a point by its top grade: a Red point shows Red on 80 % of days and
// Yellow otherwise, a Yellow point Yellow or Green, a Green point always Green.
TreasureBoxGrade DrawGrade(TreasureBoxGrade top) {
  // One draw decides: 0.5 keeps the top grade, while 0.2 or less steps down one. It is taken
  // before the switch, so a Green point uses up a random number too.
  const float r = engine::Random::value();
  switch (top) {
    case TreasureBoxGrade::Red: return r > 0.2f ? TreasureBoxGrade::Red : TreasureBoxGrade::Yellow;
    case TreasureBoxGrade::Yellow: return r > 0.2f ? TreasureBoxGrade::Yellow : TreasureBoxGrade::Green;
    case TreasureBoxGrade::Green: return TreasureBoxGrade::Green;
    default: return TreasureBoxGrade::None;
  }
}
}  // namespace

// Writes through the returned pointers change the static vectors themselves. For a scene without
// boxes both pointers are null, so a caller passing the current scene must test them first.
TreasureBoxBrithManage::SceneBoxes TreasureBoxBrithManage::ForScene(SceneType sceneType) {
  switch (sceneType) {
    case SceneType::City:
      return {&city_TreasureBoxsGrade, &city_TreasureBoxsState, TreasureBoxPointsData::GetTreasureBoxPoints_CityData(), "CITY"};
    case SceneType::Seaport:
      return {&seaport_TreasureBoxsGrade, &seaport_TreasureBoxsState,
              TreasureBoxPointsData::GetTreasureBoxPoints_SeaportData(), "SEAPORT"};
    case SceneType::Mountain:
      return {&mountain_TreasureBoxsGrade, &mountain_TreasureBoxsState,
              TreasureBoxPointsData::GetTreasureBoxPoints_MountainData(), "MOUNTAIN"};
    default: return {};
  }
}

void TreasureBoxBrithManage::Init() {
  for (SceneType type : kDrivingScenes) {
    SceneBoxes scene = ForScene(type);
    // Sized before loading or drawing, as both write to existing elements by index. The None set
    // here is also what a point keeps when its draw yields no box.
    scene.grades->assign(scene.points.size(), TreasureBoxGrade::None);
    scene.states->assign(scene.points.size(), 0);
  }
  const int days = TimeManage::GetBonusCount();
  // A positive count or -1 leads to a redraw; with 0 the saved boxes are loaded.
  if (days > 0 || days == -1) {
    ProduceNewData();
    return;
  }
  for (SceneType type : kDrivingScenes) LoadScene(ForScene(type));
}

// A saved grade outside 0..3 (0: the point's top grade gives no box) or a state other
// than 0 and 1 is not ours: the point shows a Green box, present.
void TreasureBoxBrithManage::LoadScene(const SceneBoxes& scene) {
  for (size_t i = 0; i < scene.points.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // A point with no saved keys reads as grade 1, state 0: a Green box, present, with no warning.
    int grade = engine::PlayerPrefs::GetInt(GradeKey(scene.keyPrefix, n), 1);
    int state = engine::PlayerPrefs::GetInt(StateKey(scene.keyPrefix, n), 0);
    // One bad value replaces both: grade 2 with state 5 becomes grade 1 with state 0.
    if (grade < 0 || grade > 3 || (state != 0 && state != 1)) {
      engine::Debug::LogWarning("TreasureBoxBrithManage: saved box of " + scene.keyPrefix + " point " + std::to_string(n) +
                                " (grade " + std::to_string(grade) + ", state " + std::to_string(state) +
                                ") is not valid; a Green box stands there");
      grade = 1;
      state = 0;
    }
    (*scene.grades)[i] = static_cast<TreasureBoxGrade>(grade);
    (*scene.states)[i] = state;
  }
}

void TreasureBoxBrithManage::ProduceNewData() {
  for (SceneType type : kDrivingScenes) {
    SceneBoxes scene = ForScene(type);
    ProduceNewDataSingle(static_cast<int>(scene.points.size()), scene.points, *scene.grades, *scene.states);
  }
  // Saved once, after all the scenes are drawn.
  SaveData();
}

void TreasureBoxBrithManage::ProduceNewDataSingle(int count, std::span<const TreasureBoxPointStruct> treasureBoxPointStructs,
                                                  std::vector<TreasureBoxGrade>& treasureBoxsGrade,
                                                  std::vector<int>& treasureBoxsState) {
  // The shortest length wins, so a count larger than one of the containers cannot index past its
  // end; a zero or negative count does nothing.
  count = std::min({count, static_cast<int>(treasureBoxPointStructs.size()), static_cast<int>(treasureBoxsGrade.size()),
                    static_cast<int>(treasureBoxsState.size())});
  for (int i = 0; i < count; ++i) {
    const TreasureBoxGrade grade = DrawGrade(treasureBoxPointStructs[i].treasureBoxGrade);
    // A None draw leaves the element's grade as it was, but the collected flag below is cleared
    // either way.
    if (grade != TreasureBoxGrade::None) treasureBoxsGrade[i] = grade;
    treasureBoxsState[i] = 0;
  }
}

void TreasureBoxBrithManage::SaveData() {
  // A single transaction groups the keys of all scenes, so that a day's grades and flags are
  // stored together.
  engine::PlayerPrefs::Transaction transaction;
  for (SceneType type : kDrivingScenes) {
    const SceneBoxes scene = ForScene(type);
    for (size_t i = 0; i < scene.grades->size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      engine::PlayerPrefs::SetInt(GradeKey(scene.keyPrefix, n), static_cast<int>((*scene.grades)[i]));
      engine::PlayerPrefs::SetInt(StateKey(scene.keyPrefix, n), (*scene.states)[i]);
    }
  }
}

// The point number alone does not name the scene, so this must be called while the scene the box
// stood in is still the current one.
void TreasureBoxBrithManage::SetTreasureBoxsState(int pointID) {
  const SceneBoxes scene = ForScene(GlobalData::SceneType());
  if (!scene.states) return;
  // With 20 points, 1 to 20 are accepted, while 0 and 21 only log a warning.
  if (pointID < 1 || pointID > static_cast<int>(scene.states->size())) {
    engine::Debug::LogWarning("TreasureBoxBrithManage: no point " + std::to_string(pointID) + " in " + scene.keyPrefix +
                              "; nothing marked collected");
    return;
  }
  (*scene.states)[pointID - 1] = 1;
  engine::PlayerPrefs::SetInt(StateKey(scene.keyPrefix, pointID), 1);
}

// Only the vectors are emptied; the saved keys stay, and Init must size the vectors again before
// they are used.
void TreasureBoxBrithManage::Reset() {
  for (SceneType type : kDrivingScenes) {
    SceneBoxes scene = ForScene(type);
    scene.grades->clear();
    scene.states->clear();
  }
}
