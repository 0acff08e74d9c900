#pragma once
// Counts every heap allocation of the process while counting is on (malloc and friends
// pass here). Include it in exactly one source file of a benchmark program.
//   vbench::CountAllocations count;   // counting until it goes
//   ... work ...
//   count.allocations()
#include <malloc.h>

#include <atomic>
#include <cstdlib>

namespace vbench {
inline std::atomic<bool> g_counting{false};
inline std::atomic<long long> g_allocations{0};
__attribute__((noinline)) inline void Counted() { asm volatile(""); }
inline void CountOne() {
  if (g_counting.load(std::memory_order_relaxed)) { g_allocations.fetch_add(1, std::memory_order_relaxed); Counted(); }
}

class CountAllocations {
 public:
  CountAllocations() {
    g_allocations = 0;
    g_counting = true;
  }
  ~CountAllocations() { g_counting = false; }
  long long allocations() const { return g_allocations.load(); }
};
}  // namespace vbench

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* malloc(size_t size) {
  vbench::CountOne();
  return __libc_malloc(size);
}
void* calloc(size_t n, size_t size) {
  vbench::CountOne();
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t size) {
  vbench::CountOne();
  return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
  vbench::CountOne();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
  vbench::CountOne();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  vbench::CountOne();
  *out = __libc_memalign(alignment, size);
  return *out ? 0 : 12;
}
}
