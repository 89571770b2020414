#pragma once
#include "framework/init/InitModule.h"

namespace Orvane::Kelporia {

// Start-up module of the analytics service's wrapper.
class FirebaseInitModule final : public InitModule {
public:
    FirebaseInitModule() { moduleName = "Firebase Manager"; }

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<FirebaseInitModule>& t);
};

}  // namespace Orvane::Kelporia
