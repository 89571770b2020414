/*
 * Checks when an AudioSource counts as playing and where its time stands, using silent clips and
 * stepped frames instead of a device. The fixture builds one object with one source, and the tests
 * start it by hand and advance the world with Step. PlayingFor turns the number of frames until
 * the source stops into seconds, which are then compared with clip length over pitch. Pausing the
 * source and pausing the listener are told apart by what isPlaying reports.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/WorldFixture.h"

namespace Engine::Testing {
namespace {

class AudioSourceTest : public WorldTest {
protected:
    void SetUp() override {
        go = Create("Audio");
        source = go->AddComponent<AudioSource>();
        // Automatic start is off so that a test decides when the clip begins; one test below turns
        // it on again.
        source->SetPlayOnAwake(false);
        oneSecond = AudioClip::CreateSilent("beep", 1.0);
    }
    // Seconds of 1/100 s frames until the source stops (capped at 10 s).
    double PlayingFor() {
        double t = 0;
        // The cap ends the loop for a source that never stops, so a failure shows as about 10 s
        // instead of a hang.
        while (source->isPlaying() && t < 10) {
            Step(0.01);
            t += 0.01;
        }
        return t;
    }
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> oneSecond;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverThePitch) {
    struct Row {
        float pitch;
        double seconds;
    } rows[] = {{1, 1.0}, {2, 0.5}, {0.5f, 2.0}};
    for (const Row& r : rows) {
        source->SetClip(oneSecond);
        source->SetPitch(r.pitch);
        source->Play();
        ASSERT_TRUE(source->isPlaying());
        // PlayingFor counts whole 0.01 s frames, so the tolerance is just over one frame.
        EXPECT_NEAR(PlayingFor(), r.seconds, 0.011) << "pitch " << r.pitch;
        EXPECT_FALSE(world->findService<AudioSystem>()->outputOpen()) << "tests never open a device";
    }
}

TEST_F(AudioSourceTest, TimingIgnoresTheTimeScale) {
    // A scale of 0 stops scaled game time, yet the clip still has to end after one real second of
    // frames.
    Time::SetTimeScale(0);
    source->SetClip(oneSecond);
    source->Play();
    EXPECT_NEAR(PlayingFor(), 1.0, 0.011);
}

TEST_F(AudioSourceTest, LoopWrapsAndKeepsPlaying) {
    source->SetClip(oneSecond);
    source->SetLoop(true);
    source->Play();
    // 25 frames of 0.1 s make 2.5 s; two full passes of the 1 s clip leave the place at 0.5.
    StepFrames(25, 0.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
}

TEST_F(AudioSourceTest, OneShotPlaysBesideTheClipAndStopEndsIt) {
    source->SetClip(oneSecond);
    // A one-shot alone makes isPlaying true, while time() follows only the main clip and stays at
    // 0.
    source->PlayOneShot(AudioClip::CreateSilent("click", 0.3));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.0) << "the main clip is not started";
    EXPECT_NEAR(PlayingFor(), 0.3, 0.011);
    source->PlayOneShot(AudioClip::CreateSilent("click", 0.3));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndListenerPauseFreezesEverything) {
    source->SetClip(oneSecond);
    source->Play();
    StepFrames(3, 0.1);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds pass, longer than the clip, so a place that still moved would not read 0.3
    // afterwards.
    StepFrames(20, 0.1);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3, 1e-6);
    // Under a listener pause the source still reports that it is playing, though its time stands
    // still.
    AudioListener::SetPause(true);
    StepFrames(20, 0.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3, 1e-6);
    // The pause must be lifted before measuring, or PlayingFor would run to its cap. 0.7 s of the
    // clip is left after the first 0.3 s.
    AudioListener::SetPause(false);
    EXPECT_NEAR(PlayingFor(), 0.7, 0.011);
}

TEST_F(AudioSourceTest, ListenerVolumeIsClamped) {
    AudioListener::SetVolume(2);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(-1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesAndDisablingStops) {
    source->SetClip(oneSecond);
    source->Play();
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on an inactive object logs a warning and starts nothing; it is not remembered for the
    // next enable.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("Audio source on 'Audio' is disabled and cannot play"));
    source->SetPlayOnAwake(true);
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "play on awake starts the clip on every enable";
}

TEST_F(AudioSourceTest, PlayWithoutClipWarns) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("has no clip to play"));
}

}  // namespace
}  // namespace Engine::Testing
