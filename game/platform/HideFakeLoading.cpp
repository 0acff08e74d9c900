/*
 * Asks the platform to remove the loading cover after the frame's end, guarded by a shared static
 * flag.
 */
#include "platform/HideFakeLoading.h"

#include "frame/GameStartup.h"
#include "platform/Platform.h"

namespace {
const GameResetRegistration g_reset(GameStartupStep::HideFakeLoading, &HideFakeLoading::Reset);
}  // namespace

void HideFakeLoading::Start() {
  if (!IsHideFakeLoading) StartCoroutine("HideOnce", HideOnce());
}

engine::Coroutine HideFakeLoading::HideOnce() {
  co_await engine::EndOfFrame{};
  // Checked again because another instance may have done it during the wait.
  if (IsHideFakeLoading) co_return;
  IsHideFakeLoading = true;
  Platform::HideFakeLoading();
}
