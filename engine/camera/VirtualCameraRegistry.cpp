/*
 * Keeps the live cameras of a world in a list and picks the one to show by scanning it. Each entry
 * carries a number from one rising counter, which settles ties between equal priorities.
 */
#include "engine/camera/VirtualCameraRegistry.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace Engine {

VirtualCameraRegistry::VirtualCameraRegistry(World&) {}

VirtualCamera* VirtualCameraRegistry::Best() const {
    const Entry* best = nullptr;
    for (const Entry& e : entries_) {
        // With priorities 10, 20 and 20 and sequences 5, 2 and 3, the third entry wins: priority
        // comes first, then the later sequence.
        if (!best || e.camera->priority() > best->camera->priority() ||
            (e.camera->priority() == best->camera->priority() && e.sequence > best->sequence))
            best = &e;
    }
    return best ? best->camera : nullptr;
}

std::vector<VirtualCamera*> VirtualCameraRegistry::cameras() const {
    std::vector<VirtualCamera*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.camera);
    return out;
}

bool VirtualCameraRegistry::Contains(const VirtualCamera& camera) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.camera == &camera; });
}

void VirtualCameraRegistry::Add(VirtualCamera& camera) {
    // A camera is listed once at most; adding it again only renews its sequence.
    if (Contains(camera)) return Touch(camera);
    entries_.push_back({&camera, next_++});
}

void VirtualCameraRegistry::Remove(VirtualCamera& camera) {
    // Erasing keeps the order of the remaining entries, which cameras() relies on.
    std::erase_if(entries_, [&](const Entry& e) { return e.camera == &camera; });
}

void VirtualCameraRegistry::Touch(VirtualCamera& camera) {
    for (Entry& e : entries_)
        if (e.camera == &camera) e.sequence = next_++;
}

}  // namespace Engine
