/*
 * Turns memory sizes into quality levels and caches each in a static field, where None means not
 * measured. The first call of a getter measures; later calls return the stored level until Reset
 * puts None back.
 */
#include "frame/QuailtyManage.h"

#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::QuailtyManage, &QuailtyManage::Reset);
}  // namespace

// Each bound is exclusive and the lowest is tested first, so the three must ascend. With 240, 360
// and 600, a size of 239 is Worst, 240 is Low and 600 is High.
Quality QuailtyManage::LevelOf(int megabytes, int worstBelow, int lowBelow, int mediumBelow) {
  if (megabytes < worstBelow) return Quality::Worst;
  if (megabytes < lowBelow) return Quality::Low;
  if (megabytes < mediumBelow) return Quality::Medium;
  return Quality::High;
}

Quality QuailtyManage::GetGMemoryQuality() {
  if (GMemoryQuality != Quality::None) return GMemoryQuality;
  // A software rasteriser is the weakest device whatever memory it claims (a set size wins).
  if (engine::DeviceInfo::softwareRenderer() && !engine::DeviceInfo::graphicsMemoryOverridden()) {
    engine::Debug::Log("QuailtyManage: software renderer; graphics quality Worst");
    GMemoryQuality = Quality::Worst;
    return GMemoryQuality;
  }
  GMemoryQuality = LevelOf(engine::DeviceInfo::graphicsMemorySize(), 240, 360, 600);
  return GMemoryQuality;
}

Quality QuailtyManage::GetCMemoryQuality() {
  if (CMemoryQuality == Quality::None) CMemoryQuality = LevelOf(engine::DeviceInfo::systemMemorySize(), 500, 1000, 2000);
  return CMemoryQuality;
}

void QuailtyManage::Reset() {
  CMemoryQuality = Quality::None;
  GMemoryQuality = Quality::None;
}
