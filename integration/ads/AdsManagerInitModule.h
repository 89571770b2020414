#pragma once
#include <memory>

#include "engine/scene/TemplateRef.h"
#include "framework/init/InitModule.h"

namespace Orvane::Kelporia {

class AdsData;

// Sets up the advertising manager at start-up.
class AdsManagerInitModule final : public InitModule {
public:
    AdsManagerInitModule() { moduleName = "Ads Manager"; }

    std::shared_ptr<AdsData> settings;
    Engine::TemplateRef dummyCanvasTemplate;  // canvas of the test adverts
    bool loadAdOnStart = true;                // load the first adverts at once, not only after the main scene

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<AdsManagerInitModule>& t);
};

}  // namespace Orvane::Kelporia
