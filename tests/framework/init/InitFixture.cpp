/*
 * Prepares a clean start-up for every test built on InitTest. The constructor registers the
 * component types, and Restart sets up a new world and resets the static state; the other helpers
 * write JSON for module lists and for a first scene, whose loading sets off the start-up. What the
 * recording modules do ends up in one trace that the tests compare.
 */
#include "tests/framework/init/InitFixture.h"

#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "framework/init/FrameworkInitComponents.h"
#include "framework/init/GameLoadingController.h"
#include "framework/init/Initialiser.h"
#include "framework/tween/Tween.h"

namespace Orvane::Testing {

std::vector<std::string>& Trace() {
    // One list for the whole process, shared by all worlds and tests, which is why Restart clears
    // it.
    static std::vector<std::string> trace;
    return trace;
}

void RecordingModule::CreateComponent(Initialiser&) { Trace().push_back("create " + tag); }

void RecordingModule::StartInit(Initialiser&) { Trace().push_back("start " + tag); }

InitTest::InitTest() {
    // The registry is not tied to a world, so Restart can replace the world without registering
    // the types again.
    auto& r = Engine::ComponentRegistry::Instance();
    Engine::RegisterUiComponents(r);
    RegisterInitComponents(r);
    r.Register<RecordingModule>("RecordingModule")
        .Register<CountingAsset>("CountingAsset")
        .Register<PlainAsset>("PlainAsset");
    Restart();
}

void InitTest::Restart() {
    // The old world goes first: assigning directly would build the new one while the old one still
    // lived. The statics are reset after that, so nothing from the old world's teardown is carried
    // over.
    world.reset();
    world = std::make_unique<Engine::World>();
    Trace().clear();
    firstAdsRequests = 0;
    Initialiser::ResetStatics();
    Initialiser::SetFirstAdsLoader([this] { ++firstAdsRequests; });
    // Takes no world as an argument, so the new world has to exist by now.
    Tween::CreateHost();
    // Scene sources belong to the asset database of one world and have to be added again for each.
    Engine::AssetDatabase::Of(*world).AddSource(Engine::AssetKind::Scene, "Game",
                                                R"({"objects": [{"name": "Game Root"}]})");
}

// The start-up state is static and would otherwise reach the next test. The world, held by the
// base class, still exists at this point.
InitTest::~InitTest() { Initialiser::ResetStatics(); }

void InitTest::AddModuleList(const std::string& name, const std::vector<std::string>& tags) {
    std::string list;
    for (const std::string& tag : tags) {
        // The list name is part of the asset name: list "Modules" with tag "A" gives "Modules A",
        // so two lists can use the same tag. Names and tags go into the JSON unescaped and must
        // hold no quotes or backslashes.
        const std::string asset = name + " " + tag;
        Engine::Testing::AddFixtureDataAsset(*world, asset,
                                             R"({"type": "RecordingModule", "fields": {"tag": ")" + tag + R"("}})");
        // Tags A and B build `"Modules A", "Modules B"`; no tags leave an empty array, which is a
        // valid list.
        list += (list.empty() ? "\"" : ", \"") + asset + "\"";
    }
    Engine::Testing::AddFixtureDataAsset(
        *world, name, R"({"type": "ProjectInitSettings", "fields": {"initModules": [)" + list + "]}}");
}

void InitTest::LoadFirstScene(const std::string& settings, bool withLoadingScreen) {
    // The "objects" array stays open here so that the loading screen can be appended; the last
    // piece closes it. "systemCanvas" refers to the child by its id "system".
    std::string scene = R"({"objects": [
      {"name": "Initialiser", "components": [{"type": "Initialiser", "fields": {"initSettings": ")" +
                        settings + R"(", "systemCanvas": "system"}}],
       "children": [{"id": "system", "name": "System Canvas", "components": [{"type": "Canvas"}]}]})";
    if (withLoadingScreen)
        scene += R"(,
      {"name": "Loading Screen", "components": [
         {"type": "Canvas"},
         {"type": "GameLoadingController", "fields": {"loadingText": "text", "backgroundImage": "background"}}],
       "children": [
         {"id": "background", "name": "Background", "components": [{"type": "Image", "fields": {"color": "#102030"}}]},
         {"id": "text", "name": "Loading Text", "components": [{"type": "Text", "fields": {"text": "Loading..."}}]}]})";
    scene += "]}";
    Load(scene);
}

}  // namespace Orvane::Testing
