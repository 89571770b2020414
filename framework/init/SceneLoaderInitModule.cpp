/*
 * Creates the scene loader during the creation phase. Init follows at once, since the loader has
 * no instance, panel or scene subscription until then.
 */
#include "framework/init/SceneLoaderInitModule.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"
#include "framework/init/SceneLoader.h"

namespace Orvane {

void SceneLoaderInitModule::Reflect(Engine::TypeBuilder<SceneLoaderInitModule>& t) {
    t.Base<InitModule>()
        .Field("loadSceneOnStart", &SceneLoaderInitModule::loadSceneOnStart)
        .Field("firstScene", &SceneLoaderInitModule::firstScene);
}

void SceneLoaderInitModule::CreateComponent(Initialiser& initialiser) {
    SceneLoader* loader = initialiser.gameObject().AddComponent<SceneLoader>();
    // The empty string tells Init to load nothing, so firstScene has no effect while
    // loadSceneOnStart is false.
    loader->Init(loadSceneOnStart ? firstScene : std::string());
}

}  // namespace Orvane
