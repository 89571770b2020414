#pragma once
#include "engine/scene/TypeBuilder.h"

namespace Engine {

// How a navigation mesh is voxelised and which agents it is built for.
struct NavMeshBuildSettings {
    float cellSize = 0.25f;        // horizontal voxel size, metres, > 0
    float cellHeight = 0.2f;       // vertical voxel size, metres, > 0
    float agentRadius = 0.4f;      // walkable area keeps this far from walls, metres, >= 0
    float agentHeight = 2.0f;      // clearance needed, metres, > 0
    float agentMaxClimb = 0.4f;    // step height an agent walks up, metres, >= 0
    float agentMaxSlope = 45.0f;   // steepest walkable slope, degrees, 0..90
    float maxEdgeLength = 12.0f;   // longest polygon edge along borders, metres
    float minRegionArea = 2.0f;    // smaller islands are dropped, square metres

    static void Reflect(TypeBuilder<NavMeshBuildSettings>& t) {
        t.Field("cellSize", &NavMeshBuildSettings::cellSize)
            .Field("cellHeight", &NavMeshBuildSettings::cellHeight)
            .Field("agentRadius", &NavMeshBuildSettings::agentRadius)
            .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
            .Field("agentMaxClimb", &NavMeshBuildSettings::agentMaxClimb)
            .Field("agentMaxSlope", &NavMeshBuildSettings::agentMaxSlope)
            .Field("maxEdgeLength", &NavMeshBuildSettings::maxEdgeLength)
            .Field("minRegionArea", &NavMeshBuildSettings::minRegionArea);
    }
};

}  // namespace Engine
