/*
 * Ties the start-up classes to the names under which the component registry knows them. Components
 * such as Initialiser and data assets such as the init modules go through the same chain of calls.
 * The abstract InitModule is absent because it can't be created itself; its fields reach the
 * concrete modules through their Reflect methods.
 */
#include "framework/init/FrameworkInitComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/init/DataAssetInitModule.h"
#include "framework/init/FloatingMessage.h"
#include "framework/init/FloatingMessageInitModule.h"
#include "framework/init/FrameRateInitModule.h"
#include "framework/init/GameLoadingController.h"
#include "framework/init/Initialiser.h"
#include "framework/init/ProjectInitSettings.h"
#include "framework/init/SceneLoader.h"
#include "framework/init/SceneLoaderInitModule.h"
#include "framework/init/TemplateInitModule.h"
#include "framework/init/TweenInitModule.h"

namespace Orvane {

void RegisterInitComponents(Engine::ComponentRegistry& registry) {
    // Each string equals its class name. A new init module needs its own entry here, and changing
    // a string changes the name that data has to use.
    registry.Register<Initialiser>("Initialiser")
        .Register<GameLoadingController>("GameLoadingController")
        .Register<FloatingMessage>("FloatingMessage")
        .Register<SceneLoader>("SceneLoader")
        .Register<ProjectInitSettings>("ProjectInitSettings")
        .Register<TemplateInitModule>("TemplateInitModule")
        .Register<DataAssetInitModule>("DataAssetInitModule")
        .Register<FloatingMessageInitModule>("FloatingMessageInitModule")
        .Register<SceneLoaderInitModule>("SceneLoaderInitModule")
        .Register<FrameRateInitModule>("FrameRateInitModule")
        .Register<TweenInitModule>("TweenInitModule");
}

}  // namespace Orvane
