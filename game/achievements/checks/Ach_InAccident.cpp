/*
 * Retires itself once the feat is recorded; until then it puts an InAccidentDetect on the player
 * car, which does the actual detection.
 */
#include "achievements/checks/Ach_InAccident.h"

#include "achievements/AchievementCarProbe.h"
#include "achievements/AchievementControl.h"
#include "achievements/InAccidentDetect.h"
#include "engine/core/GameObject.h"

void Ach_InAccident::InitCheck() {
  if (AchievementManage::CheckDetectCompleteState(AchievementDetectType::FirstInAccident)) {
    if (thisControl) thisControl->recycle(*this);
    return;
  }
  engine::GameObject* car = AchievementCarProbe::PlayerCar();
  // The component test prevents a second detector when InitCheck runs again on the same car.
  if (car && !car->GetComponent<InAccidentDetect>()) car->AddComponent<InAccidentDetect>();
}
