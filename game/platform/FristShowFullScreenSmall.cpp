/*
 * Asks the platform for an interstitial once the frame has ended, guarded by a static flag that
 * all instances share.
 */
#include "platform/FristShowFullScreenSmall.h"

#include "frame/GameStartup.h"
#include "platform/Platform.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::FristShowFullScreenSmall, &FristShowFullScreenSmall::Reset);
}  // namespace

void FristShowFullScreenSmall::Start() {
  if (!IsShowFullScreenSmall) StartCoroutine("ShowOnce", ShowOnce());
}

engine::Coroutine FristShowFullScreenSmall::ShowOnce() {
  co_await engine::EndOfFrame{};
  // Two instances can both pass the check in Start before either has waited; the second one stops
  // here.
  if (IsShowFullScreenSmall) co_return;
  IsShowFullScreenSmall = true;
  Platform::ShowFullScreenSmall();
}
