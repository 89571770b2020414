/*
 * Plays one clip at a time from a list of named clips and relays the events its clock passes. The
 * playing clip is held as an index into the list, -1 for none, and Play and Stop set that index
 * and the time together. Each frame's Advance moves the time and fires the events in between. A
 * serial number, raised by Play, Stop and AddClip, tells that walk when an event handler has
 * changed the playback under it.
 */
#include "engine/animation/SimpleAnimation.h"

#include "engine/core/Debug.h"

namespace Engine {

void SimpleAnimation::Check(AnimationClip& clip) {
    if (!clip.Normalise())
        Debug::LogError("Animation on '{}': clip '{}' has no valid length; it lasts {} s", GetName(), clip.name,
                        AnimationClip::kDefaultLength);
}

void SimpleAnimation::Awake() {
    for (AnimationClip& c : clips_) Check(c);
}

void SimpleAnimation::AddClip(AnimationClip clip) {
    Check(clip);
    ++serial_;  // an event handler that adds clips ends the walk over the old ones
    const int i = Find(clip.name);
    if (i >= 0) {
        if (playing_ == i) Stop();
        clips_[static_cast<std::size_t>(i)] = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
}

int SimpleAnimation::Find(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimationClip* SimpleAnimation::GetClip(std::string_view name) const {
    const int i = Find(name);
    return i < 0 ? nullptr : &clips_[static_cast<std::size_t>(i)];
}

const std::string& SimpleAnimation::defaultClip() const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    if (!defaultClip_.empty()) return defaultClip_;
    return clips_.empty() ? none : clips_.front().name;
}

bool SimpleAnimation::Play() {
    if (clips_.empty() && defaultClip_.empty()) {
        Debug::LogWarning("Animation on '{}' has no clip to play", GetName());
        return false;
    }
    return Play(defaultClip());
}

bool SimpleAnimation::Play(std::string_view name) {
    const int i = Find(name);
    if (i < 0) {
        Debug::LogWarning("Animation on '{}': clip '{}' could not be found", GetName(), name);
        return false;
    }
    playing_ = i;
    time_ = 0;
    fresh_ = true;
    ++serial_;
    return true;
}

bool SimpleAnimation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == name;
}

void SimpleAnimation::Stop() {
    playing_ = -1;
    time_ = 0;
    ++serial_;
}

void SimpleAnimation::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

void SimpleAnimation::OnEnable() {
    AnimationPlayer::OnEnable();
    if (playAutomatically_ && !isPlaying() && !clips_.empty()) Play();
}

void SimpleAnimation::OnDisable() {
    AnimationPlayer::OnDisable();
    Stop();
}

void SimpleAnimation::Advance(double dt) {
    // Written as a negation so that a NaN step is refused along with a negative one.
    if (playing_ < 0 || !(dt >= 0)) return;
    const AnimationClip& clip = clips_[static_cast<std::size_t>(playing_)];
    const double from = time_;
    time_ += dt;
    // Play sets fresh_ and the first step clears it, so an event at time 0 counts once, in that
    // first step.
    const bool includeFrom = fresh_;
    fresh_ = false;
    const unsigned serial = serial_;
    const bool undisturbed = clip.ForEachEventPassed(from, time_, includeFrom, [&](const AnimationEvent& e) {
        RelayEvent(e.name);
        return serial_ == serial && isActiveAndEnabled();
    });
    // A clip that a handler has just started must not be stopped here, so the end counts after an
    // undisturbed step alone. A 1 s clip at 0.9 s stops after a step of 0.2 s.
    if (undisturbed && !clip.loop && time_ >= clip.length) Stop();
}

void SimpleAnimation::AdvanceFrame(const TimeState& time) { Advance(time.deltaTime); }

}  // namespace Engine
