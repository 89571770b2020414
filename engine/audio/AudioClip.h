#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Sound data: float samples at the clip's own rate, one or two interleaved channels. A clip
// made for timing only has a length and no samples (it plays silence).
class AudioClip {
public:
    // `seconds` of silence.
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, double seconds);
    // Interleaved samples in [-1, 1]; `channels` 1 or 2, `frequency` in Hz (1000 to 384000).
    // Null, with `error` set, when the arguments are out of range.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels, int frequency,
                                             std::string& error);
    // A WAV file (any format SDL reads), converted to float; more than two channels are mixed
    // down to two. Named `name`, or after the file without its extension. Null, with `error`
    // set, when the file is missing or not a WAV file.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string& error, std::string name = {});

    const std::string& name() const { return name_; }
    double length() const { return length_; }  // seconds
    int frequency() const { return frequency_; }  // Hz
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    const std::vector<float>& samples() const { return samples_; }  // empty for silence

private:
    AudioClip() = default;

    std::string name_;
    double length_ = 0;
    int frequency_ = 48000;
    int channels_ = 1;
    std::size_t frames_ = 0;
    std::vector<float> samples_;
};

}  // namespace Engine
