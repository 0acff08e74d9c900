#include <gtest/gtest.h>

#include "engine/core/Debug.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read the log through captures; keep the terminal readable.
  engine::Debug::SetEchoToStderr(std::getenv("VANTOR_TEST_LOG") != nullptr);
  return RUN_ALL_TESTS();
}
