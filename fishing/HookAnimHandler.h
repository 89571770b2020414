/*
 * Carries a clip event from an animated model to a HookCamera: the name is matched first, then
 * OnHooked resolves the handle.
 */
#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "fishing/HookCamera.h"

namespace Orvane::Kelporia::Fishing {

// On an animated model: its "OnHooked" clip event stops the camera's following.
class HookAnimHandler final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    const char* TypeName() const override { return "HookAnimHandler"; }

    // Set through Reflect; if it points to no camera, the event does nothing.
    Engine::Handle<HookCamera> camera;

    void OnHooked() {
        if (HookCamera* c = camera.get()) c->StopFollowing();
    }
    void OnAnimationEvent(const std::string& name) override {
        // The match is exact, so the clip's other events pass by.
        if (name == "OnHooked") OnHooked();
    }

    static void Reflect(Engine::TypeBuilder<HookAnimHandler>& t) { t.Field("camera", &HookAnimHandler::camera); }
};

}  // namespace Orvane::Kelporia::Fishing
