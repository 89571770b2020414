/*
 * Runs Init on each listed data asset that implements IInitialized, in list order, so an asset
 * that relies on another must stand after it.
 */
#include "framework/init/DataAssetInitModule.h"

#include "engine/core/Debug.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/IInitialized.h"

namespace Orvane {

void DataAssetInitModule::Reflect(Engine::TypeBuilder<DataAssetInitModule>& t) {
    t.Base<InitModule>().Field("initObjects", &DataAssetInitModule::initObjects);
}

void DataAssetInitModule::CreateComponent(Initialiser&) {
    for (const auto& asset : initObjects) {
        // A null entry, like an asset without the interface, is logged and passed over; the rest
        // of the list still runs.
        if (!asset) {
            Engine::Debug::LogError("[Initialiser]: Data asset can't be null!");
            continue;
        }
        if (auto* initialized = dynamic_cast<IInitialized*>(asset.get()))
            initialized->Init();
        else
            Engine::Debug::LogError("[Initialiser]: Object " + asset->name() +
                                    " should implement IInitialized interface!");
    }
}

}  // namespace Orvane
