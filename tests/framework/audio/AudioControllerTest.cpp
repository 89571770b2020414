/*
 * Tests the audio controller together with the stored settings it reads, and the vibration calls
 * on their own. The fixture writes an asset that lists the start-up modules and loads a first
 * scene with it; the modules then set up the settings and create the controller. Tests act through
 * static methods and look at the audio sources, the stored preferences and the log. Controller,
 * settings and vibrator backend are static and outlive a test, so they are reset around it. Values
 * meant to be read at start-up must be stored before the modules run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Vibrator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/persistence/PlayerPrefs.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/FrameworkAudioComponents.h"
#include "framework/audio/PrefsSettings.h"
#include "framework/audio/Vibration.h"
#include "framework/init/Initialiser.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/framework/init/InitFixture.h"

using namespace Orvane;
using Engine::PlayerPrefs;

namespace {

// The index picks a place in the list of the key's own type. Volume points at slot 1, and slot 0
// holds 0.0 as a decoy: code that ignored the index would read 0.0 instead of 0.6.
constexpr const char* kPrefs = R"({"type": "PrefsSettings", "fields": {"settings": {
  "settingInfos": [{"key": "Vibration", "fieldType": "Bool", "index": 0},
                   {"key": "Volume", "fieldType": "Float", "index": 1}],
  "boolSettings": [{"defaultValue": false, "value": false}],
  "floatSettings": [{"defaultValue": 0.0, "value": 0.0}, {"defaultValue": 0.6, "value": 0.6}]}}})";

// A start-up with the stored-settings and audio modules, a clean data folder and the audio state
// of a new process.
class AudioTest : public Orvane::Testing::InitTest {
protected:
    // The component types must be registered before a scene or asset that names them is loaded.
    // The statics are cleared here too, since an earlier test in the same process may have left a
    // controller.
    AudioTest() {
        auto& r = Engine::ComponentRegistry::Instance();
        Engine::RegisterAudioComponents(r);
        RegisterFrameworkAudioComponents(r);
        AudioController::ResetStatics();
        PrefsSettings::ResetStatics();
    }
    // Runs before the base fixture is torn down, so the statics let go of the controller and
    // settings while the world still exists. The vibrator backend is cleared as well, which
    // VibrationTest relies on for its desktop case.
    ~AudioTest() override {
        AudioController::ResetStatics();
        PrefsSettings::ResetStatics();
        Engine::Vibrator::SetBackend(nullptr);
    }

    // The shipped modules (or the named ones) run from a first scene.
    void StartUp(const std::vector<std::string>& modules = {"PrefsInitModule", "AudioControllerInitModule"}) {
        // Builds the inside of a JSON array: the default argument gives "PrefsInitModule",
        // "AudioControllerInitModule", with a comma before each name but the first. The prefs
        // module comes first because the controller takes its starting volume from the settings.
        std::string list;
        for (const std::string& m : modules) list += (list.empty() ? "\"" : ", \"") + m + "\"";
        Engine::Testing::AddFixtureDataAsset(
            *world, "Audio Modules", R"({"type": "ProjectInitSettings", "fields": {"initModules": [)" + list + "]}}");
        // Finds the module list by name, so the asset has to be added before this.
        LoadFirstScene("Audio Modules", false);
    }
    // The fixture's settings: vibration off and volume 0.6 by default, volume in slot 1.
    void StartUpWithFixturePrefs() {
        Engine::Testing::AddFixtureDataAsset(*world, "Fixture Prefs", kPrefs);
        // A module asset of the same type as the shipped one, but pointing at the fixture's
        // settings. StartUp lists it by its asset name, not its type.
        Engine::Testing::AddFixtureDataAsset(*world, "Fixture Prefs Module",
                                             R"({"type": "PrefsInitModule", "fields": {"prefsSettings": "Fixture Prefs"}})");
        StartUp({"Fixture Prefs Module", "AudioControllerInitModule"});
    }
    // Needs StartUp to have run. The controller is looked up on each call, so the result follows a
    // reset or a restart.
    AudioController& Controller() {
        AudioController* c = AudioController::Instance();
        EXPECT_TRUE(c);
        return *c;
    }
    // Makes a new clip each time, so two clips of equal length can still be told apart by pointer.
    // The length is what the timing tests count on.
    static std::shared_ptr<const Engine::AudioClip> Clip(double seconds = 1.0) {
        return Engine::AudioClip::CreateSilent("clip", seconds);
    }

    // No test reads this. It is held so that the folder lasts as long as the test, from before the
    // constructor's body until after the destructor's.
    Engine::Testing::TempFolder data;
};

TEST_F(AudioTest, FirstStartTakesTheDefaultsWritesNothingAndPlaysNoMusic) {
    StartUp();
    AudioController& c = Controller();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 1.0f);
    EXPECT_TRUE(AudioController::IsVibrationEnabled());
    // Reading a default must not store it: with no key written, a later change to the shipped
    // default would still reach this player.
    EXPECT_FALSE(PlayerPrefs::HasKey("settings_Volume"));
    EXPECT_FALSE(PlayerPrefs::HasKey("settings_Vibration"));
    EXPECT_EQ(AudioController::Vibrations().shortVibration, 30);

    // Four sources are made up front, all on the Initialiser object, idle and at the full default
    // volume. Later sounds reuse them before a new one is added.
    ASSERT_EQ(c.audioSources().size(), 4u);
    Engine::GameObject* initialiser = Find("Initialiser");
    for (const auto& s : c.audioSources()) {
        ASSERT_TRUE(s);
        EXPECT_EQ(&s->gameObject(), initialiser);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FALSE(s->loop());
        EXPECT_FALSE(s->playOnAwake());
        EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    }
    // The empty music list: the random start plays nothing and says nothing.
    EXPECT_TRUE(c.activeMusic().empty());
    // Both spellings of the tag occur in the controller's messages, so both have to be absent.
    EXPECT_FALSE(log.Contains("[AudioController]"));
    EXPECT_FALSE(log.Contains("[Audio Controller]"));
}

// Both stored values differ from the fixture's defaults of 0.6 and off, so a match shows that the
// store was read. The volume must also have reached the sources, not just the getter.
TEST_F(AudioTest, StoredValuesAreReadThroughTheDeclaredSlots) {
    PlayerPrefs::SetFloat("settings_Volume", 0.3f);
    PlayerPrefs::SetString("settings_Vibration", "True");
    StartUpWithFixturePrefs();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 0.3f);
    EXPECT_TRUE(AudioController::IsVibrationEnabled());
    for (const auto& s : Controller().audioSources()) EXPECT_FLOAT_EQ(s->volume(), 0.3f);
}

TEST_F(AudioTest, FiveSoundsTogetherUseTheFourSourcesAndOneMore) {
    StartUp();
    AudioController& c = Controller();
    // The fifth sound finds all four sources busy and makes the pool grow by one.
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(Clip(), 0.5f, 1.5f);
    ASSERT_EQ(c.audioSources().size(), 5u);
    ASSERT_EQ(c.activeSounds().size(), 5u);
    for (const auto& s : c.audioSources()) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FALSE(s->loop());
        EXPECT_FLOAT_EQ(s->volume(), 0.5f);
        EXPECT_FLOAT_EQ(s->pitch(), 1.5f);
    }
    // Once they are over, the next sound takes the first source again.
    StepSeconds(1.0);
    // At pitch 1.5 a one-second clip lasts about 0.67 seconds, so the second just stepped ends all
    // five. The pool keeps its fifth source, and the search for a free one starts at the front.
    AudioController::PlaySound(Clip());
    EXPECT_EQ(c.audioSources().size(), 5u);
    EXPECT_TRUE(c.audioSources()[0]->isPlaying());
}

TEST_F(AudioTest, MusicLoopsAtItsShareOfTheVolumeAndStopsAtOnceOrAfterItsFade) {
    StartUpWithFixturePrefs();
    AudioController& c = Controller();
    auto music = AudioController::PlaySmartMusic(Clip(0.5), 0.5f, 1.0f);
    ASSERT_TRUE(music);
    Engine::AudioSource* source = music->source.get();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->loop());
    // The source plays at the music's share times the general volume: 0.5 * 0.6 = 0.3.
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    // Two seconds are four lengths of the half-second clip, so a source that still plays has
    // looped.
    StepSeconds(2.0);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(c.activeMusic().size(), 1u);

    AudioController::StopStream(music, 1.0f);
    // Halfway through the one-second fade the volume lies between zero and where it began. The
    // next 0.6 seconds bring the total to 1.1, past its end.
    StepSeconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->volume(), 0.3f);
    EXPECT_GT(source->volume(), 0.0f);
    StepSeconds(0.6);
    EXPECT_FALSE(source->isPlaying());
    // Stopping also takes the clip off the source and the source out of the active list, which is
    // more than silence.
    EXPECT_FALSE(source->clip());
    EXPECT_TRUE(c.activeMusic().empty());

    auto sound = AudioController::PlaySmartSound(Clip(5.0));
    // A fade of 0 stops the sound within the call, with no step in between. The clip lasts five
    // seconds, so it cannot have ended by itself.
    AudioController::StopSound(sound->source.get(), 0);
    EXPECT_FALSE(sound->source->isPlaying());
    EXPECT_FALSE(sound->source->clip());
    EXPECT_TRUE(c.activeSounds().empty());
}

TEST_F(AudioTest, RandomMusicPlaysOneOfTheTracks) {
    StartUp();
    auto first = Clip(), second = Clip();
    // The shipped list is empty, so tracks have to be set before random music can play. Either one
    // is accepted, since the pick is random.
    AudioController::SetMusicAudioClips({first, second});
    AudioController::PlayRandomMusic();
    ASSERT_EQ(Controller().activeMusic().size(), 1u);
    Engine::AudioSource* s = Controller().activeMusic()[0].get();
    EXPECT_TRUE(s->clip() == first || s->clip() == second);
    EXPECT_TRUE(s->loop());
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, ACaseCallsBackWhenItsClipHasPlayedThrough) {
    StartUp();
    int ended = 0;
    // One second of clip at pitch 2 takes 0.5 seconds: no call is due at 0.4, one is due by 0.6,
    // and the two seconds after that must not bring a second.
    auto sound = AudioController::PlaySmartSound(Clip(1.0), 1.0f, 2.0f);
    sound->OnComplete([&] { ++ended; });
    StepSeconds(0.4);
    EXPECT_EQ(ended, 0);
    StepSeconds(0.2);
    EXPECT_EQ(ended, 1);
    StepSeconds(2.0);
    EXPECT_EQ(ended, 1);
}

TEST_F(AudioTest, VolumeZeroMutesEverySourceAndIsStored) {
    StartUp();
    std::vector<float> heard;
    // The listener writes into heard by reference; heard is declared first and so outlives the
    // connection.
    auto connection = AudioController::OnVolumeChanged().Add([&](float v) { heard.push_back(v); });
    AudioController::PlaySound(Clip());
    // Custom sources are kept apart from the shared ones, so the loop over audioSources below does
    // not cover this one.
    auto custom = AudioController::GetCustomSource(false, AudioType::Sound);

    AudioController::SetVolume(0);
    for (const auto& s : Controller().audioSources()) EXPECT_FLOAT_EQ(s->volume(), 0.0f);
    EXPECT_FLOAT_EQ(custom->source->volume(), 0.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("settings_Volume"));
    // The fallback of -1 tells a stored 0 from a missing value.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("settings_Volume", -1), 0.0f);
    // The audio module counts as enabled by its volume: off at 0 and on again at 1, with no switch
    // of its own being touched.
    EXPECT_FALSE(AudioController::IsAudioModuleEnabled());

    AudioController::SetVolume(1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("settings_Volume", -1), 1.0f);
    EXPECT_TRUE(AudioController::IsAudioModuleEnabled());
    // One notice per change, in order, with the new value.
    EXPECT_EQ(heard, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(AudioTest, TheVibrationSwitchIsStoredAsTextAndSurvivesARestart) {
    StartUp();
    std::vector<bool> heard;
    auto connection = AudioController::OnVibrationChanged().Add([&](bool v) { heard.push_back(v); });
    AudioController::SetVibrationState(false);
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "False");
    EXPECT_FALSE(AudioController::IsVibrationModuleEnabled());
    EXPECT_EQ(heard, std::vector<bool>{false});

    // Clears what a new process would not have before the world is started again. The shipped
    // default is on, so the final check can pass only if the stored "False" was read.
    AudioController::ResetStatics();
    PrefsSettings::ResetStatics();
    Restart();
    StartUp();
    EXPECT_FALSE(AudioController::IsVibrationEnabled());
}

TEST_F(AudioTest, CustomSourcesAreExclusiveUntilReleased) {
    StartUp();
    auto a = AudioController::GetCustomSource(false, AudioType::Music);
    // The first source has not been released, so this request must be given another.
    auto b = AudioController::GetCustomSource(false, AudioType::Sound);
    ASSERT_TRUE(a && b && a->source && b->source);
    EXPECT_NE(a->source.get(), b->source.get());
    EXPECT_TRUE(a->source->loop());
    for (const auto& shared : Controller().audioSources()) EXPECT_NE(shared.get(), a->source.get());

    a->source->SetClip(Clip(5.0));
    a->Play();
    // A release with no fade stops the source at once and makes it free for the next request.
    AudioController::ReleaseCustomSource(a, 0);
    EXPECT_FALSE(a->source->isPlaying());
    // Gets the first source back although it was made for music and is now asked for as sound, so
    // the number of custom sources stays at 2. The argument true makes it release itself when its
    // clip ends.
    auto c = AudioController::GetCustomSource(true, AudioType::Sound);
    EXPECT_EQ(c->source.get(), a->source.get());
    EXPECT_EQ(Controller().customSources().size(), 2u);

    // An auto-released source is free again once its clip is over.
    c->source->SetClip(Clip(0.5));
    c->Play();
    // While c plays, a request must get some other source. That one is not released, and neither
    // is b, so after the clip ends c's source is the free one the last request finds.
    EXPECT_NE(AudioController::GetCustomSource(false, AudioType::Sound)->source.get(), c->source.get());
    StepSeconds(0.6);
    EXPECT_EQ(AudioController::GetCustomSource(false, AudioType::Sound)->source.get(), c->source.get());
}

TEST_F(AudioTest, FaultsAreReportedAndPlayNothing) {
    StartUp();
    AudioController::PlayMusic(nullptr);
    EXPECT_FALSE(AudioController::PlaySmartSound(nullptr));
    // One message from the music call and one from the sound call.
    EXPECT_EQ(log.Count("[AudioController]: Audio clip is null"), 2);
    EXPECT_TRUE(Controller().activeMusic().empty());

    // A second controller is refused; the first stays in charge.
    AudioController* first = AudioController::Instance();
    // Create hands back the controller already in charge, and the refused one must not have added
    // sources: the count stays at four.
    EXPECT_EQ(AudioController::Create(std::make_shared<AudioSettings>(), Find("Initialiser")), first);
    EXPECT_TRUE(log.Contains("[Audio Controller]: Module already exists!"));
    EXPECT_EQ(Controller().audioSources().size(), 4u);

    // Without this reset the next Create would be refused because a controller exists, and the
    // check for missing settings would not be reached.
    AudioController::ResetStatics();
    EXPECT_FALSE(AudioController::Create(nullptr, Find("Initialiser")));
    EXPECT_TRUE(log.Contains("[AudioController]: Audio Settings is NULL! Please assign audio settings scriptable on "
                             "Audio Controller script."));
    // A failed Create must leave no half-made controller behind.
    EXPECT_FALSE(AudioController::Instance());
}

TEST_F(AudioTest, PrefsOfTheWrongTypeOrMalformedFallBackToTheirDefaults) {
    PlayerPrefs::SetString("settings_Vibration", "maybe");
    StartUpWithFixturePrefs();
    EXPECT_FALSE(AudioController::IsVibrationEnabled());  // the fixture's default
    EXPECT_TRUE(log.Contains("settings_Vibration holds \"maybe\""));

    // The key is declared as Bool, so asking for a float gives 0 and a message, not a conversion.
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(PrefsSettings::Key::Vibration), 0.0f);
    EXPECT_TRUE(log.Contains("Incorrect settings type"));
    // Writing through the wrong kind is refused as well: nothing reaches the store.
    PrefsSettings::SetBool(PrefsSettings::Key::Volume, true);
    EXPECT_FALSE(PlayerPrefs::HasKey("settings_Volume"));

    // Text in other cases and with blanks still reads.
    PlayerPrefs::SetString("settings_Vibration", " true ");
    // Stored text is read when the settings are initialised, so a value put straight into
    // PlayerPrefs needs a new Init to be seen. The default is off, so true must come from the
    // text.
    PrefsSettings::Init(Engine::Assets::Load<PrefsSettings>("Fixture Prefs"));
    EXPECT_TRUE(PrefsSettings::GetBool(PrefsSettings::Key::Vibration));
}

// Every kind a key can be declared with keeps its value in its stored form, reads it back in a
// new start, and falls back to its default when what is stored does not read as its kind.
TEST_F(AudioTest, EveryKindOfSettingIsStoredInItsFormAndReadBack) {
    using Key = PrefsSettings::Key;
    // One row per kind: its name and list in the settings asset, its default as JSON, how to set
    // it, and what to expect afterwards. storedText is null for a kind that is not kept as text.
    struct Case {
        const char* type;
        const char* list;
        const char* defaultJson;
        std::function<void()> set;
        const char* storedText;  // the text form, for the kinds kept as text
        std::function<void()> expectSet;
        std::function<void()> expectDefault;
    };
    const Engine::DateTime moment = Engine::DateTime::FromCivil(2026, 2, 28, 23, 5, 9, Engine::DateTime::Kind::Local);
    // All rows use the Vibration key, because a key's kind comes from the settings asset and not
    // from its name. The long value is beyond 32 bits, so a narrowing on the way would show.
    const std::vector<Case> cases = {
        {"Int", "intSettings", "7", [] { PrefsSettings::SetInt(Key::Vibration, -42); }, nullptr,
         [] {
             // Int has no text form to compare, so its stored number is checked here directly.
             EXPECT_EQ(PlayerPrefs::GetInt("settings_Vibration", 0), -42);
             EXPECT_EQ(PrefsSettings::GetInt(Key::Vibration), -42);
         },
         [] { EXPECT_EQ(PrefsSettings::GetInt(Key::Vibration), 7); }},
        {"Long", "longSettings", "5", [] { PrefsSettings::SetLong(Key::Vibration, 9000000000LL); }, "9000000000",
         [] { EXPECT_EQ(PrefsSettings::GetLong(Key::Vibration), 9000000000LL); },
         [] { EXPECT_EQ(PrefsSettings::GetLong(Key::Vibration), 5); }},
        {"Double", "doubleSettings", "0.25", [] { PrefsSettings::SetDouble(Key::Vibration, 0.1); }, "0.1",
         [] { EXPECT_DOUBLE_EQ(PrefsSettings::GetDouble(Key::Vibration), 0.1); },
         [] { EXPECT_DOUBLE_EQ(PrefsSettings::GetDouble(Key::Vibration), 0.25); }},
        {"String", "stringSettings", "\"harbour\"", [] { PrefsSettings::SetString(Key::Vibration, "a b"); }, "a b",
         [] { EXPECT_EQ(PrefsSettings::GetString(Key::Vibration), "a b"); },
         [] { EXPECT_EQ(PrefsSettings::GetString(Key::Vibration), "harbour"); }},
        {"DateTime", "dateTimeSettings", "\"2020-01-02 03:04:05\"",
         [&] { PrefsSettings::SetDateTime(Key::Vibration, moment); }, "2026-02-28 23:05:09",
         [&] { EXPECT_EQ(PrefsSettings::GetDateTime(Key::Vibration).ticks(), moment.ticks()); },
         [] {
             EXPECT_EQ(PrefsSettings::GetDateTime(Key::Vibration).ToString(), "2020-01-02 03:04:05");
         }},
    };
    StartUp();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Gives each row its own asset, "Kind Prefs 0" to "Kind Prefs 4", so that loading by name
        // cannot find the settings of an earlier row.
        const std::string name = "Kind Prefs " + std::to_string(n++);
        // For Int the lists come out as "intSettings": [{"defaultValue": 7, "value": 7}]. The
        // default is pasted in as it stands, so the text and date rows carry their own quotes.
        Engine::Testing::AddFixtureDataAsset(
            *world, name,
            std::string(R"({"type": "PrefsSettings", "fields": {"settings": {"settingInfos": [{"key": "Vibration", "fieldType": ")") +
                c.type + R"(", "index": 0}], ")" + c.list + R"(": [{"defaultValue": )" + c.defaultJson +
                R"(, "value": )" + c.defaultJson + "}]}}}");
        // Removes what the row before stored; otherwise it would be read as this row's kind and
        // the default could not be checked.
        PlayerPrefs::DeleteKey("settings_Vibration");
        PrefsSettings::Init(Engine::Assets::Load<PrefsSettings>(name));
        c.expectDefault();  // nothing stored yet
        EXPECT_FALSE(PlayerPrefs::HasKey("settings_Vibration"));

        c.set();
        if (c.storedText) {
            EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), c.storedText);
        }
        // A new start reads what was stored.
        PrefsSettings::Init(Engine::Assets::Load<PrefsSettings>(name));
        c.expectSet();
        // Asked as another kind, the key answers nothing and stores nothing.
        EXPECT_FALSE(PrefsSettings::GetBool(Key::Vibration));

        // Int is left out because it is not kept as text, and String because any text is a valid
        // value for it.
        if (c.storedText && std::string(c.type) != "String") {
            PlayerPrefs::SetString("settings_Vibration", "not-a-value");
            PrefsSettings::Init(Engine::Assets::Load<PrefsSettings>(name));
            c.expectDefault();
            EXPECT_TRUE(log.Contains("settings_Vibration holds \"not-a-value\""));
        }
    }
    // A text that is no date leaves the stored date alone.
    PrefsSettings::SetDateTime(Key::Vibration, std::string("2021-02-30 10:00:00"));
    // The last row was DateTime and left "not-a-value" in the store. February 30 does not exist,
    // so the refused date must leave that text as it was.
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "not-a-value");
    // 2024 is a leap year, so this date is valid. The blanks around it are dropped before it is
    // stored.
    PrefsSettings::SetDateTime(Key::Vibration, std::string(" 2024-02-29 10:00:00 "));
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "2024-02-29 10:00:00");
}

TEST_F(AudioTest, SettingsThatDoNotDeclareAKeyReportItAndKeepGoing) {
    // Volume is not declared at all, and Vibration points at slot 3 of an empty list: two
    // different faults, each with its own message.
    Engine::Testing::AddFixtureDataAsset(*world, "Short Prefs", R"({"type": "PrefsSettings", "fields": {"settings": {
        "settingInfos": [{"key": "Vibration", "fieldType": "Bool", "index": 3}], "boolSettings": [], "floatSettings": []}}})");
    Engine::Testing::AddFixtureDataAsset(*world, "Short Prefs Module",
                                         R"({"type": "PrefsInitModule", "fields": {"prefsSettings": "Short Prefs"}})");
    StartUp({"Short Prefs Module", "AudioControllerInitModule"});
    ASSERT_TRUE(AudioController::Instance());
    // An undeclared float reads as 0, so the controller starts silent and does not fall back to
    // the shipped volume of 1.
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 0.0f);
    EXPECT_TRUE(log.Contains("[Prefs Settings]: Volume is not declared in the settings"));
    EXPECT_TRUE(log.Contains("[Prefs Settings]: Vibration names slot 3 that its list does not have"));
    // The volume can still be changed for the running game although the settings have no slot for
    // it.
    AudioController::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 0.5f);
}

// Writes the calls it receives as text into a list owned by the test, which must outlive this
// backend. For a pattern it notes the number of entries and the repeat index, not the timings.
// Questions about the vibrator are not noted.
class RecordingVibrator final : public Engine::Vibrator::Backend {
public:
    explicit RecordingVibrator(std::vector<std::string>& calls, bool has) : calls_(calls), has_(has) {}
    bool HasVibrator() override { return has_; }
    void Vibrate(long ms) override { calls_.push_back("vibrate " + std::to_string(ms)); }
    void Vibrate(const std::vector<long>& pattern, int repeat) override {
        calls_.push_back("pattern " + std::to_string(pattern.size()) + " " + std::to_string(repeat));
    }
    void Cancel() override { calls_.push_back("cancel"); }

private:
    std::vector<std::string>& calls_;
    bool has_;
};

TEST(VibrationTest, OnlyAPhoneWithAVibratorBuzzes) {
    std::vector<std::string> calls;
    // No backend is set yet, which is what stands for a desktop; the call must simply return.
    Vibration::Vibrate(50);  // a desktop: nothing happens
    EXPECT_FALSE(Vibration::IsOnMobile());
    EXPECT_FALSE(Vibration::HasVibrator());

    // Being on a phone and having a vibrator are separate answers: with this backend the first is
    // true, yet no call may reach it.
    Engine::Vibrator::SetBackend(std::make_unique<RecordingVibrator>(calls, false));
    EXPECT_TRUE(Vibration::IsOnMobile());
    Vibration::Vibrate(50);
    EXPECT_TRUE(calls.empty());

    Engine::Vibrator::SetBackend(std::make_unique<RecordingVibrator>(calls, true));
    Vibration::Vibrate();
    Vibration::Vibrate(50);
    // A length of 0 must not reach the backend, so it leaves no entry in the list.
    Vibration::Vibrate(0);
    Vibration::Vibrate({0, 20, 10, 20}, -1);
    // A pattern of two entries has indexes 0 and 1, so 2 is refused, while -1 above is passed on.
    // The empty pattern below is dropped too.
    Vibration::Vibrate({0, 20}, 2);  // repeat index outside the pattern
    Vibration::Vibrate({}, -1);
    Vibration::Cancel();
    // Seven calls leave four entries. The call without a length shows up as 400 milliseconds, its
    // default.
    EXPECT_EQ(calls, (std::vector<std::string>{"vibrate 400", "vibrate 50", "pattern 4 -1", "cancel"}));
    // The backend is static and holds a reference to the local list, so it has to go before the
    // list does.
    Engine::Vibrator::SetBackend(nullptr);
}

}  // namespace
