/*
 * Hooks AchievementHooks::Reset into the game reset under its own start-up step.
 */
#include "achievements/AchievementHooks.h"

#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::AchievementHooks, &AchievementHooks::Reset);
}  // namespace
