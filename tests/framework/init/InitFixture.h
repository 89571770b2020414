#pragma once
#include <string>
#include <vector>

#include "engine/scene/TypeBuilder.h"
#include "framework/init/IInitialized.h"
#include "framework/init/InitModule.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Testing {

// What the recording modules and assets did, in order.
std::vector<std::string>& Trace();

// A module that writes its steps to the trace.
class RecordingModule final : public InitModule {
public:
    std::string tag;
    void CreateComponent(Initialiser&) override;
    void StartInit(Initialiser&) override;
    static void Reflect(Engine::TypeBuilder<RecordingModule>& t) {
        t.Base<InitModule>().Field("tag", &RecordingModule::tag);
    }
};

// A data asset that needs its start-up call, and one that does not.
class CountingAsset final : public Engine::DataAsset, public IInitialized {
public:
    void Init() override { Trace().push_back("init " + name()); }
};
class PlainAsset final : public Engine::DataAsset {};

// A world with the interface and start-up classes registered, a clean start-up state, and a
// main scene "Game" that holds one object.
class InitTest : public Engine::Testing::SceneTest {
protected:
    InitTest();
    ~InitTest() override;

    // A fresh world and start-up state, as a new run of the program.
    void Restart();

    // A module list of recording modules with these tags, as the asset `name`.
    void AddModuleList(const std::string& name, const std::vector<std::string>& tags);
    // The first scene: an initialiser with the module list `settings` and, unless left out, a
    // loading screen whose text reads "Loading...".
    void LoadFirstScene(const std::string& settings, bool withLoadingScreen = true);

    int firstAdsRequests = 0;
};

}  // namespace Orvane::Testing
