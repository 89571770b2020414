#pragma once
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

// Sets the navigation area of its object's colliders and its children's, or leaves them out.
class NavMeshModifier final : public Behaviour {
public:
    const char* TypeName() const override { return "NavMeshModifier"; }

    bool overrideArea = true;
    int area = 0;               // navigation area number (NavMeshAreas)
    bool ignoreFromBuild = false;

    static void Reflect(TypeBuilder<NavMeshModifier>& t) {
        t.Field("overrideArea", &NavMeshModifier::overrideArea)
            .Field("area", &NavMeshModifier::area)
            .Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild);
    }
};

}  // namespace Engine
