/*
 * Registers PlayerCarEvents::Reset with the startup sequence, so a reset drops the listeners.
 */
#include "progress/PlayerCarEvents.h"

#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::PlayerCarEvents, &PlayerCarEvents::Reset);
}  // namespace
