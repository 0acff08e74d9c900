/*
 * Turns a delay into an absolute due time in the coroutine's promise, on the game clock or the
 * real-time clock.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Time.h"

namespace engine {

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
  h.promise().wait = WaitKind::Seconds;
  h.promise().until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
  h.promise().wait = WaitKind::RealtimeSeconds;
  h.promise().until = Time::realtimeAsDouble() + seconds;
}

}  // namespace engine
