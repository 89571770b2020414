#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Orvane::Kelporia {

// Bills paid from a position fly along a curved arc into their slot, turning upright on the way.
class MoneyStackFlightBehavior final : public Engine::Behaviour {
public:
    static constexpr float FLY_SPEED = 10;  // metres per second along the chord

    struct FlightCase {
        Engine::Handle<Engine::Transform> item;
        Engine::Vector3 startPosition{0.0f}, endPosition{0.0f};  // the stack's frame
        Engine::Vector3 key1{0.0f}, key2{0.0f};                  // the stack's frame
        Engine::Vector3 startEulerAngles{0.0f};                  // degrees
        float duration = 0, time = 0;                            // seconds
    };

    const char* TypeName() const override { return "MoneyStackFlightBehavior"; }

    void Fly(Engine::Transform& item, const Engine::Vector3& start, const Engine::Vector3& end);
    // Ends the flights of a bill without landing it (a picked stack takes it back).
    void Cancel(const Engine::Transform& item);
    void Update() override;

    const std::vector<FlightCase>& Cases() const { return cases; }

private:
    std::vector<FlightCase> cases;
};

}  // namespace Orvane::Kelporia
