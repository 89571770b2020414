#pragma once
#include <string>

#include "framework/init/InitModule.h"

namespace Orvane {

// Adds the scene loader to the initialiser's object, optionally loading a first scene with it.
class SceneLoaderInitModule final : public InitModule {
public:
    SceneLoaderInitModule() { moduleName = "Scene Loader"; }
    bool loadSceneOnStart = false;
    std::string firstScene;

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<SceneLoaderInitModule>& t);
};

}  // namespace Orvane
