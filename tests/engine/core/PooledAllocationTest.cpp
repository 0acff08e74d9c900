#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/PooledAllocation.h"

using namespace engine;

namespace {
struct Pooled final {
  VANTOR_POOLED_ALLOCATION(Pooled)
  explicit Pooled(int v) : value(v) {}
  ~Pooled() { ++destroyed; }
  int value;
  char payload[90];  // more than a cache line
  static inline int destroyed = 0;
};
}  // namespace

TEST(PooledAllocationTest, ObjectsSitOnCacheLinesNextToEachOtherAndFreedSlotsAreReused) {
  std::vector<std::unique_ptr<Pooled>> objects;
  for (int i = 0; i < 600; ++i) objects.push_back(std::make_unique<Pooled>(i));  // more than one block
  for (int i = 0; i < 600; ++i) {
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(objects[i].get()) % 64, 0u) << i;
    EXPECT_EQ(objects[i]->value, i);
  }
  // Made one after another within a block: consecutive slots of two lines each.
  EXPECT_EQ(reinterpret_cast<char*>(objects[1].get()) - reinterpret_cast<char*>(objects[0].get()), 128);
  Pooled* freed = objects[7].get();
  int destroyedBefore = Pooled::destroyed;
  objects[7].reset();
  EXPECT_EQ(Pooled::destroyed, destroyedBefore + 1);
  objects[7] = std::make_unique<Pooled>(-1);
  EXPECT_EQ(objects[7].get(), freed);
  EXPECT_EQ(objects[8]->value, 8) << "the neighbour is untouched";
}
