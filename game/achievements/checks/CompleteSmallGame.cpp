/*
 * Counts each level of a mini-game type once, using a saved mark per type and level.
 */
#include "achievements/checks/CompleteSmallGame.h"

#include <string>
#include "achievements/AchievementStatisicsRecord.h"
#include "engine/prefs/PlayerPrefs.h"

void CompleteSmallGame::OnComplete(SmallGameType type, int level) {
  const char* prefix = nullptr;
  void (*count)() = nullptr;
  switch (type) {
    case SmallGameType::SafeDriving: prefix = "CompleteSafeDriving"; count = &AchievementStatisicsRecord::AddCompleteSafeDrivingNum; break;
    case SmallGameType::Trial: prefix = "CompleteTrial"; count = &AchievementStatisicsRecord::AddCompleteTrialNum; break;
    case SmallGameType::Destruction: prefix = "CompleteDestruction"; count = &AchievementStatisicsRecord::AddCompleteDestrutionNum; break;
  }
  if (!prefix) return;
  // Level 3 of Trial gives the key CompleteTrial3.
  const std::string key = prefix + std::to_string(level);
  // Replaying a marked level ends here and adds nothing.
  if (engine::PlayerPrefs::GetInt(key, 0) == 1) return;
  // Groups the new count and the mark into one save, so neither is stored without the other.
  engine::PlayerPrefs::Transaction transaction;
  count();
  engine::PlayerPrefs::SetInt(key, 1);
}
