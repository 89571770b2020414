#pragma once
#include <filesystem>
#include <memory>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/game/LevelGameTest.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Kelporia::Fishing {
class FishBehavior;
class FishingController;
}  // namespace Orvane::Kelporia::Fishing

namespace Orvane::Kelporia::Fishing::Testing {

// The real game from its main scene on a data folder of its own (it may start from the kept
// "two-piers" save, both piers open at level 2, or "fishing", the fishing place open and its
// tutorial done), played with the floating joystick as a player does: a finger held on the
// screen and moved each frame.
class FishingGameTest : public Kelporia::Testing::LevelGameTest {
protected:
    static constexpr float kStickRadius = 100.0f;  // pixels of a full push at the reference resolution

    FishingGameTest();
    ~FishingGameTest() override;

    // Loads the main scene (tutorials skipped or not) and steps until its level is loaded.
    bool StartGame(bool skipTutorials = true);
    // Writes the save, ends this game and starts it again on the same data folder.
    bool Restart(bool skipTutorials = true);

    FishingController* Fishing() const;

    // One frame with the stick pushed so that the player runs along `direction` (ground
    // plane, length up to 1), or released.
    void Push(const Engine::Vector3& direction);
    void Release();
    // Runs the player to the point with the stick and lets go, or as soon as `arrived` holds;
    // false when he never gets there.
    bool WalkTo(const Engine::Vector3& point, double maxSeconds = 20.0, const std::function<bool()>& arrived = {});
    // One frame of steering the float towards `target` with the stick.
    void SteerFloatTowards(const Engine::Vector3& target);
    // Steers the float onto the nearest swimming fish that `wanted` accepts (released when
    // none swims) until a fish is hooked; the hooked fish, or null after `maxSeconds`.
    template <class Pred>
    FishBehavior* FishFor(Pred wanted, double maxSeconds);
    // A finger taps the middle of an interface element; fails the test when something else
    // lies over it there.
    void TapObject(Engine::GameObject& element);

private:
    FishBehavior* NearestFish(const std::function<bool(const FishBehavior&)>& wanted) const;
    FishBehavior* FishForImpl(const std::function<bool(const FishBehavior&)>& wanted, double maxSeconds);

    std::unique_ptr<Engine::ScriptedInput> finger;
    bool pressed = false;
};

template <class Pred>
FishBehavior* FishingGameTest::FishFor(Pred wanted, double maxSeconds) {
    return FishForImpl(std::function<bool(const FishBehavior&)>(wanted), maxSeconds);
}

}  // namespace Orvane::Kelporia::Fishing::Testing
