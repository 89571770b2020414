#pragma once
#include <memory>

#include "engine/core/Transform.h"
#include "progression/tutorials/SavedTutorial.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A developer's stand-in tutorial: starting it moves the player to a spawn point of its own, so
// a scene can start the player anywhere. It takes part only in a scene that holds one.
class TestTutorial final : public SavedTutorial {
public:
    const char* TypeName() const override { return "TestTutorial"; }

    Engine::Handle<Engine::Transform> newSpawnPoint;

    // Once: fetches the record "TUTORIAL:{id name}".
    void Initialise() override;
    // Logs "TEST TUTORIAL" and moves the player to the spawn point.
    void StartTutorial() override;

    static void Reflect(Engine::TypeBuilder<TestTutorial>& t);
};

}  // namespace Orvane::Kelporia
