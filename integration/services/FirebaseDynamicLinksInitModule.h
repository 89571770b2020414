#pragma once
#include "framework/init/InitModule.h"

namespace Orvane::Kelporia {

// Start-up module of the deep-link service's wrapper.
class FirebaseDynamicLinksInitModule final : public InitModule {
public:
    FirebaseDynamicLinksInitModule() { moduleName = "Firebase Dynamic Links"; }

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<FirebaseDynamicLinksInitModule>& t);
};

}  // namespace Orvane::Kelporia
