/*
 * Plays clips on a SimpleAnimation by hand or on enable and checks when they stop and which events
 * they raise. The fixture leaves the object inactive, so each test picks its settings first and
 * then activates it.
 */
#include <gtest/gtest.h>

#include "engine/animation/SimpleAnimation.h"
#include "tests/engine/animation/AnimationFixture.h"

namespace Engine::Testing {
namespace {

// Length and event times are in seconds, so an event at the clip's length fires at its end.
AnimationClip Clip(const char* name, double length, bool loop, std::vector<AnimationEvent> events = {}) {
    AnimationClip c;
    c.name = name;
    c.length = length;
    c.loop = loop;
    c.events = std::move(events);
    return c;
}

class SimpleAnimationTest : public AnimationTest {
protected:
    void SetUp() override {
        go = Create("Gate");
        recorder = go->AddComponent<EventRecorder>();
        // Inactive before the component is added, so automatic play cannot begin before the clips
        // are in.
        go->SetActive(false);
        anim = go->AddComponent<SimpleAnimation>();
        // Open must be added first, because the first clip is the default.
        anim->AddClip(Clip("Open", 0.5, false, {{"Opened", 0.5}}));
        anim->AddClip(Clip("Sway", 1.0, true, {{"Creak", 0.1}}));
    }
    GameObject* go = nullptr;
    EventRecorder* recorder = nullptr;
    SimpleAnimation* anim = nullptr;
};

TEST_F(SimpleAnimationTest, PlaysAutomaticallyOnEnableAndStopsAtTheEnd) {
    go->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("Open")) << "the first clip is the default one";
    StepSeconds(0.4);
    EXPECT_TRUE(anim->isPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->IsPlaying("Open"));
    EXPECT_EQ(recorder->names, std::vector<std::string>{"Opened"});
}

TEST_F(SimpleAnimationTest, PlayByNameLoopsAndStops) {
    anim->SetPlayAutomatically(false);
    go->SetActive(true);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->Play("Sway"));
    StepSeconds(2.5, 0.1);
    EXPECT_TRUE(anim->IsPlaying("Sway"));
    // Creak is due at 0.1, 1.1 and 2.1 s, three times within 2.5 s.
    EXPECT_EQ(recorder->Count("Creak"), 3);
    anim->Stop("Open");  // not the playing clip: no effect
    EXPECT_TRUE(anim->isPlaying());
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_TRUE(log.Contains("clip 'Missing' could not be found"));
}

TEST_F(SimpleAnimationTest, DisablingStopsAndFrozenTimeHolds) {
    anim->SetPlayAutomatically(false);
    go->SetActive(true);
    anim->Play("Open");
    Time::SetTimeScale(0);
    StepSeconds(2.0);
    EXPECT_TRUE(anim->IsPlaying("Open")) << "clip players run on scaled time";
    Time::SetTimeScale(1);
    // No frame runs after this, so the disabling itself must stop the clip.
    anim->SetEnabled(false);
    EXPECT_FALSE(anim->isPlaying()) << "so that a wait for its end finishes";
}

TEST_F(SimpleAnimationTest, ReplayRestartsTheClipAndItsEvents) {
    anim->SetPlayAutomatically(false);
    go->SetActive(true);
    anim->Play("Open");
    // Runs past the 0.5 s end, so the second Play starts from a stopped clip.
    StepSeconds(0.6);
    anim->Play("Open");
    StepSeconds(0.6);
    EXPECT_EQ(recorder->Count("Opened"), 2);
}

}  // namespace
}  // namespace Engine::Testing
