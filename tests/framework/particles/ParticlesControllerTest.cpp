/*
 * Follows effects from registration through play, stop and return to the pool. The fixture builds
 * a controller from a list of particles; playing one by name or hash yields a shared handle, which
 * the tests use to move, limit or stop the effect. Stepping the world runs the controller's
 * periodic check, so the timing tests count frames. Handles outlive their effect, and one test
 * shows that an old handle has no hold on a reused instance.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "framework/save/LegacyStringHash.h"
#include "tests/framework/particles/ParticlesFixture.h"

using namespace Orvane;
using Engine::GameObject;
using Engine::Time;
using Engine::Vector3;
using Orvane::Testing::ParticlesTest;

TEST_F(ParticlesTest, EffectsPlayByNameAndByHash) {
    MakeController({Particle("Spark", "Spark")});
    const int hash = ParticlesController::GetHash("Spark");
    // The controller's hash must equal the legacy one, so numbers computed by either can be used
    // to play an effect.
    EXPECT_EQ(hash, LegacyStringHash::Compute(std::string_view("Spark")));

    auto byName = ParticlesController::PlayParticle("Spark");
    auto byHash = ParticlesController::PlayParticle(hash);
    ASSERT_TRUE(byName && byHash);
    // The first effect is still active, so the second play has to use another instance.
    EXPECT_NE(byName->Instance(), byHash->Instance());
    for (auto& c : {byName, byHash}) {
        EXPECT_TRUE(c->Instance()->activeSelf());
        EXPECT_TRUE(c->ParticleSystem()->isPlaying());
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(c->Instance()->name().rfind("Spark(Clone) e", 0), 0u) << c->Instance()->name();
    }
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 2);

    byName->SetPosition({1, 2, 3}).SetScale(Vector3{2}).SetRotation(Engine::Math::Euler(0, 90, 0));
    EXPECT_EQ(byName->Instance()->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(byName->Instance()->transform().localScale(), Vector3(2));
}

TEST_F(ParticlesTest, UnknownEffectsAreReportedAndGiveNone) {
    MakeController({Particle("Spark", "Spark")});
    EXPECT_EQ(ParticlesController::PlayParticle("Smoke"), nullptr);
    EXPECT_TRUE(log.Contains("[Particles System]: Particle with type Smoke is missing!"));
    EXPECT_EQ(ParticlesController::PlayParticle(123), nullptr);
    EXPECT_TRUE(log.Contains("[Particles System]: Particle with hash 123 is missing!"));
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
}

TEST_F(ParticlesTest, ARepeatedNameIsRefusedAndTheFirstStays) {
    // Both entries share a name but use different templates, so the clone's name below tells which
    // registration survived.
    Engine::Testing::LoadFixtureScene(*world, R"({"objects": [{"name": "Particles", "components": [
        {"type": "ParticlesController", "fields": {"particles": [
            {"particleName": "Spark", "particlePrefab": "Spark"}, {"particleName": "Spark", "particlePrefab": "Smoke"}]}}]}]})");
    world->FindObjectOfType<ParticlesController>()->Initialise();
    EXPECT_EQ(log.Count("[Particle Controller]: Particle with name Spark already register!"), 1);
    auto c = ParticlesController::PlayParticle("Spark");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Instance()->name().rfind("Spark(Clone)", 0), 0u);
    // Registering the taken name directly is refused as well, and -1 stands in place of a hash.
    EXPECT_EQ(ParticlesController::RegisterParticle("Spark", "Smoke"), -1);
}

// The check runs every fifth frame: a limited effect stops at the first check past its end,
// and its instance goes back to the pool, detached, once the last particle has died.
TEST_F(ParticlesTest, ADurationStopsTheEffectAtTheFirstCheckPastIt) {
    MakeController({Particle("Spark", "Spark")});
    GameObject* target = Create("Target");
    target->transform().SetPosition({5, 0, 0});
    auto c = ParticlesController::PlayParticle("Spark");
    c->SetTarget(&target->transform(), {0, 1, 0}).SetDuration(1.0f);
    GameObject* instance = c->Instance();
    Engine::ParticleSystem* ps = c->ParticleSystem();
    EXPECT_EQ(instance->transform().parent(), &target->transform());
    const float end = Time::time() + 1.0f;
    const double dt = 1.0 / 60.0;

    ASSERT_TRUE(StepUntil([&] { return !ps->isEmitting(); }, 3.0, dt));
    EXPECT_GT(Time::time(), end);
    // Checks are 5 frames apart, about 0.083 s. With the end at 1.0 s, the stop must fall after
    // 1.0 and no later than about 1.083; the small margin absorbs float rounding.
    EXPECT_LE(Time::time() - 5 * dt, end + 1e-4) << "the check before this one was not past the end";
    EXPECT_TRUE(instance->activeSelf()) << "living particles finish first";

    // Particles live 0.3 s after emission stops, so 2 seconds is ample for the instance to be
    // released.
    ASSERT_TRUE(StepUntil([&] { return !instance->activeSelf(); }, 2.0, dt));
    EXPECT_FALSE(ps->IsAlive());
    // The instance must leave the target before it is pooled; otherwise it would share the
    // target's fate and keep following it.
    EXPECT_EQ(instance->transform().parent(), nullptr);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    EXPECT_TRUE(ParticlesController::ActiveParticles().empty());
    EXPECT_EQ(ParticlesController::PlayParticle("Spark")->Instance(), instance) << "the instance is free again";
}

TEST_F(ParticlesTest, ForceDisableStopsALoopingEffectAtTheNextCheck) {
    MakeController({Particle("Spark", "Spark")});
    auto framesUntilStopped = [&](const std::shared_ptr<ParticleCase>& c) {
        int frames = 0;
        // The limit of 20 frames ends the loop even if the effect never stops, so a failure shows
        // as a wrong count and not as a hang.
        while (c->ParticleSystem()->isEmitting() && frames < 20) {
            Step();
            ++frames;
        }
        return frames;
    };
    // The controller checks on every fifth frame from its start.
    auto first = ParticlesController::PlayParticle("Spark");
    first->ForceDisable();
    EXPECT_EQ(framesUntilStopped(first), 5);
    // The first effect stopped on frame 5. Two more steps lead to frame 7, and the next check is
    // on frame 10, hence 3 frames for the second effect.
    StepFrames(2);
    auto second = ParticlesController::PlayParticle("Spark");
    second->ForceDisable();
    EXPECT_EQ(framesUntilStopped(second), 3);
}

TEST_F(ParticlesTest, AKeptHandleCannotReachTheNextEffectOnTheSameInstance) {
    MakeController({Particle("Spark", "Spark")});
    auto old = ParticlesController::PlayParticle("Spark");
    GameObject* instance = old->Instance();
    old->ForceDisable();
    // Waiting for the end matters: until then the instance is busy, and the next play would get a
    // different one.
    ASSERT_TRUE(StepUntil([&] { return old->IsEnded(); }, 2.0));

    auto next = ParticlesController::PlayParticle("Spark");
    ASSERT_EQ(next->Instance(), instance);
    next->SetPosition({1, 1, 1});
    // Each call on the ended handle must do nothing yet still return the handle for chaining. If
    // the zero duration or the stop request got through, the new effect would end at the next
    // check.
    old->SetPosition({9, 9, 9}).SetDuration(0.0f).ForceDisable();
    EXPECT_EQ(old->Instance(), nullptr);
    EXPECT_EQ(old->ParticleSystem(), nullptr);
    EXPECT_FALSE(old->IsForceDisabledRequired());
    // Twelve frames span at least two checks, enough for a leaked stop request to take effect.
    StepFrames(12);
    EXPECT_EQ(instance->transform().position(), Vector3(1, 1, 1));
    EXPECT_TRUE(next->ParticleSystem()->isEmitting());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
}

TEST_F(ParticlesTest, ATemplateWithoutAParticleSystemIsReported) {
    // The "Empty" template has a root object but no components, so registration works and the
    // failure appears only on play.
    MakeController({Particle("Nothing", "Empty")});
    EXPECT_EQ(ParticlesController::PlayParticle("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("[Particles System]: Particle Nothing has no particle system on its root!"));
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
}

// Runs without a world or controller: an uninitialised particle has no pool and must answer with
// null.
TEST(ParticleAlone, ActivatingBeforeInitialiseGivesNone) {
    Particle p("Spark", "Spark");
    EXPECT_EQ(p.Activate(), nullptr);
    EXPECT_EQ(p.ParticlePool(), nullptr);
}
