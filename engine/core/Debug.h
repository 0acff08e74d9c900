#pragma once
// The engine log: every message goes to stderr and to any open capture, so tests can
// read what was logged. Messages are plain texts; callers put their subsystem first.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // When false, messages are only captured, not written to stderr (benchmarks, quiet runs).
  static void SetEchoToStderr(bool echo);

  // Collects every message logged while it is alive. Captures nest.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // True when some captured message of that level contains the text.
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

   private:
    friend class Debug;
    std::vector<LogEntry> entries_;
  };

 private:
  static void Write(LogLevel level, std::string_view message);
};

}  // namespace engine
