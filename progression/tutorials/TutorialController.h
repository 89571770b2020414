#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/ObjectTemplate.h"
#include "progression/tutorials/NavigationArrowController.h"
#include "progression/tutorials/TutorialID.h"

namespace Orvane {
class Pool;
}

namespace Orvane::Kelporia {

class ITutorial;
class TutorialArrowCase;

// The registry of the game's tutorials and the owner of tutorial and navigation arrows.
class TutorialController final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "TutorialController"; }

    NavigationArrowController navigationArrowController;
    bool skipTutorials = false;  // every tutorial handed out is finished at once
    ObjectTemplate arrowPrefab;

    // Keeps the instance and builds both arrow pools.
    void Initialise();
    // The navigation arrows follow the player after every frame's updates.
    void LateUpdate() override;

    static TutorialController* Instance() { return tutorialController.get(); }
    // The first registered tutorial of that id, initialised on first request (and finished at
    // once when tutorials are skipped); none logs an error and gives null.
    static ITutorial* GetTutorial(TutorialID id);
    static void RegisterTutorial(ITutorial* tutorial);
    static void RemoveTutorial(ITutorial* tutorial);
    static const std::vector<ITutorial*>& RegisteredTutorials() { return registeredTutorials; }
    // A tutorial arrow at `position`; null without an arrow template.
    static std::shared_ptr<TutorialArrowCase> CreateTutorialArrow(const Engine::Vector3& position);
    static void SetTutorialCompletedDev() {}
    static void SetTutorialProgress(int) {}
    static void Reset();

    static void Reflect(Engine::TypeBuilder<TutorialController>& t);

    // The tutorial arrows' pool.
    static Pool* ArrowPool() { return arrowPool.get(); }

private:
    static inline Engine::Handle<TutorialController> tutorialController;
    static inline std::vector<ITutorial*> registeredTutorials;  // removed when they are disabled
    static inline std::shared_ptr<Pool> arrowPool;
};

}  // namespace Orvane::Kelporia
