#pragma once
#include <memory>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "framework/init/InitModule.h"

namespace Orvane {

// Initialises data assets that need a call at start-up (those implementing IInitialized).
class DataAssetInitModule final : public InitModule {
public:
    DataAssetInitModule() { moduleName = "Data Asset Module"; }
    std::vector<std::shared_ptr<Engine::DataAsset>> initObjects;

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<DataAssetInitModule>& t);
};

}  // namespace Orvane
