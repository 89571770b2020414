/*
 * Turns a test's JSON into checked scene data and, for a load, into objects in its world. Loading
 * and the error query share one preparing step, so both judge a scene by the same rules; only
 * loading goes on to build. Templates and data assets are added to the same per-world asset
 * database that prepares the scenes.
 */
#include "tests/support/SceneFixture.h"

#include <fstream>
#include <sstream>

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace Engine::Testing {
namespace {

bool IsText(std::string_view s) {
    // Leading white space is skipped, so "\n  {" gives p = 3 and counts as JSON. Blank text counts
    // as a path and ends in the cannot-be-opened error.
    auto p = s.find_first_not_of(" \t\r\n");
    return p != std::string_view::npos && s[p] == '{';
}

std::shared_ptr<const HierarchyData> Prepare(World& world, std::string_view jsonTextOrPath, DataError& err) {
    AssetDatabase& db = AssetDatabase::Of(world);
    std::string text, label = "fixture scene";
    if (IsText(jsonTextOrPath)) {
        text = std::string(jsonTextOrPath);
    } else {
        label = std::string(jsonTextOrPath);
        std::ifstream in(label, std::ios::binary);
        if (!in) {
            err = DataError::Make(label, "", "", "", "the file cannot be opened");
            return nullptr;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    return db.PrepareText(text, HierarchyData::Kind::Scene, "Fixture", label, &err);
}

}  // namespace

Scene* LoadFixtureScene(World& world, std::string_view jsonTextOrPath) {
    DataError err;
    auto data = Prepare(world, jsonTextOrPath, err);
    if (!data) {
        // ADD_FAILURE marks the test failed without ending it, so callers still have to check for
        // null.
        ADD_FAILURE() << "fixture scene does not load: " << err.message;
        return nullptr;
    }
    Scene* s = world.scenes().LoadNow(*data, LoadSceneMode::Additive);
    if (!s) ADD_FAILURE() << "fixture scene could not be built";
    return s;
}

std::optional<DataError> FixtureSceneError(World& world, std::string_view jsonText) {
    DataError err;
    // Prepared data is dropped here and nothing is built, so a failure in the build stage does not
    // show up.
    if (Prepare(world, jsonText, err)) return std::nullopt;
    return err;
}

void AddFixtureTemplate(World& world, std::string name, std::string json) {
    AssetDatabase::Of(world).AddSource(AssetKind::Template, std::move(name), std::move(json));
}

void AddFixtureDataAsset(World& world, std::string name, std::string json) {
    AssetDatabase::Of(world).AddSource(AssetKind::Data, std::move(name), std::move(json));
}

SceneTest::SceneTest() { RegisterEngineComponents(ComponentRegistry::Instance()); }

}  // namespace Engine::Testing
