#include "platform/HideFakeLoading.h"

#include "platform/Platform.h"

void HideFakeLoading::Start() {
  if (!IsHideFakeLoading) StartCoroutine("HideOnce", HideOnce());
}

engine::Coroutine HideFakeLoading::HideOnce() {
  co_await engine::EndOfFrame{};
  if (IsHideFakeLoading) co_return;
  IsHideFakeLoading = true;
  Platform::HideFakeLoading();
}
