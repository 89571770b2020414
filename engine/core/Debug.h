#pragma once
#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The game's log. Messages are part of the game's behaviour: they go out word for word to
// standard error, to kelporia.log in the data folder once opened, and to any capture sinks.
class Debug {
public:
    template <class... A>
    static void Log(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void LogWarning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void LogError(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

    static void Log(std::string_view m) { Write(LogLevel::Info, std::string(m)); }
    static void LogWarning(std::string_view m) { Write(LogLevel::Warning, std::string(m)); }
    static void LogError(std::string_view m) { Write(LogLevel::Error, std::string(m)); }

    static void Write(LogLevel level, std::string message);

    // Opens (or reopens) the file sink; appends to it. Returns false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    static void SetStderr(bool on);

    using Sink = std::function<void(const LogEntry&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log entries for tests while it lives; optionally keeps them off standard error.
class LogCapture {
public:
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int ErrorCount() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int id_;
    bool silenced_;
};

}  // namespace Engine
