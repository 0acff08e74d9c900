#pragma once
// Base of everything that lives in a scene (game objects and components), and the weak,
// generation-checked handles through which objects refer to each other.
//
// A Ref<T> reads as null once its target has been destroyed, even if the memory is reused,
// because every slot of the registry carries a generation count.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t HandleIndex() const { return index_; }
  std::uint32_t HandleGeneration() const { return generation_; }
  // The object's place in the order of creation (1 for the first object of the process).
  // Handle slots are reused in the order objects went, which differs from one drive to the
  // next; the creation order of a scene does not, so anything that must come out in the
  // same order on every run (contact callbacks) is ordered by this.
  std::uint64_t CreationSerial() const { return serial_; }
  // True once Destroy was called (the object goes at the end of the frame).
  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class World;
  std::uint32_t index_;
  std::uint32_t generation_;
  std::uint64_t serial_;
  bool destroyPending_ = false;
};

// The handle registry: one slot per object index, with the generation of its current
// occupant. Inline, because every Ref dereference reads it.
struct HandleSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
struct HandleRegistry {
  std::vector<HandleSlot> slots;
  std::vector<std::uint32_t> free;
};
inline HandleRegistry& TheHandleRegistry() {
  static HandleRegistry registry;
  return registry;
}

// Looks up the live object of a handle; nullptr when it is gone.
inline Object* ResolveHandle(std::uint32_t index, std::uint32_t generation) {
  const HandleRegistry& r = TheHandleRegistry();
  if (index >= r.slots.size()) return nullptr;
  const HandleSlot& slot = r.slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object) {
      index_ = object->HandleIndex();
      generation_ = object->HandleGeneration();
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(ResolveHandle(index_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { generation_ = 0; }

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // 0 = no target
};

}  // namespace engine
