#pragma once
#include <cstddef>
#include <vector>

namespace Engine {

class World;
class AnimationPlayer;

// Per-world service that advances every enabled animator and clip player in the frame's
// animation step, in the order they were enabled. Created on first use.
class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Register(AnimationPlayer& player);
    void Unregister(AnimationPlayer& player);
    // Step 7: advances every registered player. Players enabled meanwhile start next frame.
    void Advance();

    std::size_t playerCount() const;

private:
    void Compact();

    World& world_;
    int phaseId_ = 0;
    std::vector<AnimationPlayer*> players_;
    bool dirty_ = false;
    int walking_ = 0;
};

}  // namespace Engine
