/*
 * Advances the registered players in the world's animation phase and tolerates players coming and
 * going meanwhile. Unregister leaves a null in the list, and Compact closes such gaps once no walk
 * is running. A player's slot_ is its index in players_ and must follow it when it moves.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Fault.h"
#include "engine/core/World.h"

namespace Engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    phaseId_ = world_.AddPhaseHandler(FramePhase::Animation, [this] { Advance(); });
}

AnimationSystem::~AnimationSystem() {
    // Players can outlive the system; a null system_ stops them from unregistering with it later.
    for (AnimationPlayer* p : players_)
        if (p) {
            p->system_ = nullptr;
            p->slot_ = -1;
        }
    world_.RemovePhaseHandler(phaseId_);
}

void AnimationSystem::Register(AnimationPlayer& player) {
    if (player.system_) return;
    player.system_ = this;
    player.slot_ = static_cast<int>(players_.size());
    players_.push_back(&player);
}

void AnimationSystem::Unregister(AnimationPlayer& player) {
    if (player.system_ != this) return;
    // Erasing here would shift players under a running Advance and make their slots wrong.
    players_[static_cast<std::size_t>(player.slot_)] = nullptr;
    player.system_ = nullptr;
    player.slot_ = -1;
    dirty_ = true;
    if (walking_ == 0) Compact();
}

void AnimationSystem::Advance() {
    const TimeState& time = world_.time();
    ++walking_;
    // Players added during the walk lie beyond n. Indexing also survives the reallocation
    // push_back may cause, which iterators would not.
    const std::size_t n = players_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (AnimationPlayer* p = players_[i]) Fault::Guard("animation", p, [&] { p->AdvanceFrame(time); });
    if (--walking_ == 0) Compact();
}

std::size_t AnimationSystem::playerCount() const {
    return static_cast<std::size_t>(std::count_if(players_.begin(), players_.end(), [](auto* p) { return p; }));
}

void AnimationSystem::Compact() {
    if (!dirty_) return;
    std::size_t w = 0;
    // Keeps the order: [A, null, C] becomes [A, C] and C's slot goes from 2 to 1. Writing in place
    // works because w never passes the read position.
    for (AnimationPlayer* p : players_)
        if (p) {
            p->slot_ = static_cast<int>(w);
            players_[w++] = p;
        }
    players_.resize(w);
    dirty_ = false;
}

}  // namespace Engine
