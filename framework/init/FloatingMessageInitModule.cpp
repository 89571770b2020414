/*
 * Builds the message window when the initialiser runs its creation steps. The template is
 * instantiated under the initialiser's transform, so the window lives on with that object across
 * scene loads. The FloatingMessage found inside then becomes the shared instance through Init. An
 * empty template, a failed instantiation or a missing component ends the step early, and no
 * instance is set.
 */
#include "framework/init/FloatingMessageInitModule.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/init/FloatingMessage.h"
#include "framework/init/Initialiser.h"

namespace Orvane {

void FloatingMessageInitModule::Reflect(Engine::TypeBuilder<FloatingMessageInitModule>& t) {
    t.Base<InitModule>().Field("canvas", &FloatingMessageInitModule::canvas);
}

void FloatingMessageInitModule::CreateComponent(Initialiser& initialiser) {
    if (canvas.empty()) {
        Engine::Debug::LogError("[Floating Message]: The message window template can't be null!");
        return;
    }
    Engine::GameObject* window = Engine::Instantiate(canvas, &initialiser.transform());
    if (!window) return;  // the missing template is reported as a data error
    window->transform().SetLocalScale({1, 1, 1});
    window->transform().SetLocalPosition({0, 0, 0});
    window->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    FloatingMessage* message = window->GetComponentInChildren<FloatingMessage>(true);
    if (!message) {
        Engine::Debug::LogError("[Floating Message]: The template " + canvas.name() + " has no FloatingMessage!");
        return;
    }
    // Reached only with a component in hand, so Init never runs on a half-found window.
    message->Init();
}

}  // namespace Orvane
