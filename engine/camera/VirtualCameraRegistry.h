#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

class World;
class VirtualCamera;

// A world's live virtual cameras (World::service<VirtualCameraRegistry>()): those enabled on
// active objects, each with the moment it last became live or had its priority changed.
class VirtualCameraRegistry {
public:
    explicit VirtualCameraRegistry(World& world);
    VirtualCameraRegistry(const VirtualCameraRegistry&) = delete;
    VirtualCameraRegistry& operator=(const VirtualCameraRegistry&) = delete;

    // The camera to show: the highest priority; among equals the one that became live or was
    // re-prioritised last. Null when none is live.
    VirtualCamera* Best() const;
    // In the order they became live.
    std::vector<VirtualCamera*> cameras() const;
    bool Contains(const VirtualCamera& camera) const;

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    // The camera counts as the newest among cameras of its priority.
    void Touch(VirtualCamera& camera);

private:
    struct Entry {
        VirtualCamera* camera;
        std::uint64_t sequence;
    };
    std::vector<Entry> entries_;
    std::uint64_t next_ = 1;
};

}  // namespace Engine
