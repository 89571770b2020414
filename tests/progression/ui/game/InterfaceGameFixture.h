#pragma once
// The real main scene driven as a player drives it: pointer presses, drags and releases at screen
// points, routed through the scene's own event system.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Engine {
class GameObject;
}

namespace Orvane::Kelporia::Testing {

class InterfaceGameTest : public Engine::Testing::SceneTest {
protected:
    static constexpr double kDt = 0.02;

    InterfaceGameTest();
    ~InterfaceGameTest() override;

    // Copies a kept save ("first-pier", "two-piers") into the data folder before the game starts.
    void UseFixtureSave(const std::string& name);
    // Loads Game.json, which loads Level_1, and steps until the level is loaded.
    void StartGame();
    // Starts as the game starts: the first scene runs the start-up modules (preferences, audio,
    // adverts, the floating message) and its loading screen loads Game, which loads Level_1.
    void StartFromFirstScene();
    // Quits (the save is written as on focus loss) and starts the game again in a new world.
    void Restart();

    // The screen point (pixels from the bottom-left) of the middle of an interface element.
    Engine::Vector2 CentreOf(Engine::GameObject& element);
    // The object that a press at the point reaches first, or null.
    Engine::GameObject* TopmostAt(const Engine::Vector2& point);
    // True when a press at the element's middle reaches the element itself or one of its children.
    bool IsReachable(Engine::GameObject& element);

    // A finger goes down at the point and comes up there a frame later.
    void Tap(const Engine::Vector2& point);
    // Taps the element's middle; fails the test when something else lies over it.
    void TapObject(Engine::GameObject& element);
    // A finger goes down at `from`, moves to `to` over `frames` frames, and is released there.
    void Drag(const Engine::Vector2& from, const Engine::Vector2& to, int frames);

    // The named descendant of an object (a path of names below it), or null.
    static Engine::GameObject* Child(Engine::GameObject& root, std::string_view path);

    // Forgets what a new process would not know: the game's statics and the preferences read so far.
    void ResetProcessState();
    // Destroys the world and forgets the game's statics.
    void EndWorld();

    std::string LogText() const;
    std::string Errors() const;

    Engine::Testing::TempFolder temp;
};

}  // namespace Orvane::Kelporia::Testing
