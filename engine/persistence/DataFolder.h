#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// The folder that holds the player's files: $XDG_DATA_HOME/kelporia, else
// ~/.local/share/kelporia; the command line's --data-dir overrides it. Created on demand.
class DataFolder {
public:
    static std::filesystem::path Path();
    // An empty path returns to the default.
    static void SetOverride(const std::filesystem::path& folder);
    // Creates the folder if needed; false (with an error logged) when it cannot be made.
    static bool Ensure();
    static std::filesystem::path File(const std::string& name) { return Path() / name; }
};

}  // namespace Engine
