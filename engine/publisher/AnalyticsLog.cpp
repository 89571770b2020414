#include "engine/publisher/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

// Writes all of `line` or reports the reason it could not.
bool WriteWhole(int fd, const std::string& line, std::string& error) {
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return false;
        }
        if (n == 0) {
            error = "nothing could be written";
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool AnalyticsLog::Append(const std::string& kind, const std::string& name, const nlohmann::json& fields, double time) {
    // Invalid UTF-8 in a name is replaced rather than refused: the event still counts.
    auto dump = [](const nlohmann::json& j) {
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    // Keys in a fixed order, so that the file reads the same way line after line.
    const std::string line = "{\"kind\":" + dump(kind) + ",\"name\":" + dump(name) +
                             ",\"fields\":" + dump(fields.is_object() ? fields : nlohmann::json::object()) +
                             ",\"time\":" + dump(time) + "}\n";

    std::string error;
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    if (!ok) error = std::strerror(errno);
    if (ok) {
        struct stat st {};
        const bool sized = ::fstat(fd, &st) == 0;
        ok = WriteWhole(fd, line, error);
        // A torn line would spoil the file for readers: take it back.
        if (!ok && sized && ::ftruncate(fd, st.st_size) != 0) error += "; the partial line stays";
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = std::strerror(errno);
        }
    }
    if (!ok && !warned_) {
        warned_ = true;
        Debug::LogWarning("Analytics events cannot be written to \"{}\": {}", file_.string(), error);
    }
    return ok;
}

}  // namespace Engine
