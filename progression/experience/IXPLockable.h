#pragma once
#include "progression/experience/LockedByXPItem.h"

namespace Orvane::Kelporia {

// An object behind an experience lock.
class IXPLockable {
public:
    virtual ~IXPLockable() = default;
    virtual void OnObjectUnlocked(LockedByXPItem item) = 0;
};

}  // namespace Orvane::Kelporia
