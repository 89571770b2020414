#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SimpleCallback.h"
#include "progression/experience/IXPLockable.h"

namespace Orvane::Kelporia {

// The lock badge over an object behind an experience lock: shows the level it needs and
// dissolves when the level is reached. Every initialised badge is registered once, so several
// objects behind one lock (two tables) each keep theirs; a destroyed badge leaves the list.
class LockedByXPIndicator : public Engine::Behaviour {
public:
    static constexpr float UNLOCK_DELAY = 0.3f;     // seconds before the badge dissolves
    static constexpr float UNLOCK_DURATION = 0.6f;  // seconds of the dissolve
    static constexpr float SHOW_DURATION = 0.4f;    // seconds of the appearance
    static constexpr float SHOW_START_SCALE = 1.8f;
    static constexpr float UNLOCK_END_SCALE = 1.4f;

    const char* TypeName() const override { return "LockedByXPIndicator"; }

    Engine::Handle<Engine::Text> levelNumberText;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::CanvasGroup> contentCanvasGroup;
    float focusTime = 1.5f;  // seconds the camera stays on the badge

    float FocusTime() const { return focusTime; }
    LockedByXPItem ItemType() const { return itemType; }

    // Binds the object and its lock, shows the required level and registers the badge (once,
    // whatever item it had before).
    void Init(IXPLockable* lockedObject, LockedByXPItem item);
    // Activates the badge with its appearance.
    void Show();
    // Flies the camera to the badge; `callback` runs once it is there.
    void FocusCamera(SimpleCallback callback);
    // Leaves the list at once, dissolves after a short delay and then tells the object.
    void UnlockObject();
    // Unlocks every registered badge of the item; false when there was none.
    static bool UnlockObjects(LockedByXPItem item);
    // Logs the item of every registered badge.
    void TestButton();

    // The first registered badge of the item whose object stays (not one being destroyed at
    // the end of this frame), or null.
    static LockedByXPIndicator* GetIndicator(LockedByXPItem type);
    // Every such badge of the item, in the order they were registered.
    static std::vector<LockedByXPIndicator*> GetIndicators(LockedByXPItem type);
    static std::vector<LockedByXPIndicator*> ActiveIndicators();

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<LockedByXPIndicator>& t);

private:
    void Dissolve();
    // Its object, or an object above it, is to be destroyed at the end of the frame.
    bool IsGoing() const;
    static void Prune();

    IXPLockable* lockedXPObject = nullptr;
    Engine::Handle<Engine::Component> lockedXPComponent;  // the object's life when it is a component
    bool lockedIsComponent = false;
    LockedByXPItem itemType = LockedByXPItem::None;

    static inline std::vector<Engine::Handle<LockedByXPIndicator>> activeIndicators;
};

}  // namespace Orvane::Kelporia
