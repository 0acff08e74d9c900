/*
 * Registers the hand-over's Reset under its own game startup step.
 */
#include "car/PlayerCarHandOver.h"

#include "frame/GameStartup.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::PlayerCarHandOver, &PlayerCarHandOver::Reset);
}  // namespace
