#pragma once
#include "engine/scene/TemplateRef.h"
#include "framework/init/InitModule.h"

namespace Orvane {

// Makes the floating message window from its template under the initialiser's object.
class FloatingMessageInitModule final : public InitModule {
public:
    FloatingMessageInitModule() { moduleName = "Floating Message"; }
    Engine::TemplateRef canvas;  // the message window

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<FloatingMessageInitModule>& t);
};

}  // namespace Orvane
