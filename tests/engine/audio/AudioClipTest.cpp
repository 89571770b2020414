/*
 * Writes small WAV files into a temporary folder and loads them back, directly through AudioClip
 * and by name through AudioClipLibrary. The fixture owns the folder and removes it after each
 * test. The library's folder and clips are static state shared by the tests in a process, so they
 * have to be put back. Clips built in memory are checked for shape without touching the disk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "KelpPaths.h"

namespace Engine {
namespace {

// A 16-bit PCM WAV file of the given samples.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int channels, int rate) {
    std::ofstream f(path, std::ios::binary);
    // Copies the value's bytes as they lie in memory. WAV fields are little-endian, so this writer
    // relies on a little-endian host.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    f << "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data header make 36, plus the samples.
    u32(36 + data);
    f << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: 8000 Hz in stereo gives 8000 * 2 * 2 = 32000. The next field is the size
    // of one frame, here 4.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    f << "data";
    u32(data);
    f.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(data));
}

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: tests of this fixture run side by side under ctest -j.
        dir = std::filesystem::temp_directory_path() / ("kelp_audio_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // Drops clips read from the folder, so a later test does not get one whose file is gone.
        AudioClipLibrary::Clear();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(AudioClipFiles, WavLoadsAsFloatWithItsLength) {
    std::vector<std::int16_t> samples(8000, 0);
    // 16384 / 32768 is 0.5 and -32768 / 32768 is -1. Samples are interleaved, so these two are the
    // left and right of frame 0.
    samples[0] = 16384;
    samples[1] = -32768;
    WriteWav(dir / "click.wav", samples, 2, 8000);  // 4000 stereo frames: 0.5 s
    std::string error;
    auto clip = AudioClip::LoadWav((dir / "click.wav").string(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "click");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->frames(), 4000u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_NEAR(clip->samples()[0], 0.5f, 1e-4);
    EXPECT_NEAR(clip->samples()[1], -1.0f, 1e-4);
}

TEST_F(AudioClipFiles, BadFilesAndNamesAreRefused) {
    std::ofstream(dir / "noise.wav") << "not a wave file at all";
    std::string error;
    EXPECT_FALSE(AudioClip::LoadWav((dir / "noise.wav").string(), error));
    EXPECT_NE(error.find("noise.wav"), std::string::npos) << error;
    EXPECT_FALSE(AudioClip::LoadWav((dir / "missing.wav").string(), error));
    AudioClipLibrary::SetFolder(dir.string());
    WriteWav(dir / "ok.wav", std::vector<std::int16_t>(100, 0), 1, 8000);
    auto ok = AudioClipLibrary::Get("ok", error);
    ASSERT_TRUE(ok) << error;
    // A second request returns the same shared clip, compared here by pointer.
    EXPECT_EQ(AudioClipLibrary::Get("ok", error), ok);
    // A name that would lead out of the sound folder is refused as a name, with a message of its
    // own.
    EXPECT_FALSE(AudioClipLibrary::Get("../ok", error));
    EXPECT_NE(error.find("not a valid"), std::string::npos);
    // TearDown clears clips but sets no folder, so the test points the library back at the real
    // sounds.
    AudioClipLibrary::SetFolder(KELP_ASSETS_DIR "/sounds");
}

TEST(AudioClip, InMemoryClipsCheckTheirShape) {
    std::string error;
    // Three samples do not divide into stereo frames; the next two calls fail on the channel count
    // and on the sample rate.
    EXPECT_FALSE(AudioClip::Create("x", {0, 0, 0}, 2, 48000, error));
    EXPECT_FALSE(AudioClip::Create("x", {0}, 3, 48000, error));
    EXPECT_FALSE(AudioClip::Create("x", {0}, 1, 10, error));
    auto c = AudioClip::Create("x", std::vector<float>(4800, 2.0f), 1, 48000, error);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->length(), 0.1);
    EXPECT_FLOAT_EQ(c->samples()[0], 1.0f) << "samples are clamped to [-1, 1]";
    // A negative length gives an empty clip, not a null one.
    EXPECT_DOUBLE_EQ(AudioClip::CreateSilent("s", -3)->length(), 0.0);
}

}  // namespace
}  // namespace Engine
