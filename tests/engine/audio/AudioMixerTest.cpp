/*
 * Drives AudioMixer without an audio device: voices are started from constant or ramp clips, mixed
 * into a plain buffer and compared sample by sample. The output is interleaved stereo, so out[2 *
 * i] is the left sample of frame i. Each Mix call moves the voices on, and later checks in a test
 * depend on the earlier calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioMixer.h"

namespace Engine {
namespace {

std::shared_ptr<AudioClip> Constant(float value, int frames, int channels = 1, int frequency = 48000) {
    std::string error;
    auto c = AudioClip::Create("c", std::vector<float>(static_cast<std::size_t>(frames * channels), value), channels,
                               frequency, error);
    EXPECT_TRUE(c) << error;
    return c;
}

std::vector<float> Mix(AudioMixer& m, int frames) {
    // The buffer starts at 9, so a mixer that added to it or skipped a frame would show.
    std::vector<float> out(static_cast<std::size_t>(2 * frames), 9.0f);
    m.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, SumsVoicesWithVolumeAndClamps) {
    AudioMixer m;
    m.Start(Constant(0.5f, 100), 0, 0.5f, 1, false);
    auto out = Mix(m, 4);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.25f) << "mono reaches both channels at its volume";
    // With the first voice still running, the sum is 0.25 + 0.5 + 0.5 = 1.25.
    m.Start(Constant(0.5f, 100), 0, 1, 1, false);
    m.Start(Constant(0.5f, 100), 0, 1, 1, false);
    out = Mix(m, 4);
    for (float s : out) EXPECT_FLOAT_EQ(s, 1.0f) << "1.25 is clamped";
    // Master volume applies before the clamp: 1.25 * 0.5 = 0.625, where clamping first would give
    // 0.5.
    m.SetMasterVolume(0.5f);
    out = Mix(m, 1);
    EXPECT_FLOAT_EQ(out[0], 0.625f);
}

TEST(AudioMixer, VoiceEndsAtItsClipsEndAndLoopWraps) {
    AudioMixer m;
    m.Start(Constant(0.5f, 10), 0, 1, 1, false);
    auto out = Mix(m, 16);
    EXPECT_FLOAT_EQ(out[2 * 9], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 10], 0.0f) << "silence after the end";
    EXPECT_EQ(m.voiceCount(), 0u);
    const std::uint64_t id = m.Start(Constant(0.5f, 10), 0, 1, 1, true);
    // 35 frames pass the end of the 10-frame clip three times.
    out = Mix(m, 35);
    EXPECT_FLOAT_EQ(out[2 * 34], 0.5f);
    EXPECT_EQ(m.voiceCount(), 1u);
    m.Stop(id);
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixer, PitchAndClipRateSetTheStep) {
    AudioMixer m(48000);
    // A voice advances by pitch * clip rate / output rate clip frames per output frame: 2 here,
    // 0.5 for the 24000 Hz clip below.
    m.Start(Constant(0.5f, 10), 0, 1, 2, false);  // twice as fast: 5 output frames
    auto out = Mix(m, 8);
    EXPECT_FLOAT_EQ(out[2 * 4], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 5], 0.0f);
    m.Start(Constant(0.5f, 10, 1, 24000), 0, 1, 1, false);  // half the rate: 20 output frames
    out = Mix(m, 24);
    EXPECT_FLOAT_EQ(out[2 * 19], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 20], 0.0f);
}

TEST(AudioMixer, InterpolatesBetweenFramesAndKeepsStereoApart) {
    std::string error;
    auto ramp = AudioClip::Create("ramp", {0.0f, 1.0f, 0.4f, -1.0f}, 2, 48000, error);
    ASSERT_TRUE(ramp) << error;
    AudioMixer m;
    // Half a clip frame per output frame, so output frame 1 lies midway: left (0 + 0.4) / 2 = 0.2,
    // right (1 - 1) / 2 = 0.
    m.Start(ramp, 0, 1, 0.5f, false);
    auto out = Mix(m, 2);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[1], 1.0f);
    EXPECT_FLOAT_EQ(out[2], 0.2f);
    EXPECT_FLOAT_EQ(out[3], 0.0f);
}

TEST(AudioMixer, PauseSilencesAndHoldsPlace) {
    AudioMixer m;
    const auto id = m.Start(Constant(0.5f, 10), 0, 1, 1, false);
    m.SetPaused(true);
    // 100 frames would outlast the 10-frame clip if a paused mixer still moved its voices.
    Mix(m, 100);
    EXPECT_EQ(m.voiceCount(), 1u);
    m.SetPaused(false);
    // The last argument pauses this one voice, unlike SetPaused, which holds the whole mixer.
    m.Set(id, 1, 1, true);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.0f);
    m.Set(id, 1, 1, false);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.5f);
}

}  // namespace
}  // namespace Engine
