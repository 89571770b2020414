/*
 * Works out where the player's files live, from an override, then XDG_DATA_HOME, then HOME, then
 * the current folder. The path is worked out afresh on each call, so a new override takes effect
 * at once. A mutex guards the override alone.
 */
#include "engine/persistence/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

std::filesystem::path& Override() {
    static std::filesystem::path p;
    return p;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    {
        std::lock_guard lock(Mutex());
        // The copy is made while the lock is held, so a concurrent SetOverride cannot change the
        // path halfway.
        if (!Override().empty()) return Override();
    }
    // Relative values are ignored, as the XDG rules ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "kelporia";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/kelporia";
    return std::filesystem::current_path() / "kelporia-data";
}

void DataFolder::SetOverride(const std::filesystem::path& folder) {
    std::lock_guard lock(Mutex());
    Override() = folder;
}

bool DataFolder::Ensure() {
    const auto path = Path();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories reports no error for a folder that already exists.
    if (ec || !std::filesystem::is_directory(path, ec)) {
        Debug::LogError("Cannot create the data folder \"{}\": {}", path.string(), ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

}  // namespace Engine
