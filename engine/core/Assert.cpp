/*
 * Turns a broken invariant into one line of text, then aborts or logs it and returns to the
 * caller.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

void AssertFailed(const char* condition, const char* file, int line, std::string_view message) {
  std::string text = std::string("Assert failed: ") + condition + " (" + file + ":" + std::to_string(line) + ")";
  if (!message.empty()) text += ": " + std::string(message);
  // The setting this file was compiled with decides, not the caller's.
  if (VANTOR_ASSERTS_ABORT) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
  }
  Debug::LogError(text);
}

}  // namespace engine
