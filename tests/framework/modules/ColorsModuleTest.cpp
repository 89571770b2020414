// The colour presets of the shipped settings, started as the start-up list starts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Assets.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/modules/ColorsModuleController.h"
#include "framework/modules/FrameworkModulesComponents.h"
#include "tests/framework/init/InitFixture.h"

using namespace Orvane;

namespace {

// Colours as the data writes them.
Engine::Color Hex(const char* text) {
    // Skips the leading # and reads the rest as one hexadecimal number, two digits a channel.
    // "#1D4E75" gives 29, 78 and 117, or about (0.114, 0.306, 0.459) after division by 255. Alpha
    // is always 1, and text without hexadecimal digits throws.
    const unsigned v = static_cast<unsigned>(std::stoul(text + 1, nullptr, 16));
    return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f};
}

::testing::AssertionResult SameColour(const Engine::Color& a, const char* hex) {
    const Engine::Color b = Hex(hex);
    // The channel that differs most decides. The limit of 1e-5 is far below one 8-bit step (1/255,
    // about 0.0039), so even neighbouring hex colours count as different, while rounding in the
    // division does not.
    const float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
    if (d < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") is not " << hex;
}

// Goes through the real start-up and the shipped assets, so the colours expected below are those
// in the shipped data and must change with it.
class ColorsModuleTest : public Orvane::Testing::InitTest {
protected:
    ColorsModuleTest() { Engine::RegisterRenderComponents(Engine::ComponentRegistry::Instance());
        RegisterFrameworkModulesComponents(Engine::ComponentRegistry::Instance()); }

    // A start-up whose data-asset module names the shipped colour settings.
    ColorsModuleController* StartUp() {
        // Two assets lead to the settings: the start-up list names "Colour Module", and that
        // module names the settings to initialise. The instance exists only after the scene has
        // loaded, so callers check the returned pointer before using it.
        Engine::Testing::AddFixtureDataAsset(
            *world, "Colour Module", R"({"type": "DataAssetInitModule", "fields": {"initObjects": ["DebugColorSettings"]}})");
        Engine::Testing::AddFixtureDataAsset(*world, "Colour Modules",
                                             R"({"type": "ProjectInitSettings", "fields": {"initModules": ["Colour Module"]}})");
        LoadFirstScene("Colour Modules", false);
        return ColorsModuleController::Instance();
    }
    // Gives the shared asset and not a copy. A material fetched before SelectPreset() therefore
    // shows the new colours afterwards.
    std::shared_ptr<Engine::Material> Material(const char* name) { return Engine::Assets::Load<Engine::Material>(name); }
};

TEST_F(ColorsModuleTest, APresetRecoloursItsMaterialsAndTheOtherBringsTheColoursBack) {
    ColorsModuleController* colours = StartUp();
    ASSERT_TRUE(colours) << "the start-up made the colour settings the module's instance";
    const auto water = Material("SeaWater");
    const auto quay = Material("QuayStone");
    const auto jetty = Material("JettyPlanks");
    ASSERT_TRUE(water && quay && jetty);
    // Starts at -1, so an event that never fires cannot be mistaken for preset 0.
    int loaded = -1;
    colours->OnPresetLoadedEvent.Add([&](int index) { loaded = index; });

    colours->SelectPreset(1);
    EXPECT_EQ(colours->selectedPreset, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(SameColour(water->color(), "#1D4E75"));
    EXPECT_TRUE(SameColour(quay->color(), "#8A7F6C"));
    EXPECT_TRUE(SameColour(jetty->color(), "#5E4730"));
    EXPECT_TRUE(water->IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(SameColour(water->GetColor("_EMISSION"), "#0A1A2A"));
    EXPECT_FALSE(quay->IsKeywordEnabled("_EMISSION")) << "an item without emission leaves it off";

    // Going back needs no stored originals: preset 0 holds its own colours for the same materials
    // and writes them over those of preset 1.
    colours->SelectPreset(0);
    EXPECT_TRUE(SameColour(water->color(), "#2E7FB8"));
    EXPECT_TRUE(SameColour(jetty->color(), "#8B6A45"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ColorsModuleTest, IndicesAreLimitedToThePresetsAndLevelsCountRoundThem) {
    ColorsModuleController* colours = StartUp();
    ASSERT_TRUE(colours);
    const auto water = Material("SeaWater");
    struct Case {
        int index;
        int selected;
    };
    // With two presets the valid indices are 0 and 1, so 7 is pulled down to 1 and -3 up to 0.
    for (Case c : {Case{7, 1}, Case{-3, 0}, Case{1, 1}}) {
        colours->SelectPreset(c.index);
        EXPECT_EQ(colours->selectedPreset, c.selected) << c.index;
    }
    // Levels wrap where indices are clamped: 4 % 2 = 0 and 5 % 2 = 1.
    colours->LoadPresetByLevel(4);
    EXPECT_EQ(colours->selectedPreset, 0);
    colours->LoadPresetByLevel(5);
    EXPECT_EQ(colours->selectedPreset, 1);
    EXPECT_TRUE(SameColour(water->color(), "#1D4E75"));
    // The draw is random, so only its bounds are checked. Twenty draws make an index outside them
    // likely to show.
    for (int i = 0; i < 20; ++i) {
        colours->LoadRandomPreset();
        ASSERT_GE(colours->selectedPreset, 0);
        ASSERT_LE(colours->selectedPreset, 1);
    }
}

TEST_F(ColorsModuleTest, SettingsWithoutPresetsReportItAndChangeNothing) {
    // Made on the spot without a start-up, so it has no presets at all. It does have one material,
    // which gives a wrong recolouring something to show up on.
    ColorsModuleController empty;
    auto material = std::make_shared<Engine::Material>();
    material->SetColor(Hex("#123456"));
    empty.materialReferences.push_back({"Thing", "thing", "group", material});
    empty.SelectPreset(0);
    empty.LoadRandomPreset();
    EXPECT_TRUE(SameColour(material->color(), "#123456"));
    EXPECT_TRUE(log.Contains("has no presets"));
}

}  // namespace
