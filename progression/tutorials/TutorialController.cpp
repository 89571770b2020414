/*
 * Holds the static registry of tutorials and hands out tutorial arrows from a pool. Tutorials add
 * and remove themselves, and GetTutorial initialises one when it is first asked for. Initialise
 * has to run before arrows are requested; it also prepares the navigation arrows, which LateUpdate
 * then moves. The state is static and outlives a controller, so Reset clears it.
 */
#include "progression/tutorials/TutorialController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolSettings.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialArrowCase.h"

namespace Orvane::Kelporia {

void TutorialController::Initialise() {
    tutorialController = this;
    arrowPool = arrowPrefab ? std::make_shared<Pool>(PoolSettings(arrowPrefab.name(), arrowPrefab, 1, true)) : nullptr;
    if (arrowPool) arrowPool->Initialize();
    navigationArrowController.Initialise();
}

void TutorialController::LateUpdate() {
    // The navigation arrows are one static list, so a second controller moving them too would
    // advance them twice a frame.
    if (tutorialController.get() == this) navigationArrowController.Update();
}

ITutorial* TutorialController::GetTutorial(TutorialID id) {
    for (ITutorial* tutorial : registeredTutorials) {
        if (tutorial->GetTutorialID() != id) continue;
        if (!tutorial->IsInitialised()) tutorial->Initialise();
        TutorialController* controller = tutorialController.get();
        // Runs on each request, not just the first, so turning the flag on later also finishes
        // tutorials that are already initialised.
        if (controller && controller->skipTutorials) tutorial->FinishTutorial();
        return tutorial;
    }
    Engine::Debug::LogError("[Tutorial]: Tutorial with type {} is missing!", ToString(id));
    return nullptr;
}

void TutorialController::RegisterTutorial(ITutorial* tutorial) {
    if (!tutorial) return;
    // Listing a tutorial once means a single RemoveTutorial leaves no pointer to it behind.
    if (std::find(registeredTutorials.begin(), registeredTutorials.end(), tutorial) == registeredTutorials.end())
        registeredTutorials.push_back(tutorial);
}

void TutorialController::RemoveTutorial(ITutorial* tutorial) {
    auto it = std::find(registeredTutorials.begin(), registeredTutorials.end(), tutorial);
    if (it != registeredTutorials.end()) registeredTutorials.erase(it);
}

std::shared_ptr<TutorialArrowCase> TutorialController::CreateTutorialArrow(const Engine::Vector3& position) {
    if (!arrowPool) {
        Engine::Debug::LogError("[Tutorial]: Tutorial arrows are not initialised");
        return nullptr;
    }
    Engine::GameObject* arrow = arrowPool->GetPooledObject(true);
    if (!arrow) return nullptr;
    arrow->transform().SetPosition(position);
    arrow->transform().SetRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    // A reused arrow still has the zero scale its last Hide left, so without this it would come
    // back invisible.
    arrow->transform().SetLocalScale(Engine::Vector3{1.0f});
    return std::make_shared<TutorialArrowCase>(arrow);
}

void TutorialController::Reset() {
    // After this, arrow requests log an error and return null until Initialise runs again.
    tutorialController = nullptr;
    registeredTutorials.clear();
    arrowPool.reset();
    NavigationArrowController::Reset();
}

void TutorialController::Reflect(Engine::TypeBuilder<TutorialController>& t) {
    t.Field("navigationArrowController", &TutorialController::navigationArrowController)
        .Field("skipTutorials", &TutorialController::skipTutorials)
        .Field("arrowPrefab", &TutorialController::arrowPrefab);
}

}  // namespace Orvane::Kelporia
