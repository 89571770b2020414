#pragma once
#include "port/level/GameplayLayerBehavior.h"
#include "progression/experience/LockedByXPItem.h"

namespace Orvane::Kelporia {

// A dock of the seaport. This base keeps what the seaport needs: its dock lock, the point
// for the lock badge and whether it is open; the pier kinds fill in the rest.
class PierBehavior : public GameplayLayerBehavior {
public:
    const char* TypeName() const override { return "PierBehavior"; }

    Engine::Handle<Engine::Transform> lockedIndicatorPoint;
    LockedByXPItem dockLockedByXpType = LockedByXPItem::None;

    bool IsOpened() const { return isOpened; }

    // Takes the pier data; the pier starts open exactly when its dock lock is unlocked.
    virtual void Init(const PierData* data, bool isUnlocked);
    // Opens the pier while playing.
    virtual void SimpleOpen();
    virtual void EnableNavMeshComponents() {}
    virtual void ActivateTutorial() {}
    virtual void ApplyWorkersSpeedBoost(float /*boostValue*/) {}
    virtual void Clear() {}

    static void Reflect(Engine::TypeBuilder<PierBehavior>& t);

protected:
    bool isOpened = false;
};

}  // namespace Orvane::Kelporia
