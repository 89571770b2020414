#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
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
    int Run(AppOptions o, std::string sceneText, Application::StartUpRule rule = {}) {
        o.headless = true;
        o.dataDir = (dir / "data").string();
        Application app(o, [](ComponentRegistry& r) { r.Register<QuitRecorder>("QuitRecorder").Register<QuitAsker>("QuitAsker"); });
        app.startUpRule = std::move(rule);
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

// Developer tools act only in a run started with --developer.
TEST_F(ApplicationTest, TheDeveloperFlagSwitchesDeveloperModeForTheRun) {
    AppOptions o;
    o.seconds = 0.1;
    o.fixedDt = 0.05;
    o.developer = true;
    EXPECT_EQ(Run(o, kScene), 0);
    EXPECT_TRUE(Application::IsDeveloperMode());
    o.developer = false;
    EXPECT_EQ(Run(o, kScene), 0);
    EXPECT_FALSE(Application::IsDeveloperMode());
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

// "Later" exists only as the start-up's destination: named on the command line, the run starts
// from the start-up scene instead of skipping it.
TEST_F(ApplicationTest, ASceneReachedThroughTheStartUpStartsFromTheStartUpScene) {
    AppOptions o;
    o.seconds = 1;
    o.fixedDt = 0.05;
    o.scene = "Later";
    const auto rule = [](const std::string& scene) { return scene == "Later" ? std::string("First") : std::string(); };
    EXPECT_EQ(Run(o, kScene, rule), 0);
    EXPECT_TRUE(log.Contains("The scene \"Later\" is reached through the start-up: starting from \"First\"."));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"focus lost", "pause", "quit at 1"})) << "the start-up scene ran";

    // A scene the rule does not send anywhere starts the run itself.
    Calls().clear();
    o.scene = "Nowhere";
    EXPECT_EQ(Run(o, kScene, rule), 1);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded"));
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

namespace {

// A window that draws nothing: records what the application asks of it and can play platform
// events into the world's input, as a real window's event pump does.
struct FakeWindowLog {
    int opened = 0, presented = 0, screenshots = 0;
    std::string screenshotPath;
    std::optional<bool> keepsFrames;
};

class FakeWindow : public AppWindow {
public:
    FakeWindow(FakeWindowLog& log, bool opens, int quitAfter) : log_(log), opens_(opens), quitAfter_(quitAfter) {}
    bool Open(World& world, std::string& error) override {
        ++log_.opened;
        if (!opens_) {
            error = "no display here";
            return false;
        }
        world.service<InputSystem>().AddSource([this](InputSystem& input) {
            if (log_.presented == quitAfter_) {
                input.Push(PlatformEvent::Focus(false));
                input.Push(PlatformEvent::Quit());
            }
        });
        return true;
    }
    void Present(World&) override { ++log_.presented; }
    void KeepFrames(bool keep) override { log_.keepsFrames = keep; }
    bool SaveScreenshot(const std::string& path, std::string&) override {
        ++log_.screenshots;
        log_.screenshotPath = path;
        return true;
    }

private:
    FakeWindowLog& log_;
    bool opens_;
    int quitAfter_;
};

}  // namespace

class ApplicationWindowTest : public ApplicationTest {
protected:
    int RunWindowed(AppOptions o, bool opens, int quitAfter) {
        o.dataDir = (dir / "data").string();
        Application app(o, [](ComponentRegistry& r) { r.Register<QuitRecorder>("QuitRecorder"); },
                        [this, opens, quitAfter] { return std::make_unique<FakeWindow>(window, opens, quitAfter); });
        app.onWorldCreated = [](World& w) {
            auto& db = AssetDatabase::Of(w);
            db.SetRoots({});
            db.AddSource(AssetKind::Scene, "First", kScene);
        };
        return app.Run();
    }
    void SetUp() override {
        // The window path is taken only with a display; the fake window needs none.
        const char* d = std::getenv("DISPLAY");
        savedDisplay = d ? d : "";
        hadDisplay = d != nullptr;
        ::setenv("DISPLAY", ":fake", 1);
    }
    void TearDown() override {
        if (hadDisplay) ::setenv("DISPLAY", savedDisplay.c_str(), 1);
        else ::unsetenv("DISPLAY");
    }
    FakeWindowLog window;
    std::string savedDisplay;
    bool hadDisplay = false;
};

// Every frame is shown; closing the window (a quit event through the frame's platform step) ends
// the run with focus lost once and the quit sequence; the screenshot is the window's.
TEST_F(ApplicationWindowTest, ClosingTheWindowEndsTheRunAndTheWindowTakesTheScreenshot) {
    AppOptions o;
    o.fixedDt = 0.05;
    o.screenshot = (dir / "shot.png").string();
    EXPECT_EQ(RunWindowed(o, true, 10), 0);
    EXPECT_EQ(window.opened, 1);
    EXPECT_EQ(window.presented, 11);  // the frame that took the quit is drawn too
    EXPECT_EQ(Calls(), (std::vector<std::string>{"focus lost", "pause", "quit at 1"}));
    EXPECT_EQ(window.screenshots, 1);
    EXPECT_EQ(window.screenshotPath, o.screenshot);
    EXPECT_EQ(window.keepsFrames, true) << "the screenshot needs the last frame";
    EXPECT_TRUE(log.Contains("Screenshot written to"));
    EXPECT_TRUE(log.Contains("Frame time: "));
}

// The frame-time line counts the frames from the given game time on: here the last 11 of 20.
TEST_F(ApplicationWindowTest, TheFrameTimeCountsTheFramesFromTheTimeAsked) {
    struct Case {
        std::optional<double> from;
        const char* counted;
    };
    for (Case c : {Case{std::nullopt, "over 20 frames"}, Case{0.475, "over 11 frames"}}) {
        log.Clear();
        AppOptions o;
        o.fixedDt = 0.05;
        o.seconds = 1.0;
        o.measureFrom = c.from;
        EXPECT_EQ(RunWindowed(o, true, -1), 0);
        EXPECT_TRUE(log.Contains(c.counted)) << c.counted;
        EXPECT_TRUE(log.Contains("ms of processor time a frame."));
        EXPECT_EQ(window.keepsFrames, false) << "no screenshot, so no frame is kept";
    }
}

TEST_F(ApplicationWindowTest, AWindowThatCannotOpenLeavesTheRunHeadless) {
    AppOptions o;
    o.fixedDt = 0.05;
    o.seconds = 0.5;
    o.screenshot = (dir / "shot.png").string();
    EXPECT_EQ(RunWindowed(o, false, -1), 0);
    EXPECT_EQ(window.opened, 1);
    EXPECT_EQ(window.presented, 0);
    EXPECT_TRUE(log.Contains("The window cannot be opened (no display here); running headless."));
    EXPECT_TRUE(log.Contains("No screenshot written"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"focus lost", "pause", "quit at 1"}));
}

TEST_F(ApplicationWindowTest, HeadlessAsksForNoWindow) {
    AppOptions o;
    o.headless = true;
    o.fixedDt = 0.05;
    o.seconds = 0.2;
    EXPECT_EQ(RunWindowed(o, true, -1), 0);
    EXPECT_EQ(window.opened, 0);
}
