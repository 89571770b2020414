/*
 * Covers the small helpers around effects and physics: a trigger zone that reports only the
 * player, two components that switch their object off after a delay, and the layer lookup used for
 * overlap masks. Zone tests move bodies in and out of a box at the origin and count callbacks
 * after each physics step. The delay tests switch objects off and on in the middle of a countdown
 * to show which activation counts.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "framework/particles/DelayedObjectDisabler.h"
#include "framework/particles/ParticleDisabler.h"
#include "framework/particles/PhysicsHelper.h"
#include "framework/particles/PlayerTriggerZone.h"
#include "tests/framework/particles/ParticlesFixture.h"

using namespace Orvane;
using Engine::GameObject;
using Engine::Vector3;
using Orvane::Testing::ParticlesTest;

namespace {

class TriggerZoneTest : public ParticlesTest {
protected:
    TriggerZoneTest() {
        GameObject* zoneObject = Create("Zone");
        auto* box = zoneObject->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        // An edge of 2 makes the box reach 1 unit from the origin on each axis, so bodies parked
        // at x = 10 are well outside.
        box->SetSize(Vector3{2});
        zone = zoneObject->AddComponent<PlayerTriggerZone>();
        // The callbacks write to counters in this fixture, so a test reads the totals directly
        // after a step.
        zone->Initialise([this] { ++enters; }, [this] { ++exits; });
        player = Body("Player", "Player");
        visitor = Body("Visitor", "Untagged");
    }
    GameObject* Body(const char* name, const char* tag) {
        GameObject* go = Create(name);
        go->SetTag(tag);
        go->transform().SetPosition({10, 0, 0});
        go->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
        return go;
    }
    // The tests rely on this span containing at least one physics step, so a moved body has been
    // noticed when it returns.
    void FixedStep() { StepSeconds(0.04); }

    PlayerTriggerZone* zone = nullptr;
    GameObject* player = nullptr;
    GameObject* visitor = nullptr;
    int enters = 0, exits = 0;
};

}  // namespace

TEST_F(TriggerZoneTest, ReportsOnlyThePlayerComingAndGoing) {
    visitor->transform().SetPosition({0, 0, 0});
    FixedStep();
    EXPECT_EQ(enters, 0) << "other colliders are ignored";

    player->transform().SetPosition({0, 0, 0});
    FixedStep();
    EXPECT_EQ(enters, 1);
    player->transform().SetPosition({10, 0, 0});
    FixedStep();
    EXPECT_EQ(exits, 1);
    // The visitor leaves last; the exit count must stay at the player's single exit.
    visitor->transform().SetPosition({10, 0, 0});
    FixedStep();
    EXPECT_EQ(exits, 1);
}

TEST_F(TriggerZoneTest, FollowsTheEnginesActivationRules) {
    player->transform().SetPosition({0, 0, 0});
    FixedStep();
    player->SetActive(false);
    FixedStep();
    EXPECT_EQ(exits, 0) << "deactivation fires no exit";
    player->SetActive(true);
    FixedStep();
    // The first enter came before the deactivation. Since that fired no exit, enters and exits
    // need not balance, and code that pairs them must allow for it.
    EXPECT_EQ(enters, 2) << "activation inside enters again";

    // The player is still inside when the callbacks are dropped, so the move below is a real exit
    // that nobody hears.
    zone->Reset();
    player->transform().SetPosition({10, 0, 0});
    FixedStep();
    EXPECT_EQ(exits, 0) << "reset callbacks are not called";
}

TEST_F(ParticlesTest, ParticleDisablerRestartsFromTheFullDelay) {
    GameObject* go = Create("Flash");
    // The object is inactive while the component is added, so the delay is in place before
    // activation starts the countdown.
    go->SetActive(false);
    go->AddComponent<ParticleDisabler>()->delay = 1.0f;
    go->SetActive(true);
    StepSeconds(0.6);
    go->SetActive(false);
    go->SetActive(true);
    StepSeconds(0.6);
    EXPECT_TRUE(go->activeSelf()) << "1.2 s after the first activation, 0.6 s after the second";
    // Now 1.1 s after the second activation, past the delay of 1 s.
    StepSeconds(0.5);
    EXPECT_FALSE(go->activeSelf());

    GameObject* instant = Create("Instant");
    instant->SetActive(false);
    instant->AddComponent<ParticleDisabler>()->delay = 0.0f;
    instant->SetActive(true);
    // No step is made: a zero delay switches the object off during the activation itself.
    EXPECT_FALSE(instant->activeSelf());
}

TEST_F(ParticlesTest, ADestroyedParticleDisablerLeavesItsObjectAlone) {
    GameObject* go = Create("Flash");
    go->SetActive(false);
    auto* d = go->AddComponent<ParticleDisabler>();
    d->delay = 0.5f;
    go->SetActive(true);
    // The countdown is already running here and must end with its component, not fire later on the
    // surviving object.
    world->Destroy(d);
    StepSeconds(1.0);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(ParticlesTest, DelayedObjectDisablerCountsFromEachActivation) {
    GameObject* go = Create("Popup");
    go->SetActive(false);
    go->AddComponent<DelayedObjectDisabler>()->delay = 1.0f;
    go->SetActive(true);
    StepSeconds(0.5);
    go->SetActive(false);
    go->SetActive(true);
    // This is 1.4 s after the first activation but 0.9 s after the second, so a leftover first
    // countdown would already have hidden the object.
    StepSeconds(0.9);
    EXPECT_TRUE(go->activeSelf()) << "the first countdown ended with the deactivation";
    StepSeconds(0.2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(ParticlesTest, AMissingBuyingPointLayerMeansEveryLayer) {
    EXPECT_EQ(PhysicsHelper::LAYER_BUYINGPOINT(), -1);
    // The second lookup gives the same answer without repeating the message, hence a count of 1.
    EXPECT_EQ(PhysicsHelper::LAYER_BUYINGPOINT(), -1);
    EXPECT_EQ(log.Count("[PhysicsHelper]: Layer \"Buying Point\" is missing; overlaps test every layer."), 1);
    // The value -1 needs its own case, since shifting a bit by a negative amount is undefined in
    // C++.
    EXPECT_EQ(PhysicsHelper::EveryLayerExcept(PhysicsHelper::LAYER_BUYINGPOINT()), Engine::LayerMask::Everything);
}

TEST(PhysicsHelperLayer, ANamedBuyingPointLayerIsLeftOut) {
    // Declared before the world, the capture is destroyed after it and also hears messages from
    // the world's teardown.
    Engine::LogCapture log;
    Engine::World world;
    Engine::PhysicsSettings settings;
    settings.SetLayerName(9, "Buying Point");
    world.physics().Configure(settings);
    EXPECT_EQ(PhysicsHelper::LAYER_BUYINGPOINT(), 9);
    // Only bit 9 is cleared; the other 31 layers stay in the mask.
    EXPECT_EQ(PhysicsHelper::EveryLayerExcept(9), ~(1u << 9));
    EXPECT_EQ(log.ErrorCount(), 0);
}
