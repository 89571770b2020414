/*
 * Samples the player's position once a frame until two samples in a row nearly match.
 */
#include "progression/offers/PlayerStandWatch.h"

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"

namespace Orvane::Kelporia {

Engine::Routine WaitForPlayerToStandStill() {
    Engine::Vector3 last = PlayerBehavior::Position();
    // Without this wait the first sample would be compared with itself.
    co_await Engine::WaitForNextFrame();
    for (;;) {
        const Engine::Vector3 now = PlayerBehavior::Position();
        const Engine::Vector3 moved = now - last;
        // A limit of 1e-10 m² is a step of 0.00001 m.
        if (glm::dot(moved, moved) < PLAYER_STAND_STILL_SQR_DISTANCE) co_return;
        last = now;
        co_await Engine::WaitForNextFrame();
    }
}

}  // namespace Orvane::Kelporia
