#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {

// A gangway that slides out from behind its place and unfolds, or folds back and slides away.
class BridgeBehavior final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "BridgeBehavior"; }

    static constexpr float CLOSED_OFFSET = 1.5f;   // metres back from the open place
    static constexpr float MOVE_DURATION = 0.5f;   // seconds

    std::vector<Engine::Handle<Engine::Collider>> navMeshColliders;  // kept in the scene; not read

    // Where it stands in the scene when created is its open place.
    void Awake() override;
    void Show(bool immediately);
    void Hide(bool immediately);
    void EnableColliders() {}
    void DisableColliders() {}

    const Engine::Vector3& OpenPosition() const { return openPosition; }
    const Engine::Vector3& ClosedPosition() const { return closedPosition; }

    static void Reflect(Engine::TypeBuilder<BridgeBehavior>& t);

private:
    void KillTweens();

    Engine::Vector3 openPosition{0.0f};
    Engine::Vector3 closedPosition{0.0f};
    std::shared_ptr<TweenCase> moveTweenCase;
    std::shared_ptr<TweenCase> scaleTweenCase;
};

}  // namespace Orvane::Kelporia
