#pragma once
#include <vector>

#include "engine/scene/TemplateRef.h"
#include "framework/init/InitModule.h"

namespace Orvane {

// Adds objects made from templates under the initialiser's object.
class TemplateInitModule final : public InitModule {
public:
    TemplateInitModule() { moduleName = "Template Module"; }
    std::vector<Engine::TemplateRef> templates;

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<TemplateInitModule>& t);
};

}  // namespace Orvane
