#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPage.h"

namespace Orvane::Kelporia {

// The in-game interface: the page shown whenever no window is open. Flying texts and flying
// money live under its FlyingTextParent and fly toward its FlyingTarget (the money counter).
class UIGame final : public UIPage {
public:
    const char* TypeName() const override { return "UIGame"; }
    static void Reflect(Engine::TypeBuilder<UIGame>& t);

    void Awake() override;
    void OnDestroy() override;

    void Init() override {}
    void Show() override {}
    void Hide() override { DisableCanvas(); }

    // Called by the level load.
    void OnLevelLoaded() {}
    // The bills' own interface flight is started by the money explosion instead.
    void FlyMoney(const Engine::Vector3& /*position*/) {}

    // Both measure anchored positions from the parent's top-left corner.
    static Engine::RectTransform* FlyingTextParent() { return flyingTextParentStatic.get(); }
    static Engine::RectTransform* FlyingTarget() { return flyingTargetStatic.get(); }

    // While set the seagull offer's clock does not fire (a camera focus, a level-up, fishing).
    static inline bool IsSeagulPaused = false;

    Engine::Handle<Engine::RectTransform> flyingTextParent;
    Engine::Handle<Engine::RectTransform> flyingTarget;

private:
    static inline Engine::Handle<Engine::RectTransform> flyingTextParentStatic;
    static inline Engine::Handle<Engine::RectTransform> flyingTargetStatic;
};

}  // namespace Orvane::Kelporia
