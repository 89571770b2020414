/*
 * Instantiates the listed templates in order, each as a child of the initialiser's transform, so
 * the objects stay with it when scenes change.
 */
#include "framework/init/TemplateInitModule.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/Initialiser.h"

namespace Orvane {

void TemplateInitModule::Reflect(Engine::TypeBuilder<TemplateInitModule>& t) {
    t.Base<InitModule>().Field("templates", &TemplateInitModule::templates);
}

void TemplateInitModule::CreateComponent(Initialiser& initialiser) {
    for (const Engine::TemplateRef& templ : templates) {
        if (templ.empty()) {
            // One empty slot costs only itself; the loop goes on with the remaining templates.
            Engine::Debug::LogError("[Initialiser]: Custom template can't be null!");
            continue;
        }
        Engine::Instantiate(templ, &initialiser.transform());
    }
}

}  // namespace Orvane
