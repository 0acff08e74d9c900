#pragma once
// Timed routines as C++20 coroutines:
//
//   Coroutine Blink() {
//     while (true) { Toggle(); co_await WaitForSeconds{0.5f}; }
//   }
//   StartCoroutine("Blink", Blink());
//
// Awaitables: NextFrame (resume after the next frame's Update), WaitForSeconds (scaled
// game time), WaitForSecondsRealtime, EndOfFrame (after rendering), WaitUntil (checked
// each frame after Update), and another Coroutine (runs it to completion first).
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, RealtimeSeconds, EndOfFrame, Until, Nested };

class Coroutine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0.0;                 // for Seconds / RealtimeSeconds
    std::function<bool()> condition;    // for Until
    std::coroutine_handle<promise_type> nested;  // for Nested (owned by the awaiting frame)

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a coroutine inside another runs it first.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle awaiting) {
    awaiting.promise().wait = WaitKind::Nested;
    awaiting.promise().nested = Release();
  }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const { h.promise().wait = WaitKind::NextFrame; }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const { h.promise().wait = WaitKind::EndOfFrame; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Coroutine::Handle h) {
    h.promise().wait = WaitKind::Until;
    h.promise().condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
