// The particle trail behind a flying star: when it emits, where its particles start, how they
// die and when the trail itself goes back to its pool.
#include <gtest/gtest.h>

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/pool/PoolSettings.h"
#include "framework/tween/Tween.h"
#include "progression/ui/CustomUiParticleTrail.h"
#include "progression/ui/ProgressionUiComponents.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Fixed settings make each particle predictable: one is due every 0.1 s, lives 0.5 s and moves at
// 100 units a second along x.
class TrailTest : public Engine::Testing::WorldTest {
protected:
    TrailTest() {
        Engine::RegisterEngineComponents(registry);
        Engine::RegisterUiComponents(registry);
        RegisterProgressionUiComponents(registry);
        Engine::AssetDatabase::Of(*world).SetRegistry(&registry);
        Tween::CreateHost();
        Engine::GameObject* templates = Create("Templates");
        // An inactive parent keeps the original particle from running, while copies placed under
        // the canvas can be active.
        templates->SetActive(false);
        Engine::GameObject* particle = Create("Particle", &templates->transform());
        Engine::RectTransform::Of(*particle);
        particle->AddComponent<Engine::Image>();
        particle->AddComponent<CustomUIParticle>();
        Engine::GameObject* canvas = Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        pool = std::make_shared<::Orvane::PoolGeneric<CustomUIParticle>>(
            ::Orvane::PoolSettings("Custom UI Particle", ObjectTemplate(particle), 4, true, &canvas->transform()));
        Engine::GameObject* go = Create("Trail", &canvas->transform());
        // Off while the trail gets its settings, so it does not wake without them; Init then hands
        // it the pool.
        go->SetActive(false);
        Engine::RectTransform::Of(*go);
        trail = go->AddComponent<CustomUiParticleTrail>();
        settings = std::make_shared<CustomUIParticleSettings>();
        settings->emissionPerSecond = 10;  // one every 0.1 s
        settings->lifetime = DuoFloat(0.5f);
        settings->angle = DuoFloat(0.0f);
        settings->speed = DuoFloat(100.0f);
        trail->settings = settings;
        go->SetActive(true);
        trail->Init(pool);
        trail->NormalizedVelocity = {1, 0, 0};
    }

    Engine::ComponentRegistry registry;
    std::shared_ptr<::Orvane::PoolGeneric<CustomUIParticle>> pool;
    std::shared_ptr<CustomUIParticleSettings> settings;
    CustomUiParticleTrail* trail = nullptr;
};

TEST_F(TrailTest, AnIntervalLongerThanAFrameEmitsNothingUntilDueThenBackDatesTheParticle) {
    trail->Play();
    const float start = trail->lastSpawnTime;
    Step(0.04);
    EXPECT_TRUE(trail->Particles().empty());
    // The spawn clock stands still while nothing is due, so short frames add up. If it moved to
    // the current time each frame, frames of 0.04 s would never reach 0.1 s.
    EXPECT_EQ(trail->lastSpawnTime, start);
    Step(0.04);
    Step(0.04);  // 0.12 s: one due 0.02 s ago
    ASSERT_EQ(trail->Particles().size(), 1u);
    const float now = Engine::Time::time();
    // Moves on by one interval, to 0.1 and not to 0.12, so the 0.02 s left over count towards the
    // next particle.
    EXPECT_NEAR(trail->lastSpawnTime, start + 0.1f, 1e-4f);
    const CustomUIParticle& p = *trail->Particles()[0].get();
    EXPECT_NEAR(p.SpawnTime, start + 0.1f, 1e-4f);
    EXPECT_NEAR(p.Velocity.x, 100.0f, 1e-3f);
    // It left the emitter 0.02 s before this frame, at 100 units a second.
    EXPECT_NEAR(p.AnchoredPosition().x, 100.0f * (now - p.SpawnTime), 1e-2f);
    // The position is caught up in the frame of the spawn, but the size still starts from 0.
    EXPECT_EQ(p.Size(), Engine::Vector2(0.0f));
}

TEST_F(TrailTest, ASlowFrameEmitsEveryParticleItOwesAndCarriesTheRemainder) {
    trail->Play();
    const float start = trail->lastSpawnTime;
    Step(0.25);
    EXPECT_EQ(trail->Particles().size(), 2u);
    // 0.25 s holds two intervals of 0.1 s. The clock stops at 0.2, so the next particle is due
    // 0.05 s after this frame.
    EXPECT_NEAR(trail->lastSpawnTime, start + 0.2f, 1e-4f);
}

TEST_F(TrailTest, StoppedItKeepsNoDebtAndGoesBackToItsPoolAfterItsLastParticle) {
    trail->Play();
    StepSeconds(0.35);
    const std::size_t live = trail->Particles().size();
    // Due at about 0.1, 0.2 and 0.3 s; the oldest is 0.25 s old, so none has died yet.
    ASSERT_GE(live, 3u);
    trail->StopAndDisableWhenReady();
    StepSeconds(0.2);
    EXPECT_LE(trail->Particles().size(), live);  // none new
    // At 0.55 s the particle from 0.3 s still lives, until 0.8 s, and keeps the trail active. The
    // next check falls at about 1.05 s, after it has died.
    EXPECT_TRUE(trail->gameObject().activeSelf());
    // While stopped, the clock follows the current time, so playing again would not release a
    // burst for the pause.
    EXPECT_NEAR(trail->lastSpawnTime, Engine::Time::time(), 1e-5f);
    StepSeconds(0.5);
    EXPECT_FALSE(trail->gameObject().activeSelf());
    for (const auto& c : pool->pooledComponents) EXPECT_FALSE(c->gameObject().activeSelf());
}

TEST_F(TrailTest, ATrailWithoutEmissionNeverEmits) {
    // At a rate of 0 there is no interval to work out from 1 / rate. The settings object is shared
    // with the fixture's own trail, which is not played here.
    settings->emissionPerSecond = 0;
    Engine::GameObject* go = Create("Quiet");
    go->SetActive(false);
    auto* quiet = go->AddComponent<CustomUiParticleTrail>();
    quiet->settings = settings;
    go->SetActive(true);
    quiet->Init(pool);
    quiet->Play();
    StepSeconds(0.5);
    EXPECT_TRUE(quiet->Particles().empty());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
