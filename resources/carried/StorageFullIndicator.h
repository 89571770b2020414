#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenCase.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane::Kelporia {

class StorageBehavior;

// The fading "full" label over a storage, kept inside its owner. Owners show it when their
// storage becomes full and hide it when it has room again.
struct StorageFullIndicator {
    Engine::Handle<Engine::Canvas> indicatorCanvas;
    Engine::Handle<Engine::Text> text;
    std::shared_ptr<TweenCase> fadeCase;  // the running fade

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }
    // Canvas on, the text fades in from transparent in 0.2 s.
    void Show();
    // The text fades out in 0.2 s, then the canvas goes off.
    void Hide();
    // Shown while `storage` is full, hidden once it has room; nothing without a storage.
    void Follow(const StorageBehavior* storage);

    static void Reflect(Engine::TypeBuilder<StorageFullIndicator>& t);

private:
    void KillFade();

    bool isActive_ = false;
};

}  // namespace Orvane::Kelporia
