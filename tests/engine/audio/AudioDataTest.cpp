/*
 * Loads scenes from JSON and checks that an AudioSource finds its clip by name, takes its fields
 * and starts by itself. The clip is registered in memory, so no sound file is needed. A name the
 * library cannot resolve must fail the load and point at the field.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/SceneFixture.h"

namespace Engine::Testing {
namespace {

class AudioDataTest : public SceneTest {
protected:
    AudioDataTest() {
        // Component types and the clip must both be registered before Load, which looks them up by
        // the names in the JSON.
        RegisterAudioComponents(ComponentRegistry::Instance());
        AudioClipLibrary::Register("beep", AudioClip::CreateSilent("beep", 0.5));
    }
    ~AudioDataTest() override { AudioClipLibrary::Clear(); }
};

TEST_F(AudioDataTest, SourcesNameTheirClipsAndPlayOnAwake) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Camera", "components": [
      {"type": "AudioListener"},
      {"type": "AudioSource", "fields": {"clip": "beep", "volume": 3, "pitch": 2, "loop": false}}]}]})"));
    auto* source = Find("Camera")->GetComponent<AudioSource>();
    ASSERT_TRUE(source->clip());
    EXPECT_EQ(source->clip()->name(), "beep");
    EXPECT_FLOAT_EQ(source->volume(), 1.0f) << "brought into range";
    EXPECT_TRUE(source->isPlaying()) << "play on awake is on by default";
    // At pitch 2 the 0.5 s clip lasts 0.25 s, so it still plays at 0.2 s and has ended by 0.3 s.
    StepSeconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->isPlaying()) << "0.5 s at pitch 2";
}

TEST_F(AudioDataTest, UnknownClipStopsTheLoadWithItsField) {
    auto err = FixtureSceneError(*world, R"({"objects": [{"name": "Horn", "components": [
      {"type": "AudioSource", "fields": {"clip": "no-such-sound"}}]}]})");
    ASSERT_TRUE(err);
    EXPECT_NE(err->message.find("no-such-sound"), std::string::npos) << err->message;
    EXPECT_EQ(err->field, "clip");
}

}  // namespace
}  // namespace Engine::Testing
