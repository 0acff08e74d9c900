/*
 * Ties the clearing of both crash events to their start-up step.
 */
#include "world/CrashEvents.h"

#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::CrashEvents, &CrashEvents::Reset);
}  // namespace
