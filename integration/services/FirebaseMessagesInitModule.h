#pragma once
#include "framework/init/InitModule.h"

namespace Orvane::Kelporia {

// Start-up module of the messaging service's wrapper.
class FirebaseMessagesInitModule final : public InitModule {
public:
    FirebaseMessagesInitModule() { moduleName = "Firebase Messages"; }

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<FirebaseMessagesInitModule>& t);
};

}  // namespace Orvane::Kelporia
