/*
 * Moves the player to a chosen point when started and logs that it ran. Unlike the pier tutorials,
 * starting it enters no stage and does not mark the record active.
 */
#include "port/tutorials/TestTutorial.h"

#include "characters/player/PlayerBehavior.h"
#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/save/SaveController.h"

namespace Orvane::Kelporia {

void TestTutorial::Initialise() { LoadRecord(false); }

void TestTutorial::StartTutorial() {
    if (!isInitialised) Initialise();
    Engine::Debug::Log("TEST TUTORIAL");
    // An unset spawn point leaves the player in place.
    if (Engine::Transform* point = newSpawnPoint.get()) PlayerBehavior::SetPosition(point->position());
}

void TestTutorial::Reflect(Engine::TypeBuilder<TestTutorial>& t) {
    t.Field("tutorialId", &TestTutorial::tutorialId).Field("newSpawnPoint", &TestTutorial::newSpawnPoint);
}

}  // namespace Orvane::Kelporia
