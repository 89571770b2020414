#pragma once
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/tween/TweenCase.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/storage/StorageBehavior.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

// The packed box a market customer carries away: an item that closes with an animation.
class BoxResourceBehavior : public ResourceBehavior {
public:
    const char* TypeName() const override { return "BoxResourceBehavior"; }

    static constexpr float SHRINK_SCALE = 0.6f;
    static constexpr float SHRINK_TIME = 0.3f;  // seconds

    Engine::Event<> OnBoxClosed;
    Engine::Handle<StorageBehavior> storage;  // optional goods shown inside
    Engine::Handle<Engine::Animator> animator;
    std::shared_ptr<TweenCase> shrinkCase;

    // Plays the closing; without an animator the box is closed at once.
    void CloseBox();
    // The closing has ended.
    void OnClosed();
    void Shrink();
    // Empties it and gives it back to its pool.
    void Clear();

    static void Reflect(Engine::TypeBuilder<BoxResourceBehavior>& t);
};

}  // namespace Orvane::Kelporia
