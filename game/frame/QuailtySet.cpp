/*
 * Sets the anti-aliasing samples from the graphics level, once until Reset clears the flag.
 */
#include "frame/QuailtySet.h"

#include "engine/app/DeviceInfo.h"
#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::QuailtySet, &QuailtySet::Reset);
}  // namespace

int QuailtySet::AntiAliasingSamples(Quality level) {
  switch (level) {
    case Quality::Medium: return 2;
    case Quality::High: return 4;
    default: return 0;
  }
}

void QuailtySet::ApplyOnce() {
  if (isSetted) return;
  // The getter measures the level if nobody has asked yet, so no earlier call is needed.
  engine::DeviceInfo::SetAntiAliasing(AntiAliasingSamples(QuailtyManage::GetGMemoryQuality()));
  isSetted = true;
}
