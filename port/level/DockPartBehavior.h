#pragma once
#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// A piece of a pier's model that can be walked on or not, and can pop into view.
class DockPartBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "DockPartBehavior"; }

    Engine::Handle<Engine::NavMeshModifier> navMeshModifier;

    void Awake() override;
    void MakeWalkable();
    void MakeNotWalkable();
    // Activates the part and scales it from 0 to 1.
    void Spawn();

    static void Reflect(Engine::TypeBuilder<DockPartBehavior>& t) {
        t.Field("navMeshModifier", &DockPartBehavior::navMeshModifier);
    }

private:
    int walkableArea = 0;     // navigation area numbers
    int notWalkableArea = 1;
};

}  // namespace Orvane::Kelporia
