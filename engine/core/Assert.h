#pragma once
// Invariants: conditions that hold unless the code itself is wrong (not bad input, which
// gets a guard clause that logs and returns).
//
//   VANTOR_ASSERT(count >= 0 && count <= kSlots);
//   VANTOR_ASSERT(wheel != nullptr, "the prefab fills all four wheels");
//
// A debug build checks them and stops at the first broken one, with its condition, file
// and line on stderr. A release build (NDEBUG) logs the same line as an error and goes on,
// so use it only where going on is safe; where it is not, follow it with a guard.
// VANTOR_ASSERTS_ABORT=0 or 1 at compile time overrides the choice of the build type.
#include <string_view>

#ifndef VANTOR_ASSERTS_ABORT
#ifdef NDEBUG
#define VANTOR_ASSERTS_ABORT 0
#else
#define VANTOR_ASSERTS_ABORT 1
#endif
#endif

namespace engine {
// Reports a broken invariant; stops the program when asserts abort.
void AssertFailed(const char* condition, const char* file, int line, std::string_view message = {});
}  // namespace engine

#define VANTOR_ASSERT(condition, ...)                                                  \
  do {                                                                                 \
    if (!(condition)) ::engine::AssertFailed(#condition, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__); \
  } while (false)
