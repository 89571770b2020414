#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {

// A pooled marker hovering over a world point.
class TutorialArrowCase : public std::enable_shared_from_this<TutorialArrowCase> {
public:
    static constexpr float SCALE_DURATION = 0.3f;  // seconds

    explicit TutorialArrowCase(Engine::GameObject* arrow) : arrowObject(arrow) {}

    Engine::GameObject* ArrowObject() const { return arrowObject.get(); }
    bool IsDisabled() const { return isDisabled; }
    Engine::Vector3 Position() const;
    void SetPosition(const Engine::Vector3& position);

    // Grows in from nothing.
    void Show();
    // Shrinks away, then puts the arrow back and calls `onHidded`.
    void Hide(std::function<void()> onHidded = {});
    // Puts the arrow back into its pool.
    void Disable();

private:
    void KillScale();

    Engine::Handle<Engine::GameObject> arrowObject;
    bool isDisabled = false;
    std::shared_ptr<TweenCase> scaleTweenCase;
};

}  // namespace Orvane::Kelporia
