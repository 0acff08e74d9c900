/*
 * Checks both outcomes of VANTOR_ASSERT: a true condition stays silent, while a false one either
 * ends the process or logs an error and lets the code continue, depending on whether
 * VANTOR_ASSERTS_ABORT is set at compile time.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"

using engine::Debug;
using engine::LogLevel;

TEST(Assert, AHoldingInvariantIsCheckedOnceAndSaysNothing) {
  Debug::Capture log;
  int evaluated = 0;
  // The increment sits inside the condition, so the counter would show a macro that evaluates it
  // twice or skips it.
  VANTOR_ASSERT(++evaluated == 1);
  VANTOR_ASSERT(evaluated == 1, "with a message");
  EXPECT_EQ(evaluated, 1);
  EXPECT_TRUE(log.Entries().empty());
}

#if VANTOR_ASSERTS_ABORT
TEST(AssertDeathTest, ABrokenInvariantStopsTheDebugBuildNamingItsConditionAndPlace) {
  EXPECT_DEATH(VANTOR_ASSERT(1 + 1 == 3, "arithmetic"), R"(Assert failed: 1 \+ 1 == 3 \(.*AssertTest\.cpp:[0-9]+\): arithmetic)");
}
#else
TEST(Assert, ABrokenInvariantIsLoggedAndTheReleaseBuildGoesOn) {
  Debug::Capture log;
  bool wentOn = false;
  VANTOR_ASSERT(1 + 1 == 3, "arithmetic");
  wentOn = true;
  EXPECT_TRUE(wentOn);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Assert failed: 1 + 1 == 3 (", LogLevel::Error));
  EXPECT_TRUE(log.Contains("AssertTest.cpp:", LogLevel::Error));
  EXPECT_TRUE(log.Contains("): arithmetic", LogLevel::Error));
}
#endif
