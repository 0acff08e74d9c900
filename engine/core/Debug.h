#pragma once
// The engine log: every message goes to any open capture (tests read what was logged), to
// the log file when one is set, and to stderr: warnings and errors always, information
// only when verbose. Messages are plain texts with the caller's subsystem first
// ("SaveDatabase: ..."); a line reads "Subsystem: warning: text" (no level for
// information). A message is cut at kMaxMessage characters, so a huge bad value quoted
// in it cannot flood the log.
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

  static constexpr size_t kMaxMessage = 500;  // characters kept of one message

  // When false, messages are only captured, not written to stderr (benchmarks, quiet runs).
  static void SetEchoToStderr(bool echo);
  // When true, information lines go to stderr too (--verbose); off by default.
  static void SetVerbose(bool verbose);
  // Every line from now on also goes to this file (started afresh; the previous one is
  // kept as FILE.1). An empty path closes it. False when the file cannot be written.
  static bool SetLogFile(const std::string& path);
  // One log line as it is written: "Subsystem: warning: text".
  static std::string FormatLine(LogLevel level, std::string_view message);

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
