#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace Engine {

struct NavMeshSourceGeometry;

// The walkable geometry of a level: the solid colliders below this object (or all of the
// world's) on the chosen layers, with their areas from NavMeshModifier.
class NavMeshSurface final : public Behaviour {
public:
    const char* TypeName() const override { return "NavMeshSurface"; }

    bool collectChildrenOnly = true;
    int layerMask = -1;    // layers whose colliders take part
    int defaultArea = 0;   // area of colliders without a modifier
    NavMeshBuildSettings settings;

    // Builds now, on this thread. Returns whether a mesh came out.
    bool BuildNavMesh();
    // Asks for an asynchronous rebuild; `done` runs on the main thread after a build that
    // started after this call.
    void UpdateNavMesh(std::function<void()> done = {});

    // Gathers the current sources (main thread).
    NavMeshSourceGeometry CollectSources() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<NavMeshSurface>& t) {
        t.Field("collectChildrenOnly", &NavMeshSurface::collectChildrenOnly)
            .Field("layerMask", &NavMeshSurface::layerMask)
            .Field("defaultArea", &NavMeshSurface::defaultArea)
            .Field("settings", &NavMeshSurface::settings);
    }
};

}  // namespace Engine
