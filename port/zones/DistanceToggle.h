#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "port/zones/IDistanceToggle.h"

namespace Orvane::Kelporia {

// Tells registered objects, every fifth frame, when the player comes within or leaves their
// horizontal showing distance. Objects register while they are enabled.
class DistanceToggle {
public:
    // Follows that player and starts the scan on the tween host (once; a later call only
    // changes the player).
    static void Initialise(Engine::Transform* player);

    static void AddObject(IDistanceToggle* toggle);
    // Removes the first occurrence; an object that is not listed changes nothing.
    static void RemoveObject(IDistanceToggle* toggle);
    // The player is within the object's showing distance, heights ignored.
    static bool IsInRange(const IDistanceToggle& toggle);

    static void Enable() { isActive = true; }
    static void Disable() { isActive = false; }
    static bool IsActive() { return isActive; }
    static int Count() { return distanceTogglesCount; }

    // One scan over the list (the routine runs it every fifth frame).
    static void Scan();
    // Forgets the list, the player and the scan, as a new process would start.
    static void Reset();

private:
    static Engine::Routine ScanRoutine();
    static float HorizontalDistance(const Engine::Vector3& a, const Engine::Vector3& b);

    static inline std::vector<IDistanceToggle*> distanceToggles;
    static inline int distanceTogglesCount = 0;
    static inline bool isActive = false;
    static inline Engine::Handle<Engine::Transform> playerTransform;
    static inline Engine::RoutineHandle scan;
};

}  // namespace Orvane::Kelporia
