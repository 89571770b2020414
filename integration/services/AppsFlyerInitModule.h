#pragma once
#include <string>

#include "framework/init/InitModule.h"

namespace Orvane::Kelporia {

// Start-up module of the attribution service's wrapper.
class AppsFlyerInitModule final : public InitModule {
public:
    AppsFlyerInitModule() { moduleName = "Appsflyer Manager"; }
    // Identifiers and keys are data only; nothing logs them.
    std::string devKey;
    std::string appleAppID;

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<AppsFlyerInitModule>& t);
};

}  // namespace Orvane::Kelporia
