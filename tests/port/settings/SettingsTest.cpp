/*
 * Checks how the settings controller picks, applies, changes and saves the quality tier, and how
 * the settings window follows it. Two table-like tests cover the rules from device to tier and
 * from tier to frame rate; the others build a small canvas and a controller in a world and compare
 * tier, quality level and frame rate together. Screen, device, quality and saves are static state,
 * so the fixture sets them up before each test and puts them back afterwards. Restart imitates a
 * new launch: it saves, drops the world and the statics, and starts again from the stored data.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "port/settings/SettingsController.h"
#include "port/settings/SettingsPanelUI.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia {
namespace {

using Engine::DeviceDescription;
using Level = Kelporia::SettingsLevel;

// Memory is in MB and the clock in MHz; the other fields of the description keep their defaults.
Engine::DeviceDescription Device(int memory, int cores, int mhz) {
    DeviceDescription d;
    d.systemMemorySize = memory;
    d.processorCount = cores;
    d.processorFrequency = mhz;
    return d;
}

TEST(SettingsTierTest, TheDeviceChoosesTheDefaultTier) {
    struct Case {
        int memory, cores, mhz;
        Level expected;
    };
    // The rows sit on both sides of each limit. 3072 MB, 4 cores or 1600 MHz is enough by itself
    // for Low, while 3073 MB, 5 cores and 1601 MHz together reach Middle. High takes 6001 MB, 6
    // cores and 2000 MHz at once; a single value below that, such as 1999 MHz, gives Middle.
    const Case cases[] = {
        {4096, 8, 2400, Level::Middle},  // memory below 6001
        {8192, 8, 2000, Level::High},   {8192, 8, 1999, Level::Middle}, {8192, 8, 1600, Level::Low},
        {3072, 8, 2400, Level::Low},    {3073, 5, 1601, Level::Middle}, {8192, 4, 3000, Level::Low},
        {6001, 6, 2000, Level::High},   {6000, 8, 3000, Level::Middle}, {8192, 5, 3000, Level::Middle},
    };
    for (const Case& c : cases) {
        Engine::SystemInfo::SetOverride(Device(c.memory, c.cores, c.mhz));
        EXPECT_EQ(SettingsController::CalculateDefaultSettingsTierAndroid(), c.expected)
            << c.memory << " MB, " << c.cores << " cores, " << c.mhz << " MHz";
    }
    // The override is static: it has to go before the real machine can be asked, and so that it
    // does not reach later tests.
    Engine::SystemInfo::SetOverride(std::nullopt);
    // The running machine answers something sensible.
    EXPECT_GT(Engine::SystemInfo::processorCount(), 0);
    EXPECT_GT(Engine::SystemInfo::systemMemorySize(), 0);
}

// The second argument is the screen's refresh rate. Low ignores it and stays at 30; the other
// tiers follow it, but not below 60, so Middle on a 30 Hz screen still aims for 60.
TEST(SettingsTierTest, EachTierRunsAtItsFrameRate) {
    EXPECT_EQ(SettingsController::TargetFrameRate(Level::Low, 60), 30);
    EXPECT_EQ(SettingsController::TargetFrameRate(Level::Low, 120), 30);
    EXPECT_EQ(SettingsController::TargetFrameRate(Level::Middle, 120), 120);
    EXPECT_EQ(SettingsController::TargetFrameRate(Level::Middle, 30), 60);
    EXPECT_EQ(SettingsController::TargetFrameRate(Level::High, 90), 90);
    EXPECT_EQ(SettingsController::TargetFrameRate(Level::Fishing, 60), 60);
}

// The in-game page, as the page system knows it by its class name.
class GamePage final : public UIPage {
public:
    const char* TypeName() const override { return UIController::GAME_PAGE_TYPE; }
    void Init() override {}
    void Show() override {}
    // Hides at once, with no animation to wait for.
    void Hide() override { DisableCanvas(); }
};

// A started save system, the project's four quality levels, a 120 Hz screen, the page system
// with the in-game page and the settings window (Low, Middle and High entries), and a device
// that makes Middle the default.
class SettingsTest : public Engine::Testing::WorldTest {
protected:
    // The statics are reset before anything is set, so nothing left by an earlier test counts. At
    // 120 Hz the tiers are easy to tell apart by frame rate: Middle gives 120 and Low 30.
    SettingsTest() {
        SettingsController::ResetStatics();
        Engine::QualitySettings::Reset();
        Engine::Screen::SetRefreshRate(120);
        Engine::SystemInfo::SetOverride(Device(4096, 8, 2400));
        Tween::CreateHost();
        SaveController::Reset();
        SaveController::SetBuildId("test-build");
        SaveController::Initialise(0, false);
    }
    // Undoes each static setting of the constructor that could change another test, including the
    // frame rate that applying a tier leaves behind.
    ~SettingsTest() override {
        SettingsController::ResetStatics();
        Engine::QualitySettings::Reset();
        Engine::SystemInfo::SetOverride(std::nullopt);
        Engine::Application::SetTargetFrameRate(0);
        SaveController::Reset();
    }

    // The scene of the main canvas and the controller, started.
    void Start() {
        // Activation stays suspended while pages, window parts and quality levels are wired, so
        // the components find their references set when ActivateBuilt brings up the two roots.
        world->SuspendActivation();
        Engine::GameObject* root = Create("Canvas");
        root->AddComponent<Engine::Canvas>();
        game = MakePage<GamePage>("Game", root);
        panel = MakePage<SettingsPanelUI>("Settings", root);
        Engine::GameObject* fade = Create("Fade", &panel->transform());
        fadeImage = fade->AddComponent<Engine::Image>();
        Engine::GameObject* window = Create("Window", &panel->transform());
        windowRect = window->AddComponent<Engine::RectTransform>();
        knob = Create("Knob", &window->transform())->AddComponent<Engine::RectTransform>();
        text = Create("Tier", &window->transform())->AddComponent<Engine::Text>();
        panel->fadeImage = fadeImage;
        panel->panelRectTransform = windowRect;
        panel->switchRect = knob;
        panel->graphicsText = text;
        // In the order of the tiers, Low, Middle, High: the knob rests at x = -100, 0 or 100.
        // Fishing has no entry, as the window does not switch tiers then.
        panel->switchPositions = {{"LOW", {-100, 0}, {}}, {"MEDIUM", {0, 0}, {}}, {"HIGH", {100, 0}, {}}};
        auto* ui = root->AddComponent<UIController>();
        ui->pages = {game, panel};

        Engine::GameObject* settings = Create("Settings Controller");
        controller = settings->AddComponent<SettingsController>();
        controller->qualityLevels = std::make_shared<Engine::QualityLevels>();
        // The order matters, since the tier picks its quality level by index: Low 0, Middle 1,
        // High 2, Fishing 3.
        controller->qualityLevels->levels = {{.name = "Low"}, {.name = "Middle"}, {.name = "High"}, {.name = "Fishing"}};
        world->ResumeActivation();
        world->ActivateBuilt({root, settings});
        Step();
    }
    // The canvas and raycaster are added before the page component, which gives access to both
    // through its own methods.
    template <class T>
    T* MakePage(const std::string& name, Engine::GameObject* root) {
        Engine::GameObject* go = Create(name, &root->transform());
        go->AddComponent<Engine::RectTransform>();
        go->AddComponent<Engine::Canvas>();
        go->AddComponent<Engine::GraphicRaycaster>();
        return go->AddComponent<T>();
    }
    // The save is forced first, since all that lives in memory is about to go. The device override
    // is left alone, so a test can set another device beforehand and see the new start use it.
    // Start replaces the fixture's pointers; any pointer a test kept from before is dead.
    void Restart() {
        ASSERT_TRUE(SaveController::ForceSave());
        // The old world is destroyed completely before the new one is made.
        world.reset();
        world = std::make_unique<Engine::World>();
        Engine::Screen::SetRefreshRate(120);
        SettingsController::ResetStatics();
        Engine::QualitySettings::Reset();
        Tween::CreateHost();
        SaveController::Reset();
        SaveController::Initialise(0, false);
        Start();
    }
    // Compares the three results of applying a tier at once, so that none can lag behind the
    // others.
    static void Expect(Level level, int quality, int frameRate) {
        EXPECT_EQ(SettingsController::SettingsLevel(), level);
        EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), quality);
        EXPECT_EQ(Engine::Application::targetFrameRate(), frameRate);
    }

    // As a member it exists before the constructor body starts the save system, and it goes only
    // after the destructor body has reset it.
    Engine::Testing::TempFolder data;
    // These pointers are null until Start and refer to objects owned by the world.
    GamePage* game = nullptr;
    SettingsPanelUI* panel = nullptr;
    Engine::Image* fadeImage = nullptr;
    Engine::RectTransform* windowRect = nullptr;
    Engine::RectTransform* knob = nullptr;
    Engine::Text* text = nullptr;
    SettingsController* controller = nullptr;
};

TEST_F(SettingsTest, AFirstStartTakesTheDevicesTierAndKeepsItInTheSave) {
    Start();
    Expect(Level::Middle, 1, 120);
    ASSERT_TRUE(controller->save());
    EXPECT_EQ(controller->save()->Level(), Level::Middle);
    // The controller holds the very object registered under "Settings", not a copy, so changes to
    // it are what gets saved.
    EXPECT_EQ(controller->save(), SaveController::GetSaveObject<SettingsSave>("Settings").get());
    EXPECT_TRUE(Engine::QualitySettings::lastAppliedExpensiveChanges());
    EXPECT_EQ(controller->panel(), panel);

    // The player's choice survives a restart on a device that would choose otherwise.
    EXPECT_TRUE(controller->RaiseSettings());
    // This device alone would give Low, so High after the restart can only come from the save.
    Engine::SystemInfo::SetOverride(Device(2048, 4, 1400));
    Restart();
    Expect(Level::High, 2, 120);
}

TEST_F(SettingsTest, LoweringAndRaisingStopAtTheEnds) {
    Start();
    EXPECT_TRUE(controller->LowerSettings());
    Expect(Level::Low, 0, 30);
    // At the end of the range the call returns false and leaves tier, quality and frame rate as
    // they were.
    EXPECT_FALSE(controller->LowerSettings());
    Expect(Level::Low, 0, 30);
    EXPECT_TRUE(controller->RaiseSettings());
    EXPECT_TRUE(controller->RaiseSettings());
    Expect(Level::High, 2, 120);
    EXPECT_FALSE(controller->RaiseSettings());
    Expect(Level::High, 2, 120);
    // The new refresh rate takes effect when the settings are applied again; 30 Hz is lifted to
    // 60.
    Engine::Screen::SetRefreshRate(30);
    SettingsController::ApplySettings();
    Expect(Level::High, 2, 60);
}

TEST_F(SettingsTest, FishingHasItsOwnTierAndGivesThePlayersTierBack) {
    Start();
    // Low differs from the device's Middle, so getting Low back later proves that the player's
    // tier was kept rather than worked out again.
    controller->LowerSettings();
    SettingsController::StartFishing();
    Expect(Level::Fishing, 3, 120);
    // During fishing the player's tier is put aside in SavedLevel, while the save object itself
    // says Fishing.
    EXPECT_EQ(SettingsController::SavedLevel(), Level::Low);
    EXPECT_EQ(controller->save()->Level(), Level::Fishing);
    // The window does not switch tiers while fishing, and a second opening keeps the put-aside tier.
    EXPECT_FALSE(controller->RaiseSettings());
    EXPECT_FALSE(controller->LowerSettings());
    // If this second call put the current tier aside again, Fishing would replace Low and leaving
    // could not give Low back.
    SettingsController::StartFishing();
    SettingsController::StopFishing();
    Expect(Level::Low, 0, 30);
    // Leaving again changes nothing.
    SettingsController::StopFishing();
    Expect(Level::Low, 0, 30);
}

TEST_F(SettingsTest, ARestartAfterClosingDuringFishingAsksTheDeviceAgain) {
    Start();
    controller->RaiseSettings();
    SettingsController::StartFishing();
    // The player had High, but the save now says Fishing and the restart drops the put-aside tier.
    // The device decides again, and 2048 MB gives Low.
    Engine::SystemInfo::SetOverride(Device(2048, 8, 2400));
    Restart();
    Expect(Level::Low, 0, 30);
}

TEST_F(SettingsTest, AnUnknownStoredTierIsWorkedOutAgain) {
    Start();
    // 7 matches no tier. The device is still the constructor's, so the new choice is Middle.
    controller->save()->settingsLevel = 7;
    Restart();
    Expect(Level::Middle, 1, 120);
}

TEST_F(SettingsTest, TheWindowShowsTheTierAndSlidesTheKnobWhenItChanges) {
    Start();
    UIController::ShowPage<SettingsPanelUI>();
    ASSERT_TRUE(panel->IsPageDisplayed());
    EXPECT_EQ(knob->anchoredPosition(), Engine::Vector2(0, 0));
    EXPECT_EQ(text->text(), "MEDIUM");
    // While the window is open the page below takes no input; closing gives it back.
    EXPECT_FALSE(game->GraphicRaycaster()->enabled());
    // Right after showing, the fade is transparent and the window has no size; both grow during
    // the next half second.
    EXPECT_FLOAT_EQ(fadeImage->color().a, 0.0f);
    EXPECT_EQ(windowRect->transform().localScale(), Engine::Vector3(0.0f));
    StepSeconds(0.5);
    EXPECT_NEAR(fadeImage->color().a, 0.25f, 1e-4);
    EXPECT_NEAR(windowRect->transform().localScale().x, 1.0f, 1e-4);

    panel->LowerSettings();
    EXPECT_EQ(SettingsController::SettingsLevel(), Level::Low);
    // A tenth of a second catches the slide midway, between 0 and -100.
    StepSeconds(0.1);
    EXPECT_LT(knob->anchoredPosition().x, 0.0f);
    EXPECT_GT(knob->anchoredPosition().x, -100.0f);
    EXPECT_EQ(text->text(), "MEDIUM");  // still fading out
    StepSeconds(0.5);
    EXPECT_NEAR(knob->anchoredPosition().x, -100.0f, 1e-3);
    EXPECT_EQ(text->text(), "LOW");
    EXPECT_NEAR(text->color().a, 1.0f, 1e-4);

    // At the end of the range nothing moves.
    panel->LowerSettings();
    EXPECT_EQ(SettingsController::SettingsLevel(), Level::Low);
    // A refused change must not start the knob or name animation.
    EXPECT_FALSE(panel->switchCase->isRunning());
    EXPECT_FALSE(panel->nameCase->isRunning());

    panel->CloseButton();
    // The page counts as closed at once, whereas canvas and scale are read after the closing
    // animation has had its half second.
    EXPECT_FALSE(panel->IsPageDisplayed());
    StepSeconds(0.5);
    EXPECT_FALSE(panel->Canvas()->enabled());
    EXPECT_NEAR(windowRect->transform().localScale().x, 0.0f, 1e-4);
    EXPECT_TRUE(game->GraphicRaycaster()->enabled());
}

TEST_F(SettingsTest, RaisingTwiceQuicklyEndsOnTheLastTiersName) {
    Start();
    controller->LowerSettings();
    UIController::ShowPage<SettingsPanelUI>();
    EXPECT_EQ(text->text(), "LOW");
    panel->RaiseSettings();
    // The first name change is still fading when the second raise comes. The overtaken change must
    // not leave "MEDIUM" behind or stop the text half faded.
    StepSeconds(0.1);
    panel->RaiseSettings();
    StepSeconds(1.0);
    EXPECT_EQ(SettingsController::SettingsLevel(), Level::High);
    EXPECT_EQ(text->text(), "HIGH");
    EXPECT_NEAR(knob->anchoredPosition().x, 100.0f, 1e-3);
    EXPECT_NEAR(text->color().a, 1.0f, 1e-4);
}

}  // namespace
}  // namespace Orvane::Kelporia
