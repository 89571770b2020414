#pragma once
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/core/Math.h"

namespace Engine {

// A box that, while active and carving, takes its ground out of the mesh. Carving works by a
// rebuild: switching an obstacle on or off, or moving it, asks for one.
class NavMeshObstacle final : public Behaviour {
public:
    const char* TypeName() const override { return "NavMeshObstacle"; }

    Vector3 center{0.0f};  // local offset, metres
    Vector3 size{1.0f};    // local size, metres
    bool carving = true;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<NavMeshObstacle>& t) {
        t.Field("center", &NavMeshObstacle::center).Field("size", &NavMeshObstacle::size).Field("carving", &NavMeshObstacle::carving);
    }
};

}  // namespace Engine
