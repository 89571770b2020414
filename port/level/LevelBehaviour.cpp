/*
 * Connects a loaded level scene to the rest of the game. Start publishes the root to
 * LevelController, whose loading routine waits for it and then calls Initialise,
 * OnNavMeshInitialised and ActivateTutorials in that order. Initialise switches the player's agent
 * off and moves the player; OnNavMeshInitialised switches the agent on again after the mesh step.
 */
#include "port/level/LevelBehaviour.h"

#include "engine/scene/TypeBuilder.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/save/SaveController.h"
#include "port/level/LevelController.h"
#include "port/level/LevelData.h"
#include "port/level/LevelSave.h"
#include "port/level/SeaportBehavior.h"
#include "progression/camera/TutorialCamera.h"

namespace Orvane::Kelporia {

void LevelBehaviour::Start() { LevelController::loadedLevelBehaviour = this; }

void LevelBehaviour::Initialise(PlayerBehavior* player, int number, const LevelData* data) {
    playerBehaviour = player;
    levelNumber = number;
    levelData = data;
    // The scene name is the save key, so two levels that shared a scene would also share one
    // record.
    levelSave = data ? SaveController::GetSaveObject<LevelSave>(data->levelSceneName) : nullptr;
    if (!levelSave) {
        // Without a usable record the level still plays; its progress is not kept.
        Engine::Debug::LogError("[Level]: No level save for '{}'; the level starts afresh",
                                data ? data->levelSceneName : std::string("?"));
        levelSave = std::make_shared<LevelSave>();
    }
    SeaportBehavior* seaport = seaportBehavior.get();
    if (!seaport) {
        Engine::Debug::LogError("[Level]: Level '{}' has no seaport", gameObject().name());
        return;
    }
    seaport->Init(number, data, levelSave);
    if (player) {
        // The agent goes off before the move because this level's mesh is not built yet; the
        // position is written straight to the transform.
        player->DisableAgent();
        player->transform().SetPosition(seaport->PlayerSpawnPosition());
        // Read after the move, so the camera gets the spawn point and not the old position.
        TutorialCamera::SetTargetPosition(player->transform().position());
    }
}

void LevelBehaviour::ActivateTutorials() {
    if (auto* seaport = seaportBehavior.get()) seaport->ActivatePiersTutorials();
}

void LevelBehaviour::OnNavMeshInitialised() {
    if (PlayerBehavior* player = playerBehaviour.get()) player->EnableAgent();
    if (auto* seaport = seaportBehavior.get()) seaport->EnableNavMeshComponents();
}

void LevelBehaviour::Reflect(Engine::TypeBuilder<LevelBehaviour>& t) {
    t.Field("seaportBehavior", &LevelBehaviour::seaportBehavior)
        .Field("navMeshSurface", &LevelBehaviour::navMeshSurface);
}

}  // namespace Orvane::Kelporia
