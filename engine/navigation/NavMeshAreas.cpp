/*
 * Maps the three built-in area names to their numbers; the match is exact and case-sensitive.
 */
#include "engine/navigation/NavMeshAreas.h"

namespace Engine {

int NavMeshAreas::GetAreaFromName(std::string_view name) {
    if (name == "Walkable") return Walkable;
    if (name == "Not Walkable") return NotWalkable;
    if (name == "Jump") return Jump;
    return -1;
}

}  // namespace Engine
