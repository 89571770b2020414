/*
 * Drives particle systems through play, pause, stop and clear and checks the particle count, the
 * clock and the state flags after each move. The fixture builds a system with a zero emission rate
 * that does not start by itself; a test adds bursts or a rate, calls Play and advances the world
 * in small steps. Timings are measured from where the earlier steps left off, so the order of
 * steps within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "tests/support/WorldFixture.h"

namespace Engine {
namespace {

// The tolerance of 0.11 in the timing checks is one such step plus a little for rounding, so a
// longer step needs wider tolerances.
constexpr double kDt = 0.1;

class ParticleSystemTest : public Testing::WorldTest {
protected:
    // A system that does not play by itself: cycles of `duration`, particles of `lifetime`.
    // Built inactive so that its settings are in place before its first activation.
    ParticleSystem* Make(const char* name, float duration, bool loop, float lifetime, Transform* parent = nullptr) {
        GameObject* go = Create(name, parent);
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        auto& m = ps->main();
        m.duration = duration;
        m.loop = loop;
        m.playOnAwake = false;
        m.startLifetime = lifetime;
        m.startSpeed = 0.0f;
        ps->emission().rateOverTime = 0.0f;
        go->SetActive(true);
        return ps;
    }
    static void Burst(ParticleSystem* ps, int count, float at = 0) { ps->emission().bursts.push_back({at, count, 1, 0.01f}); }
    // Steps until `pred` holds; the seconds that took, or -1.
    template <class P>
    double SecondsUntil(P pred, double max = 30) {
        double t = 0;
        // The condition is tested before any step, so one that already holds gives 0. Results are
        // multiples of the step.
        while (!pred()) {
            // Gives up instead of looping forever; -1 lies outside the ranges the callers accept,
            // so a timeout fails their check.
            if (t > max) return -1;
            Step(kDt);
            t += kDt;
        }
        return t;
    }
};

TEST_F(ParticleSystemTest, OneShotBurstLivesItsLifetimeThenStops) {
    auto* ps = Make("Poof", 1.0f, false, 2.0f);
    Burst(ps, 10);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    // No particle exists yet: a system that has started but not emitted must already count as
    // alive.
    EXPECT_TRUE(ps->IsAlive()) << "about to emit";
    Step(kDt);
    EXPECT_EQ(ps->particleCount(), 10);

    // One step of the 1 s cycle is already gone, which leaves 0.9 s to measure.
    double emittingFor = SecondsUntil([&] { return !ps->isEmitting(); });
    EXPECT_NEAR(emittingFor, 0.9, 0.11) << "the cycle of 1 s ends";
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(ps->isPlaying()) << "still playing while its particles live";
    EXPECT_TRUE(ps->IsAlive());

    double dies = SecondsUntil([&] { return !ps->IsAlive(); });
    // The three parts add up to the time since Play: 0.1 + about 0.9 + about 1.1 = 2.1 s.
    EXPECT_NEAR(kDt + emittingFor + dies, 2.1, 0.11) << "2 s after their birth in the first frame";
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, LoopingKeepsEmittingEveryCycle) {
    // Cycles start at 0, 0.55, 1.1, 1.65, 2.2 and 2.75 s.
    auto* looping = Make("Fountain", 0.55f, true, 0.3f);
    Burst(looping, 4);
    auto* once = Make("Once", 0.55f, false, 0.3f);
    Burst(once, 4);
    looping->Play();
    once->Play();
    int cyclesSeen = 0;
    bool wasEmpty = true;
    for (int frame = 0; frame < 30; ++frame) {  // 3 s
        Step(kDt);
        // Counts changes from empty to filled, one for each burst. This needs the 0.3 s lifetime
        // to be shorter than the 0.55 s cycle; otherwise the bursts would merge and the count
        // would stay at 1.
        if (looping->particleCount() > 0 && wasEmpty) ++cyclesSeen;
        wasEmpty = looping->particleCount() == 0;
        EXPECT_TRUE(looping->IsAlive());
    }
    EXPECT_EQ(cyclesSeen, 6);
    EXPECT_TRUE(looping->isEmitting());
    EXPECT_FALSE(once->IsAlive()) << "one cycle only";
}

TEST_F(ParticleSystemTest, RateOverTimeAndTheParticleCap) {
    // With a lifetime of 100 s no particle dies during the test, so the count is the total
    // emitted: 10 per second for 3 s gives 30.
    auto* ps = Make("Smoke", 1.0f, true, 100.0f);
    ps->emission().rateOverTime = 10.0f;
    ps->Play();
    StepSeconds(3.0, kDt);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    // The cap is above the present 30, and three more seconds would bring the total to 60;
    // emission must halt at 35.
    ps->main().maxParticles = 35;
    StepSeconds(3.0, kDt);
    EXPECT_EQ(ps->particleCount(), 35);
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesFinishAndClearEndsAtOnce) {
    auto* soft = Make("Soft", 5.0f, true, 1.0f);
    auto* hard = Make("Hard", 5.0f, true, 1.0f);
    for (auto* ps : {soft, hard}) {
        Burst(ps, 8);
        ps->Play();
    }
    Step(kDt);
    soft->Stop();
    hard->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);

    EXPECT_FALSE(soft->isEmitting());
    EXPECT_EQ(soft->particleCount(), 8);
    EXPECT_TRUE(soft->IsAlive());
    EXPECT_EQ(hard->particleCount(), 0);
    EXPECT_FALSE(hard->IsAlive());
    EXPECT_TRUE(hard->isStopped());

    EXPECT_NEAR(SecondsUntil([&] { return !soft->IsAlive(); }), 1.0, 0.11);
    EXPECT_TRUE(soft->isStopped());
    // Playing again starts a new cycle.
    soft->Play();
    // The burst sits at time 0, so 8 new particles show that the clock went back to the start; a
    // resumed cycle would not burst before 5 s.
    Step(kDt);
    EXPECT_EQ(soft->particleCount(), 8);
}

TEST_F(ParticleSystemTest, ClearKeepsPlayingAndPauseFreezes) {
    auto* ps = Make("Sparks", 1.0f, true, 0.5f);
    Burst(ps, 3);
    ps->Play();
    Step(kDt);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting());
    StepSeconds(1.0, kDt);
    EXPECT_EQ(ps->particleCount(), 3) << "the next cycle's burst";

    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    StepSeconds(2.0, kDt);
    EXPECT_EQ(ps->particleCount(), 3) << "nothing ages while paused";
    EXPECT_TRUE(ps->IsAlive());
    const float t = ps->time();
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), t) << "resumed, not restarted";
    Step(kDt);
    EXPECT_GT(ps->time(), t);
}

TEST_F(ParticleSystemTest, ChildrenPlayStopAndKeepTheParentAlive) {
    // The parent is done after about 0.4 s, while the child's particles live for 3 s; at 1 s the
    // two forms of IsAlive therefore differ.
    auto* parent = Make("Effect", 0.2f, false, 0.2f);
    Burst(parent, 2);
    auto* child = Make("Trail", 0.2f, false, 3.0f, &parent->transform());
    Burst(child, 5);

    parent->Play();
    EXPECT_TRUE(child->isPlaying()) << "played with its parent";
    StepSeconds(1.0, kDt);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive()) << "its child still has particles";
    EXPECT_TRUE(child->IsAlive());

    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(parent->IsAlive()) << "the child was left alone";
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_EQ(child->particleCount(), 0);

    // Alone: the child is not part of the parent.
    parent->Play(false);
    EXPECT_TRUE(child->isStopped());
    // An inactive child takes no part.
    child->gameObject().SetActive(false);
    parent->Play();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeActivationAndDeactivation) {
    // Built without Make, so that playOnAwake and the emission rate keep the defaults this test
    // depends on.
    GameObject* go = Create("Highlight");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().startLifetime = 10.0f;
    ps->Play();
    EXPECT_FALSE(ps->isPlaying()) << "an inactive object cannot play";

    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying()) << "played on activation";
    StepSeconds(1.0, kDt);
    EXPECT_GT(ps->particleCount(), 0);

    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive()) << "deactivation stops and clears";
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0.0f) << "a fresh cycle";
}

TEST_F(ParticleSystemTest, ScaledTimeDrivesTheSimulation) {
    auto* ps = Make("Dust", 1.0f, false, 0.5f);
    Burst(ps, 1);
    ps->Play();
    Step(kDt);
    // Frames still run at scale 0 but carry no game time, so 5 s of steps leave the clock at the
    // single step taken before.
    Time::SetTimeScale(0.0f);
    StepSeconds(5.0, kDt);
    EXPECT_EQ(ps->particleCount(), 1);
    EXPECT_NEAR(ps->time(), kDt, 1e-5);
    Time::SetTimeScale(1.0f);
    // From 0.1 s this reaches 1.1 s, past both the 0.5 s lifetime and the 1 s cycle; the system is
    // dead once both are over.
    StepSeconds(1.0, kDt);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StartValuesAndRegistry) {
    auto* ps = Make("Confetti", 1.0f, false, 4.0f);
    ps->main().startColor = MinMaxColor(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    ps->main().startSize = MinMaxFloat(0.5f, 1.5f);
    ps->main().startSpeed = 2.0f;
    ps->main().startLifetime = MinMaxFloat(1.0f, 4.0f);
    Burst(ps, 50);
    ps->Play();
    Step(kDt);
    // Fatal, since with an empty list the loop below would pass without checking anything.
    ASSERT_EQ(ps->particleCount(), 50);
    for (const Particle& p : ps->particles()) {
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 1.5f);
        EXPECT_GE(p.lifetime, 1.0f);
        EXPECT_LE(p.lifetime, 4.0f);
        EXPECT_NEAR(p.color.g, 0.0f, 1e-6f);
        // One factor must blend the whole colour: 0.25 gives red 0.75 and blue 0.25, sum 1. A
        // separate factor per channel would break the sum.
        EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    }
    auto& reg = world->service<RenderRegistry>();
    EXPECT_EQ(reg.particleSystems().size(), 1u);
    world->Destroy(&ps->gameObject());
    Step(kDt);
    EXPECT_TRUE(reg.particleSystems().empty());
}

}  // namespace
}  // namespace Engine
