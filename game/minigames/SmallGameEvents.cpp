/*
 * Registers the clearing of the mini-game events as a startup reset step.
 */
#include "minigames/SmallGameEvents.h"

#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::SmallGameEvents, &SmallGameEvents::Reset);
}  // namespace
