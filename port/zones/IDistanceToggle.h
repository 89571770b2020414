#pragma once
#include "engine/core/Math.h"

namespace Orvane::Kelporia {

// An object that the distance toggle tells when the player comes within, or goes beyond, its
// showing distance.
class IDistanceToggle {
public:
    // Whether it takes part in the distance test now.
    virtual bool IsShowing() const = 0;
    // Whether it is shown as near now.
    virtual bool IsVisible() const = 0;
    virtual float ShowingDistance() const = 0;  // metres, horizontal
    virtual Engine::Vector3 DistancePointPosition() const = 0;
    virtual void PlayerEnteredZone() = 0;
    virtual void PlayerLeavedZone() = 0;

protected:
    ~IDistanceToggle() = default;
};

}  // namespace Orvane::Kelporia
