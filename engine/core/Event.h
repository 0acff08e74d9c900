#pragma once
// Multicast events with Register/UnRegister pairs.
//
// Rules: a listener registered twice is called twice; UnRegister removes the listener's
// last registration (nothing when it is not registered); raising an empty event does
// nothing; registering or unregistering while the event is being raised is safe (the
// raise calls the listeners that were registered when it began).
//
// A listener is identified by a key: a member function of an object, a free function,
// or an owner pointer with a small tag for lambdas.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ListenerKey {
 public:
  ListenerKey() = default;
  ListenerKey(const void* owner, int tag) : owner_(owner), tag_(tag) {}

  template <class T, class M>
  static ListenerKey Member(const T* object, M method) {
    static_assert(sizeof(M) <= sizeof(Bytes), "member pointer too large for a listener key");
    ListenerKey key(object, 0);
    std::memcpy(key.method_.data(), &method, sizeof(M));
    return key;
  }
  template <class F>
  static ListenerKey Function(F* function) {
    ListenerKey key(reinterpret_cast<const void*>(function), -1);
    return key;
  }

  bool operator==(const ListenerKey& other) const {
    return owner_ == other.owner_ && tag_ == other.tag_ && method_ == other.method_;
  }
  const void* Owner() const { return owner_; }

 private:
  using Bytes = std::array<unsigned char, 16>;
  const void* owner_ = nullptr;
  int tag_ = 0;
  Bytes method_{};
};

template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  void Register(ListenerKey key, Function function) {
    auto next = std::make_shared<List>(*Snapshot());
    next->push_back({key, std::move(function)});
    listeners_ = std::move(next);
  }
  template <class T>
  void Register(T* object, void (T::*method)(Args...)) {
    Register(ListenerKey::Member(object, method), [object, method](Args... args) { (object->*method)(args...); });
  }
  void Register(void (*function)(Args...)) {
    Register(ListenerKey::Function(function), Function(function));
  }

  void UnRegister(ListenerKey key) {
    auto current = Snapshot();
    for (auto it = current->rbegin(); it != current->rend(); ++it) {
      if (it->key == key) {
        auto next = std::make_shared<List>(*current);
        next->erase(next->begin() + (std::distance(it, current->rend()) - 1));
        listeners_ = std::move(next);
        return;
      }
    }
  }
  template <class T>
  void UnRegister(T* object, void (T::*method)(Args...)) { UnRegister(ListenerKey::Member(object, method)); }
  void UnRegister(void (*function)(Args...)) { UnRegister(ListenerKey::Function(function)); }

  // Removes every registration whose owner is this object (for behaviours going away).
  void UnRegisterAll(const void* owner) {
    auto next = std::make_shared<List>(*Snapshot());
    std::erase_if(*next, [owner](const Entry& e) { return e.key.Owner() == owner; });
    listeners_ = std::move(next);
  }

  void Raise(Args... args) const {
    if (!listeners_) return;
    auto snapshot = listeners_;  // keeps this list alive even if a listener changes the event
    for (const Entry& entry : *snapshot) entry.function(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  bool Empty() const { return !listeners_ || listeners_->empty(); }
  int Count() const { return listeners_ ? static_cast<int>(listeners_->size()) : 0; }
  void Clear() { listeners_.reset(); }

 private:
  struct Entry {
    ListenerKey key;
    Function function;
  };
  using List = std::vector<Entry>;
  std::shared_ptr<const List> Snapshot() const {
    static const auto empty = std::make_shared<const List>();
    return listeners_ ? listeners_ : empty;
  }
  std::shared_ptr<const List> listeners_;
};

// The parameterless callback list of the game ("VoidDelegate").
using VoidEvent = Event<>;

}  // namespace engine
