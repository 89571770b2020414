#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"

namespace Engine {

// A clip player without a state machine: holds named clips and plays one at a time on the
// scaled frame clock. A clip that does not loop stops playing at its end. Disabling the
// component (or deactivating its object) stops it.
class SimpleAnimation final : public AnimationPlayer {
public:
    const char* TypeName() const override { return "SimpleAnimation"; }

    // Adds or replaces the clip of the same name. The first clip added is the default clip
    // unless `defaultClip` names another.
    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(std::string_view name) const;
    const std::vector<AnimationClip>& clips() const { return clips_; }
    int clipCount() const { return static_cast<int>(clips_.size()); }

    const std::string& defaultClip() const;
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    // Plays the default clip whenever the component is enabled.
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }

    // Starts the clip from its beginning (a clip already playing restarts). False, with a
    // warning, for an unknown clip.
    bool Play();
    bool Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const { return playing_ >= 0; }
    void Stop();
    void Stop(std::string_view name);
    // Seconds since the playing clip began, loops counted on; 0 when nothing plays.
    double time() const { return playing_ >= 0 ? time_ : 0.0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AdvanceFrame(const TimeState& time) override;
    void Advance(double dt);

    static void Reflect(TypeBuilder<SimpleAnimation>& t);

private:
    int Find(std::string_view name) const;
    void Check(AnimationClip& clip);

    std::vector<AnimationClip> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    int playing_ = -1;
    double time_ = 0;
    bool fresh_ = false;
    unsigned serial_ = 0;  // changes with every Play and Stop
};

}  // namespace Engine
