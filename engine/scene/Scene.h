#pragma once
#include <string>

namespace Engine {

// A loaded scene. Objects belong to the scene of their root.
struct Scene {
    int handle = 0;
    std::string name;
    std::string path;
    bool isLoaded = false;
    bool persistent = false;  // the scene of objects kept across loads
};

}  // namespace Engine
