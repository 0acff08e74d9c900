#pragma once
// Objects of one class allocated side by side in large blocks instead of one by one on the
// heap, so that the per-frame walks over all of them (culling every renderer, reading every
// transform) touch neighbouring memory that the processor fetches ahead. A class opts in
// with VANTOR_POOLED_ALLOCATION(Class) in its public section; it must be final, so that every
// allocation has its size. Slots start on a cache line; freed slots are reused, newest first.
// Single-threaded, like the scene it serves; the blocks live until the program ends.
#include <cstddef>
#include <new>
#include <vector>

namespace engine {

template <class T>
class PooledAllocation {
 public:
  static void* Allocate(std::size_t size) {
    if (size != sizeof(T)) return ::operator new(size);  // not expected for a final class
    State& s = TheState();
    if (s.free.empty()) Grow(s);
    void* slot = s.free.back();
    s.free.pop_back();
    return slot;
  }
  static void Release(void* p, std::size_t size) {
    if (!p) return;
    if (size != sizeof(T)) {
      ::operator delete(p);
      return;
    }
    TheState().free.push_back(p);
  }

 private:
  static constexpr std::size_t kLine = 64;
  static constexpr std::size_t kSlot = (sizeof(T) + kLine - 1) / kLine * kLine;
  static constexpr std::size_t kSlotsPerBlock = 256;
  static_assert(alignof(T) <= kLine);

  struct State {
    std::vector<void*> free;  // popped from the back: lowest address of a new block first
  };
  static State& TheState() {
    static State* state = new State;  // never freed: objects may go after static destructors
    return *state;
  }
  static void Grow(State& s) {
    auto* block = static_cast<char*>(::operator new(kSlot * kSlotsPerBlock, std::align_val_t{kLine}));
    for (std::size_t i = kSlotsPerBlock; i-- > 0;) s.free.push_back(block + i * kSlot);
  }
};

}  // namespace engine

// Class-level operator new and delete that take slots from PooledAllocation<Class>.
#define VANTOR_POOLED_ALLOCATION(Class)                                                                 \
  static void* operator new(std::size_t size) { return ::engine::PooledAllocation<Class>::Allocate(size); } \
  static void operator delete(void* p, std::size_t size) { ::engine::PooledAllocation<Class>::Release(p, size); }
