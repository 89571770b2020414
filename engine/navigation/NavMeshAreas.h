#pragma once
#include <string_view>

namespace Engine {

// Navigation areas by number; "Not Walkable" removes the ground it covers from the mesh.
class NavMeshAreas {
public:
    static constexpr int Walkable = 0;
    static constexpr int NotWalkable = 1;
    static constexpr int Jump = 2;
    static constexpr int AllAreas = -1;  // as an area mask
    // -1 for an unknown name.
    static int GetAreaFromName(std::string_view name);
};

}  // namespace Engine
