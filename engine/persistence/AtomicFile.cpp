/*
 * Writes whole files through a temporary sibling, reads them back under a size limit, and renames
 * unwanted ones out of the way. A write runs create, fill, flush, close, rename, and then a flush
 * of the folder; the old file is untouched until the rename. The one piece of shared state is the
 * simulated fault plan, which each write copies at its start and which stays set until
 * SetFaultPlan changes it.
 */
#include "engine/persistence/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

namespace Engine {
namespace {

// There is no lock around the plan, so change it only while no other thread is writing.
std::optional<AtomicFile::FaultPlan>& Plan() {
    static std::optional<AtomicFile::FaultPlan> plan;
    return plan;
}

// The error code comes in as an argument because later calls, such as close or unlink, may
// overwrite errno.
std::string Errno(const char* what, const std::filesystem::path& path, int err) {
    return fmt::format("{} \"{}\": {}", what, path.string(), std::strerror(err));
}

}  // namespace

void AtomicFile::SetFaultPlan(std::optional<FaultPlan> plan) { Plan() = plan; }

AtomicFile::Result AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::optional<FaultPlan> plan = Plan();
    std::filesystem::path temp = path;
    // Staying in the target's folder keeps both names on one file system, which rename needs in
    // order to replace the file in one step.
    temp += ".tmp";

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {false, Errno("Cannot create", temp, errno)};

    // For failures while fd is still open. The caller builds the message first, so errno is read
    // before close and unlink can change it. A simulated crash keeps the temporary file.
    auto fail = [&](std::string message) {
        ::close(fd);
        if (!(plan && plan->crash)) ::unlink(temp.c_str());
        return Result{false, std::move(message)};
    };

    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (plan && plan->failAfterBytes) {
            // With failAfterBytes 10 and 25 bytes to write, the first chunk is cut to 10 and the
            // next pass fails here with 10 bytes in the file. Data of 10 bytes or fewer ends the
            // loop first and meets no fault.
            if (written >= *plan->failAfterBytes) return fail(Errno("Cannot write", temp, ENOSPC));
            chunk = std::min(chunk, *plan->failAfterBytes - written);
        }
        const ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Errno("Cannot write", temp, errno));
        }
        // write may take fewer bytes than asked, so the loop goes on from the new offset.
        written += static_cast<std::size_t>(n);
    }
    // The flush must come before the rename; otherwise a power loss could leave the final name on
    // a file whose data never reached the disk.
    if ((plan && plan->failSync) || ::fsync(fd) != 0) return fail(Errno("Cannot flush", temp, plan && plan->failSync ? EIO : errno));
    // A failed close does not go through the fail helper, which would close the same descriptor a
    // second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return {false, Errno("Cannot close", temp, err)};
    }
    if ((plan && plan->failRename) || ::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = plan && plan->failRename ? EIO : errno;
        if (!(plan && plan->crash)) ::unlink(temp.c_str());
        return {false, Errno("Cannot replace", path, err)};
    }
    // The rename itself reaches the disk with the folder's entry.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // A folder that cannot be opened or flushed does not turn the result into a failure, since the
    // new file is already in place by now.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, {}};
}

std::optional<std::vector<std::uint8_t>> AtomicFile::Read(const std::filesystem::path& path, std::size_t maxBytes,
                                                          std::string* error) {
    auto set = [&](std::string m) {
        if (error) *error = std::move(m);
        return std::nullopt;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return set(Errno("Cannot open", path, errno));
    struct stat st {};
    // Asking the open descriptor rather than the path ties the size to the very file that is read
    // below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return set(fmt::format("\"{}\" is not a regular file", path.string()));
    }
    // Checked before the buffer is allocated; a file of exactly maxBytes is accepted.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return set(fmt::format("\"{}\" is larger than {} bytes", path.string(), maxBytes));
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return set(Errno("Cannot read", path, err));
        }
        if (n == 0) break;  // shrank while reading
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Drops the unread tail if the file shrank. Bytes appended after the size was taken are not
    // read.
    out.resize(got);
    return out;
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& path, const std::string& suffix,
                                                           std::string* error) {
    for (int i = 0; i < 1000; ++i) {
        std::filesystem::path target = path;
        target += suffix;
        // With suffix ".bad", the names tried for "a.dat" are "a.dat.bad", "a.dat.bad.1" and so on
        // up to "a.dat.bad.999".
        if (i > 0) target += fmt::format(".{}", i);
        std::error_code ec;
        if (std::filesystem::exists(target, ec) || ec) continue;
        // link + unlink never replaces an existing file, even if one appeared meanwhile.
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            return target;
        }
        // Somebody took the name after the exists check, so the next number is tried. Other errors
        // would not go away with another name and end the search.
        if (errno == EEXIST) continue;
        if (error) *error = Errno("Cannot move aside", path, errno);
        return std::nullopt;
    }
    if (error) *error = fmt::format("No free name to move \"{}\" aside", path.string());
    return std::nullopt;
}

}  // namespace Engine
