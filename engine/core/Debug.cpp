#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
bool g_echo = true;
std::vector<Debug::Capture*>& Captures() {
  static std::vector<Debug::Capture*> captures;
  return captures;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }
void Debug::SetEchoToStderr(bool echo) { g_echo = echo; }

void Debug::Write(LogLevel level, std::string_view message) {
  if (g_echo) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  }
  for (Capture* capture : Captures()) capture->entries_.push_back({level, std::string(message)});
}

Debug::Capture::Capture() { Captures().push_back(this); }
Debug::Capture::~Capture() {
  auto& list = Captures();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Debug::Capture::Contains(std::string_view text, LogLevel level) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

bool Debug::Capture::Contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

int Debug::Capture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                         [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
