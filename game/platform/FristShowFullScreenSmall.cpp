#include "platform/FristShowFullScreenSmall.h"

#include "platform/Platform.h"

void FristShowFullScreenSmall::Start() {
  if (!IsShowFullScreenSmall) StartCoroutine("ShowOnce", ShowOnce());
}

engine::Coroutine FristShowFullScreenSmall::ShowOnce() {
  co_await engine::EndOfFrame{};
  if (IsShowFullScreenSmall) co_return;
  IsShowFullScreenSmall = true;
  Platform::ShowFullScreenSmall();
}
