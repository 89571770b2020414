#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialBaseSave.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// A developer's stand-in tutorial: starting it moves the player to a spawn point of its own, so
// a scene can start the player anywhere. It takes part only in a scene that holds one.
class TestTutorial final : public Engine::Behaviour, public ITutorial {
public:
    const char* TypeName() const override { return "TestTutorial"; }

    TutorialID tutorialId = TutorialID::None;
    Engine::Handle<Engine::Transform> newSpawnPoint;

    void OnEnable() override;
    void OnDisable() override;

    TutorialID GetTutorialID() const override { return tutorialId; }
    bool IsActive() const override { return saveData && saveData->isActive; }
    bool IsFinished() const override { return saveData && saveData->isFinished; }
    bool IsInitialised() const override { return isInitialised; }
    int Progress() const override { return saveData ? saveData->progress : 0; }
    // Once: fetches the record "TUTORIAL:{id name}".
    void Initialise() override;
    // Logs "TEST TUTORIAL" and moves the player to the spawn point.
    void StartTutorial() override;
    void FinishTutorial() override;

    static void Reflect(Engine::TypeBuilder<TestTutorial>& t);

private:
    bool isInitialised = false;
    std::shared_ptr<TutorialBaseSave> saveData;
};

}  // namespace Orvane::Kelporia
