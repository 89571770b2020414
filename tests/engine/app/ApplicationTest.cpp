#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/persistence/DataFolder.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"

using namespace Engine;

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class QuitRecorder : public Behaviour {
public:
    void Update() override { last = Time::time(); }
    void OnApplicationFocus(bool f) override { Calls().push_back(f ? "focus" : "focus lost"); }
    void OnApplicationPause(bool p) override { Calls().push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { Calls().push_back("quit at " + std::to_string(static_cast<int>(last + 0.5f))); }
    float last = 0;
};

// Asks the run to end, as a signal does.
class QuitAsker : public Behaviour {
public:
    void Update() override {
        if (Time::time() >= 2.0f) Application::RequestQuit();
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() : log(true) {
        dir = std::filesystem::path(::testing::TempDir()) / ("kelporia-app-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Calls().clear();
    }
    ~ApplicationTest() override {
        DataFolder::SetOverride({});
        std::filesystem::remove_all(dir);
    }
    int Run(AppOptions o, std::string sceneText) {
        o.headless = true;
        o.dataDir = (dir / "data").string();
        Application app(o, [](ComponentRegistry& r) { r.Register<QuitRecorder>("QuitRecorder").Register<QuitAsker>("QuitAsker"); });
        app.onWorldCreated = [sceneText](World& w) {
            auto& db = AssetDatabase::Of(w);
            db.SetRoots({});
            db.AddSource(AssetKind::Scene, "First", sceneText);
        };
        return app.Run();
    }
    LogCapture log;
    std::filesystem::path dir;
};

constexpr const char* kScene = R"({"objects": [{"name": "Keeper", "components": [{"type": "QuitRecorder"}]}]})";

}  // namespace

// The end of --seconds raises focus loss, then pause and quit, on the game clock's last frame.
TEST_F(ApplicationTest, StopsAfterTheGameSecondsWithTheQuitSequence) {
    AppOptions o;
    o.seconds = 3;
    o.fixedDt = 0.05;
    EXPECT_EQ(Run(o, kScene), 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"focus lost", "pause", "quit at 3"}));
    std::ifstream logFile(dir / "data" / "kelporia.log");
    EXPECT_TRUE(logFile.good());  // the data folder was made and holds the log
}

// Without --seconds the run goes on until asked to quit; the quit sequence follows.
TEST_F(ApplicationTest, AQuitRequestEndsTheRunWithTheQuitSequence) {
    AppOptions o;
    o.fixedDt = 0.05;
    EXPECT_EQ(Run(o, R"({"objects": [{"name": "Keeper", "components": [{"type": "QuitRecorder"}, {"type": "QuitAsker"}]}]})"), 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"focus lost", "pause", "quit at 2"}));
}

TEST_F(ApplicationTest, ADataErrorStopsTheGameWithoutTheQuitSequence) {
    AppOptions o;
    o.seconds = 3;
    o.fixedDt = 0.05;
    EXPECT_EQ(Run(o, R"({"objects": [{"name": "Keeper", "components": [{"type": "QuitRecorder", "fields": {"x": 1}}]}]})"), 1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log.Contains("scenes/First.json: object 'Keeper', component 'QuitRecorder', field 'x': no such field"));
    EXPECT_TRUE(log.Contains("The game stops because of the data error above."));
}

TEST_F(ApplicationTest, AnUnknownSceneStopsTheGame) {
    AppOptions o;
    o.seconds = 1;
    o.fixedDt = 0.05;
    o.scene = "Nowhere";
    EXPECT_EQ(Run(o, kScene), 1);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(ApplicationTest, AScreenshotIsAcceptedButNotWrittenHeadless) {
    AppOptions o;
    o.seconds = 0.1;
    o.fixedDt = 0.05;
    o.screenshot = (dir / "shot.png").string();
    EXPECT_EQ(Run(o, kScene), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
    EXPECT_TRUE(log.Contains("No screenshot written"));
}
