/*
 * Sends each message to standard error, to a log file if one is open and to the registered sinks,
 * all through one shared state behind a mutex. LogCapture is such a sink, and guards its own
 * entries with a second mutex.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <map>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    // Counts requests for silence; standard error is written only at 0. Two captures that silence
    // it raise this to 2, and output returns when both are gone.
    int stderrOff = 0;
    int nextId = 1;
    std::map<int, Debug::Sink> sinks;
};

LogState& state() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Debug::Write(LogLevel level, std::string message) {
    LogState& s = state();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.stderrOff == 0) std::fprintf(stderr, "%s%s\n", prefix(level), message.c_str());
        if (s.file) {
            std::fprintf(s.file, "%s%s\n", prefix(level), message.c_str());
            // Flushed per message, so that a line already logged is not lost in the buffer if the
            // program crashes.
            std::fflush(s.file);
        }
        sinks.reserve(s.sinks.size());
        // Copied so that the calls can happen after the lock is released: a sink that logs or
        // changes the sinks would otherwise lock the same non-recursive mutex again.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    LogEntry entry{level, std::move(message)};
    for (auto& sink : sinks) sink(entry);
}

bool Debug::OpenFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so when the new one cannot be opened, file output stops.
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Debug::CloseFile() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Debug::SetStderr(bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrOff += on ? -1 : 1;
    // An unmatched "on" must not go below 0, or the next request for silence would only bring the
    // count back to 0 and silence nothing.
    if (s.stderrOff < 0) s.stderrOff = 0;
}

int Debug::AddSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

LogCapture::LogCapture(bool silenceStderr) : silenced_(silenceStderr) {
    id_ = Debug::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
    if (silenced_) Debug::SetStderr(false);
}

LogCapture::~LogCapture() {
    Debug::RemoveSink(id_);
    // Takes back only the request this capture made itself.
    if (silenced_) Debug::SetStderr(true);
}

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// Takes no lock here, because Count locks the same mutex.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // Counts entries, not occurrences: a message that holds the text twice adds one.
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::ErrorCount() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.level == LogLevel::Error) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Engine
