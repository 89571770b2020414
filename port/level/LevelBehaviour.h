#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {
class NavMeshSurface;
}

namespace Orvane::Kelporia {

class LevelSave;
class PlayerBehavior;
class SeaportBehavior;
struct LevelData;

// The root of a level scene: registers itself with the level controller when first started.
class LevelBehaviour final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "LevelBehaviour"; }

    Engine::Handle<SeaportBehavior> seaportBehavior;
    Engine::Handle<Engine::NavMeshSurface> navMeshSurface;

    void Start() override;

    // Keeps the arguments, takes the level's save, initialises the seaport and puts the player
    // at the last opened dock.
    void Initialise(PlayerBehavior* playerBehaviour, int levelNumber, const LevelData* levelData);
    void ActivateTutorials();
    void OnNavMeshInitialised();
    void Unload() {}

    SeaportBehavior* Seaport() const { return seaportBehavior.get(); }
    Engine::NavMeshSurface* Surface() const { return navMeshSurface.get(); }
    const LevelData* Data() const { return levelData; }
    int LevelNumber() const { return levelNumber; }
    const std::shared_ptr<LevelSave>& Save() const { return levelSave; }

    static void Reflect(Engine::TypeBuilder<LevelBehaviour>& t);

private:
    const LevelData* levelData = nullptr;  // owned by the level database
    int levelNumber = 0;
    Engine::Handle<PlayerBehavior> playerBehaviour;
    std::shared_ptr<LevelSave> levelSave;
};

}  // namespace Orvane::Kelporia
