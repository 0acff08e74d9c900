#pragma once
// The mini-games of a driving scene (its children) and the state of the current run,
// which is class-wide: it outlives the scene until the next mini-game overwrites it.
// Scores, times and hits of the run; the current mini-game's record with its best read
// from the save; the course parts the car and the traffic need; start, restart and
// finish of the course; judging and paying a run. The flow from prompt to finish screen
// is SmallGameFlow; this object drives its clock every frame.
//
// Saved bests: the key is the type's name and the level ("Destruction1", "Trial2"); an
// int best score for Destruction (default 0), a float best time in seconds for Trial and
// SafeDriving (default the largest float, "no time yet").
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/Singleton.h"
#include "minigames/SmallGameIndivid.h"
#include "minigames/SmallGameInfoStruct.h"

class SmallGameIndivid;
class TrialPlayerPathPionts;
class TrialCameraPathPionts;
class AISafeDriving;
class SmallGameEntity;

class SmallGameControl : public Singleton<SmallGameControl> {
 public:
  static constexpr float kNoTime = SmallGameInfoStruct::kNoTime;

  // --- the current run (class-wide) ---
  static inline int currentScore = 0;                   // boxes hit in this Destruction run
  static inline float currentPlayerCrossTime = kNoTime; // s, this run's time once it ended
  static inline int currentMaxToHitTimes = 0;           // hits counted in this SafeDriving run
  static inline int currentPathPiont = 0;               // checkpoints reached in this run
  static inline engine::Ref<SmallGameIndivid> currentSmallGameIndivid;
  static inline SmallGameInfoStruct currentSmallGameInfo;
  static inline bool hasCurrentSmallGameInfo = false;

  // --- the mini-games of this scene ---
  std::vector<engine::Ref<SmallGameIndivid>> list_SmallGameIndivids;

  // Scores: adds to the run's score and raises the best with it; keeps the larger best.
  static void AddSmallGameCurrentScore(int addScore);
  static void SetScore(int score);
  static void ReturnToZeroCurrentScore() { currentScore = 0; }
  static int GetCurrentScore() { return currentScore; }
  static int GetPlayerScore() { return currentSmallGameInfo.PlayerScore; }
  // Times: stores the run's time and lowers the best with it; keeps the smaller best.
  static void SetCurrentPlayerCrossTime(float time);
  static void SetPlayerCrossTime(float time);
  static void ReturnToMaxPlayerCrossTime() { currentPlayerCrossTime = kNoTime; }
  static float GetCurrentPlayerCrossTime() { return currentPlayerCrossTime; }
  static float GetPlayerCrossTime() { return currentSmallGameInfo.PlayerCrossTime; }
  // Hits: the allowed hits minus those counted, within [0, allowed]; allowed is 0 without
  // a current record.
  static void AddToHitTimes() { ++currentMaxToHitTimes; }
  static void ReturnToZeroMaxToHitTimes() { currentMaxToHitTimes = 0; }
  static int GetRemainToHitTimes();
  static int GetSafeDrivingMaxToHitTimes();

  // The current mini-game: makes it and its record current and reads its best.
  static void SetCurrentSmallGameIndivid(SmallGameIndivid* individ);
  static const SmallGameInfoStruct* GetCurrentSmallGameInfo();
  static SmallGameIndivid* GetCurrentSmallGameIndivid() { return currentSmallGameIndivid.get(); }
  static SmallGameEntity* GetCurrentEntity();
  static AISafeDriving* GetCurrentAISafeDriving();
  static TrialPlayerPathPionts* GetCurrentTrialPlayerPathPionts();
  // Opens the checkpoint after n on the current course (nothing without one) and notes n.
  static void SetCurrentTrialPlayerPathPionts(int n);
  static TrialCameraPathPionts* GetCurrentTrialCameraPathPionts();

  // Course lifecycle (the car hand-over calls them): start and restart hide every
  // entrance, build the course and zero the run; finish shows the entrances, removes the
  // course and saves the best.
  static void SmallGameStart();
  static void SmallGameRestart() { SmallGameStart(); }
  static void SmallGameFinish();

  // The best of the current record from the save (false, logged, for an unknown type), and
  // back into it when better than what the save holds (true when written).
  static bool ReadSmallGameData() { return ReadRecord(currentSmallGameInfo); }
  static bool SaveSmallGameData() { return SaveRecord(currentSmallGameInfo); }
  static std::string RecordKey(SmallGameType type, int level);
  static bool ReadRecord(SmallGameInfoStruct& info);
  static bool SaveRecord(const SmallGameInfoStruct& info);

  // Won by the type's rule; pays the reward (per box in Destruction) and returns it.
  static bool EvaluateCurrentSmallGame();
  static int GetSmallGameReward();
  // The gold a won run of the current record pays now (nothing is paid).
  static int RewardOfCurrentRun();

  // The four events (doing nothing without listeners).
  static void Implement_OnSmallGameSettlement();
  static void Implement_OnSmallGameEnter();
  static void Implement_OnSmallGameStart();
  static void Implement_OnSmallGameComplete();

  // The mini-games among the children (again, after the builder added more).
  void CollectSmallGameIndivids();
  // The scene's mini-game with that name, or null.
  SmallGameIndivid* FindSmallGame(const std::string& name) const;

  // Back to the process-start values.
  static void Reset();

  void Update() override;

 protected:
  void InitOnAwake() override;
  void OnDestroyInstance() override;

 private:
  void ShowAllEntrances(bool state) const;
  void OnPauseGame();
  void OnResumeGame();
  void OnSettlement();
  engine::Subscription onPause_, onResume_, onSettlement_;
};
