#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/DataError.h"
#include "tests/support/WorldFixture.h"

namespace Engine {
struct Scene;
}

namespace Engine::Testing {

// Loads a scene at once (additively), from JSON text (starting with '{') or from a file path,
// and runs its creation and enable hooks. A faulty scene fails the current test with the
// data error and gives null.
Scene* LoadFixtureScene(World& world, std::string_view jsonTextOrPath);
// The error that loading the scene text gives, or nothing when it loads.
std::optional<DataError> FixtureSceneError(World& world, std::string_view jsonText);
// A template (or data asset) given as text, for the scenes of the test.
void AddFixtureTemplate(World& world, std::string name, std::string json);
void AddFixtureDataAsset(World& world, std::string name, std::string json);

// A world with the engine's components registered, and the fixture loader at hand.
class SceneTest : public WorldTest {
protected:
    SceneTest();
    Scene* Load(std::string_view jsonTextOrPath) { return LoadFixtureScene(*world, jsonTextOrPath); }
    GameObject* Find(std::string_view name) { return world->Find(name, true); }
};

}  // namespace Engine::Testing
