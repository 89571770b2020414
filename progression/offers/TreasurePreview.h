#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// The chest that opens inside the treasure window, filmed by a camera of its own.
class TreasurePreview final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "TreasurePreview"; }

    static constexpr int ANIMATION_OPEN_TRIGGER_HASH() { return Engine::Animator::StringToHash("Open UI"); }

    Engine::Handle<Engine::GameObject> previewChest;
    Engine::Handle<Engine::Animator> chestAnimator;
    Engine::Handle<Engine::Camera> cameraRef;
    Engine::Handle<Engine::GameObject> previewModel;  // brought to size by its "Open UI" clip

    static TreasurePreview* Instance() { return instance.get(); }
    // Shows the preview chest opening; false when there is no preview that could report it open.
    static bool OpenChest();
    static void HideChest();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<TreasurePreview>& t);

private:
    void Put(bool shown);

    static inline Engine::Handle<TreasurePreview> instance;
};

}  // namespace Orvane::Kelporia
