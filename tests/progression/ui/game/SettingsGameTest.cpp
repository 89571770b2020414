// The player's device settings in the real game, started as the game starts (the first scene's
// start-up modules): the settings column's sound and vibration switches store the volume and
// the vibration switch at once, and a restart finds them as they were left. A save that cannot
// be read or written is told to the player through the floating message.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "KelpPaths.h"
#include "engine/core/GameObject.h"
#include "engine/persistence/AtomicFile.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "framework/init/FloatingMessage.h"
#include "framework/save/SaveController.h"
#include "progression/map/SettingsSoundToggleButton.h"
#include "progression/map/SettingsVibrationToggleButton.h"
#include "progression/ui/UIGame.h"
#include "tests/progression/ui/game/InterfaceGameFixture.h"
#include "KelpPaths.h"

namespace Orvane::Kelporia::Testing {
namespace {

class SettingsGameTest : public InterfaceGameTest {
protected:
    Engine::GameObject& Column(std::string_view path) {
        Engine::GameObject* element = UIGame::Instance() ? Child(UIGame::Instance()->gameObject(), path) : nullptr;
        EXPECT_TRUE(element) << path;
        return element ? *element : *world->Find("Game Page");
    }
    void OpenColumn() {
        TapObject(Column("Settings Button"));
        StepSeconds(0.6, kDt);
    }
    // The message the floating message shows now, or "" while it is hidden.
    static std::string FloatingText() {
        FloatingMessage* message = FloatingMessage::floatingMessage();
        if (!message || !message->floatingText || !message->floatingText->gameObject().activeInHierarchy()) return "";
        return message->floatingText->text();
    }
};

TEST_F(SettingsGameTest, TheSoundAndVibrationSwitchesAreStoredAndSurviveARestart) {
    StartFromFirstScene();
    ASSERT_TRUE(AudioController::Instance()) << "the start-up made the audio controller";
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 1.0f) << "a first start takes the default";
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("settings_Volume")) << "nothing is written before the player switches";
    OpenColumn();
    auto* sound = Column("Settings Panel/Sound Button").GetComponent<SettingsSoundToggleButton>();
    auto* vibration = Column("Settings Panel/Vibration Button").GetComponent<SettingsVibrationToggleButton>();
    ASSERT_TRUE(sound && vibration);
    EXPECT_TRUE(sound->IsOn());
    EXPECT_TRUE(vibration->IsOn());

    TapObject(sound->gameObject());
    TapObject(vibration->gameObject());
    EXPECT_FALSE(sound->IsOn());
    EXPECT_TRUE(Column("Settings Panel/Sound Button/Off Mark").activeSelf()) << "the switch looks off";
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 0.0f);
    EXPECT_FALSE(AudioController::IsVibrationEnabled());
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("settings_Volume", -1), 0.0f);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("settings_Vibration"), "False");

    Restart();
    StartFromFirstScene();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 0.0f) << "the stored volume is read at start-up";
    EXPECT_FALSE(AudioController::IsVibrationEnabled());
    OpenColumn();
    sound = Column("Settings Panel/Sound Button").GetComponent<SettingsSoundToggleButton>();
    vibration = Column("Settings Panel/Vibration Button").GetComponent<SettingsVibrationToggleButton>();
    EXPECT_FALSE(sound->IsOn());
    EXPECT_FALSE(vibration->IsOn());
    TapObject(sound->gameObject());
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("settings_Volume", -1), 1.0f) << "on again is full volume";
}

TEST_F(SettingsGameTest, AnUnreadableSaveIsToldToThePlayer) {
    {
        std::ofstream damaged(temp.path() / "save", std::ios::binary);
        damaged << "not a save";
    }
    ASSERT_TRUE(Load(std::string(KELP_SOURCE_DIR) + "/assets/scenes/First.json"));
    // Told as the game loads, over the loading screen.
    EXPECT_TRUE(StepUntil([] { return FloatingText() == SaveController::UNREADABLE_SAVE_MESSAGE; }, 20, kDt)) << LogText();
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "save.unreadable")) << "the old file is kept aside";
}

TEST_F(SettingsGameTest, AFailingWriteIsToldToThePlayerOnce) {
    StartFromFirstScene();
    StepSeconds(6, kDt);  // any start-up message has gone
    ASSERT_EQ(FloatingText(), "");
    Engine::AtomicFile::FaultPlan full;
    full.failAfterBytes = 0;
    Engine::AtomicFile::SetFaultPlan(full);
    EXPECT_FALSE(SaveController::ForceSave());
    StepFrames(2, kDt);
    EXPECT_EQ(FloatingText(), SaveController::SAVE_FAILED_MESSAGE);
    StepSeconds(6, kDt);
    ASSERT_EQ(FloatingText(), "");
    EXPECT_FALSE(SaveController::ForceSave());  // still failing: not told again
    StepFrames(2, kDt);
    EXPECT_EQ(FloatingText(), "");
    Engine::AtomicFile::SetFaultPlan(std::nullopt);
    EXPECT_TRUE(SaveController::ForceSave());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
