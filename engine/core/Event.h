#pragma once
// Multicast events with Register/UnRegister pairs, and subscriptions that clean up after
// themselves.
//
// Rules: a listener registered twice is called twice; UnRegister removes the listener's
// last registration (nothing when it is not registered); raising an empty event does
// nothing; registering or unregistering while the event is being raised is safe (the
// raise calls the listeners that were registered when it began).
//
// A listener is identified by a key: a member function of an object, a free function,
// or an owner pointer with a small tag for lambdas.
//
// Behaviours subscribe instead of registering: Subscribe returns a Subscription that
// unregisters when it is destroyed or reset, so a behaviour that keeps its subscriptions
// as members can never be called back once it is gone. A subscription that ends while the
// event is being raised is not called by that raise either. It keeps the listener's place
// in the order of calls, and UnRegister by key still finds it.
//
// A member function of an engine Object registered with Register is held through a weak
// handle: once the object is destroyed it is no longer called, and the raise drops it.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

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

namespace event_detail {
// What a subscription needs of its event, whatever the event's arguments.
class Registry {
 public:
  virtual ~Registry() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace event_detail

// One registration on one event, ended when this is destroyed or reset. Move-only; an
// empty subscription ends nothing. It may outlive its event (it then ends nothing).
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<event_detail::Registry> registry, std::uint64_t id, std::shared_ptr<bool> live)
      : registry_(std::move(registry)), id_(id), live_(std::move(live)) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      registry_ = std::move(other.registry_);
      id_ = other.id_;
      live_ = std::move(other.live_);
      other.id_ = 0;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Ends the registration now (a raise in progress does not call it any more).
  void Reset() {
    if (live_) *live_ = false;
    if (auto registry = registry_.lock()) registry->Remove(id_);
    registry_.reset();
    live_.reset();
    id_ = 0;
  }
  // True while the registration is on its event.
  bool Active() const { return live_ && *live_ && !registry_.expired(); }

 private:
  std::weak_ptr<event_detail::Registry> registry_;
  std::uint64_t id_ = 0;
  std::shared_ptr<bool> live_;
};

template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  Event() = default;
  // A copy holds the same listeners as the original at the time of the copy; the
  // subscriptions stay with the original.
  Event(const Event& other) { registry_->listeners = other.registry_->listeners; }
  Event& operator=(const Event& other) {
    if (this != &other) registry_->listeners = other.registry_->listeners;
    return *this;
  }

  void Register(ListenerKey key, Function function) { Add(key, std::move(function), nullptr, {}); }
  template <class T>
  void Register(T* object, void (T::*method)(Args...)) {
    Add(ListenerKey::Member(object, method), Bind(object, method), nullptr, GoneCheck(object));
  }
  void Register(void (*function)(Args...)) {
    Register(ListenerKey::Function(function), Function(function));
  }

  // Registers like Register; the registration lasts as long as the returned subscription.
  [[nodiscard]] Subscription Subscribe(ListenerKey key, Function function) {
    return Track(key, std::move(function), {});
  }
  template <class T>
  [[nodiscard]] Subscription Subscribe(T* object, void (T::*method)(Args...)) {
    return Track(ListenerKey::Member(object, method), Bind(object, method), GoneCheck(object));
  }

  void UnRegister(ListenerKey key) {
    registry_->RemoveLast([&key](const Entry& e) { return e.key == key; });
  }
  template <class T>
  void UnRegister(T* object, void (T::*method)(Args...)) { UnRegister(ListenerKey::Member(object, method)); }
  void UnRegister(void (*function)(Args...)) { UnRegister(ListenerKey::Function(function)); }

  // Removes every registration whose owner is this object (for behaviours going away).
  void UnRegisterAll(const void* owner) {
    registry_->RemoveAll([owner](const Entry& e) { return e.key.Owner() == owner; });
  }

  void Raise(Args... args) const {
    auto snapshot = registry_->listeners;  // keeps this list alive even if a listener changes the event
    if (!snapshot) return;
    bool sawGone = false;
    for (const Entry& entry : *snapshot) {
      if (entry.live && !*entry.live) continue;
      if (entry.gone && entry.gone()) {
        sawGone = true;
        continue;
      }
      entry.function(args...);
    }
    if (sawGone) registry_->RemoveAll([](const Entry& e) { return e.gone && e.gone(); });
  }
  void operator()(Args... args) const { Raise(args...); }

  bool Empty() const { return Count() == 0; }
  int Count() const { return registry_->listeners ? static_cast<int>(registry_->listeners->size()) : 0; }
  void Clear() { registry_->listeners.reset(); }

 private:
  struct Entry {
    ListenerKey key;
    Function function;
    std::uint64_t id = 0;
    std::shared_ptr<bool> live;  // set for subscriptions: false once the subscription ended
    std::function<bool()> gone;  // set for members of engine Objects: true once the object is gone
  };
  using List = std::vector<Entry>;

  // The listener list, shared with the subscriptions through a weak pointer, so that a
  // subscription ended after its event is gone touches nothing.
  struct Listeners : event_detail::Registry {
    std::shared_ptr<const List> listeners;
    std::uint64_t nextId = 1;

    template <class Match>
    void RemoveLast(Match match) {
      if (!listeners) return;
      for (auto it = listeners->rbegin(); it != listeners->rend(); ++it) {
        if (!match(*it)) continue;
        auto next = std::make_shared<List>(*listeners);
        next->erase(next->begin() + (std::distance(it, listeners->rend()) - 1));
        listeners = std::move(next);
        return;
      }
    }
    template <class Match>
    void RemoveAll(Match match) {
      if (!listeners) return;
      auto next = std::make_shared<List>(*listeners);
      std::erase_if(*next, match);
      listeners = std::move(next);
    }
    void Remove(std::uint64_t id) override {
      RemoveLast([id](const Entry& e) { return e.id == id; });
    }
  };

  template <class T>
  static Function Bind(T* object, void (T::*method)(Args...)) {
    if constexpr (std::is_base_of_v<Object, T>) {
      Ref<T> weak(object);
      return [weak, method](Args... args) {
        if (T* live = weak.get()) (live->*method)(args...);
      };
    } else {
      return [object, method](Args... args) { (object->*method)(args...); };
    }
  }
  template <class T>
  static std::function<bool()> GoneCheck(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return [weak = Ref<T>(object)] { return weak.get() == nullptr; };
    } else {
      return {};
    }
  }

  std::uint64_t Add(ListenerKey key, Function function, std::shared_ptr<bool> live, std::function<bool()> gone) {
    auto next = registry_->listeners ? std::make_shared<List>(*registry_->listeners) : std::make_shared<List>();
    const std::uint64_t id = registry_->nextId++;
    next->push_back({key, std::move(function), id, std::move(live), std::move(gone)});
    registry_->listeners = std::move(next);
    return id;
  }
  Subscription Track(ListenerKey key, Function function, std::function<bool()> gone) {
    auto live = std::make_shared<bool>(true);
    const std::uint64_t id = Add(key, std::move(function), live, std::move(gone));
    return Subscription(registry_, id, std::move(live));
  }

  std::shared_ptr<Listeners> registry_ = std::make_shared<Listeners>();
};

// The parameterless callback list of the game ("VoidDelegate").
using VoidEvent = Event<>;

}  // namespace engine
