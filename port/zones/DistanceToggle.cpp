/*
 * Measures the horizontal distance from the player to registered objects and calls them when they
 * cross their showing distance. Initialise starts a routine that keeps calling Scan; Disable only
 * makes the scans idle. The state is static and the list holds plain pointers, so an object must
 * be removed before it is destroyed.
 */
#include "port/zones/DistanceToggle.h"

#include <algorithm>

#include "framework/tween/Tween.h"

namespace Orvane::Kelporia {

void DistanceToggle::Initialise(Engine::Transform* player) {
    playerTransform = player;
    isActive = true;
    if (scan.expired()) scan = Tween::InvokeCoroutine(ScanRoutine());
}

void DistanceToggle::AddObject(IDistanceToggle* toggle) {
    if (!toggle) return;
    // Duplicates are kept: an object added twice needs two removals.
    distanceToggles.push_back(toggle);
    ++distanceTogglesCount;
}

void DistanceToggle::RemoveObject(IDistanceToggle* toggle) {
    auto it = std::find(distanceToggles.begin(), distanceToggles.end(), toggle);
    if (it == distanceToggles.end()) return;
    distanceToggles.erase(it);
    --distanceTogglesCount;
}

float DistanceToggle::HorizontalDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    Engine::Vector3 d = a - b;
    // Dropping the height makes an offset of (3, 5, 4) count as a distance of 5.
    d.y = 0.0f;
    return glm::length(d);
}

bool DistanceToggle::IsInRange(const IDistanceToggle& toggle) {
    const Engine::Transform* player = playerTransform.get();
    if (!player) return false;
    return HorizontalDistance(player->position(), toggle.DistancePointPosition()) <= toggle.ShowingDistance();
}

void DistanceToggle::Scan() {
    const Engine::Transform* player = playerTransform.get();
    if (!isActive || !player) return;
    const Engine::Vector3 from = player->position();
    // A toggle may unregister itself from its own callback: walk by index over what is left.
    for (int i = 0; i < distanceTogglesCount && i < static_cast<int>(distanceToggles.size()); ++i) {
        IDistanceToggle* toggle = distanceToggles[static_cast<std::size_t>(i)];
        if (!toggle->IsShowing()) continue;
        const float d = HorizontalDistance(from, toggle->DistancePointPosition());
        // At exactly the showing distance an object enters; it leaves only beyond it. IsVisible is
        // the sole memory of the last call, so an object must change it in its callbacks, or the
        // same call repeats on the next scan.
        if (!toggle->IsVisible() && d <= toggle->ShowingDistance())
            toggle->PlayerEnteredZone();
        else if (toggle->IsVisible() && d > toggle->ShowingDistance())
            toggle->PlayerLeavedZone();
    }
}

Engine::Routine DistanceToggle::ScanRoutine() {
    for (;;) {
        Scan();
        co_await Engine::WaitForFrames(4);
    }
}

void DistanceToggle::Reset() {
    distanceToggles.clear();
    distanceTogglesCount = 0;
    isActive = false;
    playerTransform = nullptr;
    scan.reset();
}

}  // namespace Orvane::Kelporia
