/*
 * Registers the probe's Reset, which empties both hooks, under its startup step.
 */
#include "achievements/AchievementCarProbe.h"

#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::AchievementCarProbe, &AchievementCarProbe::Reset);
}  // namespace
