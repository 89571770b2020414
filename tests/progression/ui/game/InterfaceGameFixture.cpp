/*
 * Runs the real game scenes inside a test and turns screen points into presses. The constructor
 * clears the game's statics and prepares the world, then a test may put a save in the temporary
 * folder before it loads a scene. A press on an element goes from its centre, through the event
 * system's hits, to scripted input that is stepped until done. The world, the statics and the
 * folder are shared by these steps, so the teardown order matters.
 */
#include "tests/progression/ui/game/InterfaceGameFixture.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/PrefsSettings.h"
#include "framework/init/Initialiser.h"
#include "framework/save/SaveController.h"
#include "integration/ads/AdsManager.h"
#include "integration/console/VantorConsoleController.h"
#include "port/level/LevelController.h"
#include "port/upgrades/UpgradesController.h"
#include "port/zones/DistanceToggle.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "progression/store/UIStore.h"
#include "tests/support/game/GameWorld.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {

namespace {
// Taken from a build-time path, so scenes and fixtures are found whatever the working directory
// is.
const std::filesystem::path kRepository = KELP_SOURCE_DIR;
}

InterfaceGameTest::InterfaceGameTest() {
    ResetProcessState();
    if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
    // Fixed points in the tests count on this size: x 540 is the middle of 1080.
    Engine::Screen::SetResolution(1080, 1920);
}

// The world is ended here because members are destroyed after this body and the base class later
// still: temp must still exist when its path is used.
InterfaceGameTest::~InterfaceGameTest() { EndWorld(); }

// The world goes first, so anything its objects leave in the statics while being destroyed is
// cleared afterwards. The world pointer is null from here on.
void InterfaceGameTest::EndWorld() {
    world.reset();
    LevelController::Reset();
    UpgradesController::Reset();
    DistanceToggle::Reset();
    SaveController::Reset();
    ResetProcessState();
}

// Runs before the first world and after each one ends. The level, upgrade and save statics are
// cleared in EndWorld only.
void InterfaceGameTest::ResetProcessState() {
    AdsManager::Reset();
    Initialiser::ResetStatics();
    AudioController::ResetStatics();
    PrefsSettings::ResetStatics();
    MoneyRVBehavior::Reset();
    UIStore::Reset();
    VantorConsoleController::enableRV = true;
    VantorConsoleController::isUIActive = true;
    // The preferences are read again from their file, as a new process reads them.
    Engine::DataFolder::SetOverride(temp.path() / "elsewhere");
    // The answer is dropped; the call matters because it touches the preferences while the folder
    // points elsewhere, before the next line points it back.
    Engine::PlayerPrefs::HasKey("");
    Engine::DataFolder::SetOverride(temp.path());
}

void InterfaceGameTest::UseFixtureSave(const std::string& name) {
    if (std::string error; !CopySaveFolder(kRepository / "tests/fixtures" / name, temp.path(), error)) ADD_FAILURE() << error;
}

// A failed ASSERT returns from this method only, so the calling test carries on.
void InterfaceGameTest::StartGame() {
    ASSERT_TRUE(Load((kRepository / "assets/scenes/Game.json").string()));
    ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 10, kDt)) << LogText();
    StepFrames(2, kDt);
}

void InterfaceGameTest::StartFromFirstScene() {
    ASSERT_TRUE(Load((kRepository / "assets/scenes/First.json").string()));
    ASSERT_TRUE(StepUntil([] { return LevelController::IsLevelLoaded(); }, 20, kDt)) << LogText();
    // The loading screen fades out over the game and goes.
    ASSERT_TRUE(StepUntil([this] { return !world->Find("Loading Screen", true); }, 5, kDt));
    StepFrames(2, kDt);
}

// Loads no scene itself, so the caller starts the game next. The temporary folder stays, which is
// how saved files reach the new world. Pointers into the old world are dead and must be fetched
// again.
void InterfaceGameTest::Restart() {
    {
        // The scripted input leaves the world it was given, so it goes before the world does.
        Engine::ScriptedInput in(*world);
        in.Focus(false);
        StepUntil([&] { return in.done(); }, 1, kDt);
        StepFrames(1, kDt);
    }
    EndWorld();
    world = std::make_unique<Engine::World>();
    if (std::string error; !PrepareGameWorld(*world, error)) ADD_FAILURE() << error;
}

Engine::GameObject* InterfaceGameTest::Child(Engine::GameObject& root, std::string_view path) {
    Engine::Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

Engine::Vector2 InterfaceGameTest::CentreOf(Engine::GameObject& element) {
    Engine::Canvas::ForceUpdateCanvases();
    // Corners 0 and 2 are opposite: (100, 200) and (300, 260) give the centre (200, 230).
    const auto corners = Engine::RectTransform::Of(element).GetWorldCorners();
    // Overlay canvases place their elements in screen pixels.
    return Engine::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

Engine::GameObject* InterfaceGameTest::TopmostAt(const Engine::Vector2& point) {
    Engine::Canvas::ForceUpdateCanvases();
    const auto hits = Engine::EventSystem::Of(*world).RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool InterfaceGameTest::IsReachable(Engine::GameObject& element) {
    // Climbs from the hit object to its parents. A hit on a button's label reaches the button; a
    // hit on a panel covering it climbs past without meeting it, and no hit at all gives false.
    for (Engine::GameObject* hit = TopmostAt(CentreOf(element)); hit; hit = hit->transform().parent()
                                                                          ? &hit->transform().parent()->gameObject()
                                                                          : nullptr)
        if (hit == &element) return true;
    return false;
}

void InterfaceGameTest::Tap(const Engine::Vector2& point) {
    Engine::ScriptedInput in(*world);
    in.PressAt(point).Release();
    StepUntil([&] { return in.done(); }, 2, kDt);
    StepFrames(1, kDt);
}

void InterfaceGameTest::TapObject(Engine::GameObject& element) {
    const Engine::Vector2 point = CentreOf(element);
    Engine::GameObject* top = TopmostAt(point);
    // This check is not fatal, so the tap still happens and lands on whatever is on top.
    EXPECT_TRUE(IsReachable(element)) << "a press on '" << element.name() << "' at (" << point.x << ", " << point.y
                                      << ") reaches '" << (top ? top->name() : std::string("nothing")) << "'";
    Tap(point);
}

void InterfaceGameTest::Drag(const Engine::Vector2& from, const Engine::Vector2& to, int frames) {
    Engine::ScriptedInput in(*world);
    // From y 1400 to 800 in 6 frames is 100 pixels a frame on average.
    in.PressAt(from).DragTo(to, frames).Release();
    StepUntil([&] { return in.done(); }, 10, kDt);
    StepFrames(1, kDt);
}

std::string InterfaceGameTest::LogText() const {
    std::string text;
    for (const Engine::LogEntry& entry : log.entries()) text += entry.message + "\n";
    return text;
}

std::string InterfaceGameTest::Errors() const {
    std::string text;
    // Each message adds a line break, so the result is empty only when no error was logged.
    for (const Engine::LogEntry& entry : log.entries())
        if (entry.level == Engine::LogLevel::Error) text += entry.message + "\n";
    return text;
}

}  // namespace Orvane::Kelporia::Testing
