#pragma once
#include <string_view>

namespace Engine {

// A name relative to an asset folder: sub-folders allowed, but no absolute path, no backslash
// and no "." or ".." part, so a name from data can never reach outside its folder.
inline bool IsSafeRelativeAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace Engine
