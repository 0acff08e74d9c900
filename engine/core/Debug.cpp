/*
 * Sends each message, cut to a maximum length, to up to three places: stderr, a log file and the
 * live Capture objects. The three Log calls differ only in level and meet in Write. Settings, file
 * and capture list are shared by the whole program and have no lock here.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {
bool g_echo = true;
bool g_verbose = false;
std::FILE* g_file = nullptr;
// A static inside a function exists from its first use, so captures and logging work even while
// other globals are being constructed.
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

// The message cut at kMaxMessage characters, saying how much was left out.
std::string Bounded(std::string_view message) {
  if (message.size() <= Debug::kMaxMessage) return std::string(message);
  return std::string(message.substr(0, Debug::kMaxMessage)) + "... (" +
         std::to_string(message.size() - Debug::kMaxMessage) + " more characters)";
}

// Length of the subsystem name the message starts with ("SaveDatabase: ..." or
// "GarageManage SetCurrentGarage: ..."), 0 when it starts with none.
size_t SubsystemLength(std::string_view message) {
  // Counts letters, digits and underscores, so "GarageManage SetCurrentGarage: ..." gives 12.
  size_t n = 0;
  while (n < message.size() && (std::isalnum(static_cast<unsigned char>(message[n])) || message[n] == '_')) ++n;
  if (n == 0 || n >= message.size() || (message[n] != ':' && message[n] != ' ')) return 0;
  // The colon may come anywhere later in the message; without one, the first word is taken as
  // plain text.
  return message.find(':') == std::string_view::npos ? 0 : n;
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }
void Debug::SetEchoToStderr(bool echo) { g_echo = echo; }
void Debug::SetVerbose(bool verbose) { g_verbose = verbose; }

bool Debug::SetLogFile(const std::string& path) {
  if (g_file) std::fclose(g_file);
  // Cleared before anything can fail, so that the warning below does not go to a closed file.
  g_file = nullptr;
  if (path.empty()) return true;
  std::error_code ec;
  // Keeps one earlier log, replacing an older ".1". A failed rename is ignored, and the old log is
  // then overwritten.
  if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".1", ec);
  g_file = std::fopen(path.c_str(), "w");
  if (!g_file) LogWarning("Debug: cannot write the log file " + path + "; logging to stderr only");
  return g_file != nullptr;
}

// Puts the level after the subsystem: the warning "GarageManage SetCurrentGarage: bad" becomes
// "GarageManage: warning: SetCurrentGarage: bad".
std::string Debug::FormatLine(LogLevel level, std::string_view message) {
  const size_t n = SubsystemLength(message);
  if (n == 0) return Prefix(level) + std::string(message);
  std::string_view rest = message.substr(n);
  if (!rest.empty() && rest.front() == ':') rest.remove_prefix(1);
  if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return std::string(message.substr(0, n)) + ": " + Prefix(level) + std::string(rest);
}

void Debug::Write(LogLevel level, std::string_view text) {
  const std::string message = Bounded(text);
  // Info reaches stderr only in verbose mode, while the file and the captures get every level.
  if (g_echo && (level != LogLevel::Info || g_verbose)) std::fprintf(stderr, "%s\n", FormatLine(level, message).c_str());
  if (g_file) {
    std::fprintf(g_file, "%s\n", FormatLine(level, message).c_str());
    // Flushed after each line, so that the last messages survive a crash.
    std::fflush(g_file);
  }
  for (Capture* capture : Captures()) capture->entries_.push_back({level, message});
}

// The list holds the object's address, so a capture has to stay in place until its destructor
// takes it out.
Debug::Capture::Capture() { Captures().push_back(this); }
Debug::Capture::~Capture() {
  auto& list = Captures();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Searches the message as cut by Bounded and without the level prefix, so text beyond the cut is
// not found. Case matters.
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
