#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Whole-file reads and atomic whole-file writes. A write goes to a temporary file in the same
// folder, is flushed to the disk, and is renamed over the old file; whatever fails on the way,
// the old file stays as it was and the failure is reported.
class AtomicFile {
public:
    struct Result {
        bool ok = false;
        std::string error;  // empty when ok
    };

    static Result Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // nullopt with `error` set when the file is missing, unreadable or larger than maxBytes.
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t maxBytes,
                                                         std::string* error = nullptr);
    // Renames a file to "<name><suffix>", or "<name><suffix>.1", ".2" ... so that no earlier
    // one is overwritten. Returns the new path, or nullopt with `error` set.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, const std::string& suffix,
                                                          std::string* error = nullptr);

    // Test seam: simulated faults of the next writes (a full disk, a failing flush or rename,
    // or a crash that leaves the temporary file behind).
    struct FaultPlan {
        std::optional<std::size_t> failAfterBytes;  // the disk is full after this many bytes
        bool failSync = false;
        bool failRename = false;
        bool crash = false;  // stop at the fault without cleaning up, as a killed process would
    };
    static void SetFaultPlan(std::optional<FaultPlan> plan);
};

}  // namespace Engine
