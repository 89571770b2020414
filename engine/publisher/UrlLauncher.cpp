/*
 * Checks an address and passes it to a replaceable runner, by default one that spawns xdg-open as
 * a child process. Open goes through IsAllowed first, so a runner set by SetRunner sees only
 * accepted addresses. The runner is shared by the whole process and guarded by RunnerMutex.
 */
#include "engine/publisher/UrlLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>

#include "engine/core/Debug.h"

// Handed to the child, so that it inherits the game's environment.
extern char** environ;

namespace Engine {
namespace {

bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow from `argv`, which must outlive the spawn call; the list must end with a
    // null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reaped aside, so that no finished opener lingers while the game runs.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    // True means that the process started, not that a page was opened: its exit status is not
    // looked at.
    return true;
}

std::mutex& RunnerMutex() {
    static std::mutex m;
    return m;
}

UrlLauncher::Runner& CurrentRunner() {
    static UrlLauncher::Runner runner = SpawnDetached;
    return runner;
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool UrlLauncher::IsAllowed(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    // Unsigned, so that bytes from 0x80 up do not turn negative and fail the test as control
    // characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    // A host must follow the scheme: not empty, not a path, not user information alone.
    const std::string_view after = url.substr(rest);
    const std::size_t end = after.find_first_of("/?#");
    const std::string_view authority = after.substr(0, end);
    const std::size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

bool UrlLauncher::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Debug::LogError("The address \"{}\" is not an http or https address and is not opened.", url);
        return false;
    }
    Runner runner;
    {
        std::lock_guard lock(RunnerMutex());
        // Copied so that the runner is called without the lock; it may then call SetRunner itself.
        runner = CurrentRunner();
    }
    // The address is one argument of its own; it starts with the scheme, never with '-'.
    if (!runner || !runner({"xdg-open", std::string(url)})) {
        Debug::LogError("The browser could not be started for \"{}\".", url);
        return false;
    }
    return true;
}

void UrlLauncher::SetRunner(Runner runner) {
    std::lock_guard lock(RunnerMutex());
    // An empty runner brings the default back.
    CurrentRunner() = runner ? std::move(runner) : Runner(SpawnDetached);
}

}  // namespace Engine
