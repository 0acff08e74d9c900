/*
 * Turns each successful level-up event into one added upgrade of the matching statistic.
 */
#include "achievements/checks/CarSystemUpgrade.h"

#include "achievements/AchievementStatisicsRecord.h"

void CarSystemUpgrade::InitAwake() {
  Listen(PlayerCarEvents::OnSuccessLevelUpCar.Subscribe(this, &CarSystemUpgrade::OnLevelUp));
}

// Car and grade are ignored, so upgrades of different cars add up; a type without a case counts
// nowhere.
void CarSystemUpgrade::OnLevelUp(TechnologyPointType technologyPointType, int, int) {
  switch (technologyPointType) {
    case TechnologyPointType::Power: AchievementStatisicsRecord::AddPowerUpgradeNum(1); break;
    case TechnologyPointType::Control: AchievementStatisicsRecord::AddControlUpgradeNum(1); break;
    case TechnologyPointType::Brake: AchievementStatisicsRecord::AddBrakeUpgradeNum(1); break;
  }
}
