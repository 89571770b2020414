#pragma once
#include <string>

#include "framework/init/InitModule.h"

namespace Orvane::Kelporia {

// Start-up module of the push-notification service's wrapper.
class OneSignalInitModule final : public InitModule {
public:
    OneSignalInitModule() { moduleName = "OneSignal Manager"; }
    // Identifiers and keys are data only; nothing logs them.
    std::string iOSAppID;
    std::string androidAppID;
    const std::string& GetAppID() const { return androidAppID; }

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<OneSignalInitModule>& t);
};

}  // namespace Orvane::Kelporia
