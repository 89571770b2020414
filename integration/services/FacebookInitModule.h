#pragma once
#include <string>

#include "framework/init/InitModule.h"

namespace Orvane::Kelporia {

// Start-up module of the social service's wrapper.
class FacebookInitModule final : public InitModule {
public:
    FacebookInitModule() { moduleName = "Facebook Manager"; }
    // Identifiers and keys are data only; nothing logs them.
    std::string appID;

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<FacebookInitModule>& t);
};

}  // namespace Orvane::Kelporia
