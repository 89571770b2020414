/*
 * Tests the fish, the float, the area and the controller in a headless world, from pooled spawning
 * to the catch. Objects are built by hand with the fixture's helpers and driven by direct calls,
 * with clip events and trigger contacts passed in as the engine would pass them. Time moves on
 * through Step and StepSeconds, so the fades, bars and motion are checked at chosen moments. Many
 * expected numbers follow from the catching and draining times given to MakeFish and from the
 * speed, acceleration and bounds set in MakeFloat, so a change to those defaults shifts the
 * results here.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "fishing/FishSpawner.h"
#include "fishing/FishingFloatAnimHandler.h"
#include "fishing/FishingRodBehavior.h"
#include "fishing/HookAnimHandler.h"
#include "fishing/HookCamera.h"
#include "tests/fishing/FishingFixture.h"

namespace Orvane::Kelporia::Fishing::Testing {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// A unit quaternion and its negation are the same rotation, hence the absolute value of the dot
// product. The dot is the cosine of half the angle between the two, so 0.9999 lets them differ by
// about 1.6 degrees.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

// The spawner looks pools up by the name "Fishing: " plus the kind, so a pool registered under
// that name beforehand is taken over instead of being made twice.
TEST_F(FishingTest, TheSpawnerMakesOnePoolPerKindNamedAfterItAndReusesARegisteredOne) {
    auto earlier = std::make_shared<PoolGeneric<FishBehavior>>(
        PoolSettings("Fishing: Fish3", ObjectTemplate("Fish Fish3"), 1, true));
    // Registered before the spawner exists, because the spawner gathers its pools while it is
    // being constructed.
    PoolManager::AddPool(earlier);

    FishSpawner spawner(database);
    // The reused Fish3 pool still counts as that kind's entry, so the map is as large as the
    // database.
    EXPECT_EQ(spawner.Pools().size(), database->fishes.size());
    ASSERT_TRUE(PoolManager::PoolExists("Fishing: Boot"));
    EXPECT_EQ(spawner.Pools().at(FishType::Boot), PoolManager::GetGenericPool<FishBehavior>("Fishing: Boot"));
    EXPECT_EQ(spawner.Pools().at(FishType::Fish3), earlier);

    // Three made up front; asking for more than are free grows the pool.
    std::vector<FishBehavior*> boots;
    // The loop index doubles as the x position, so each boot can be told from the others by where
    // it stands.
    for (int i = 0; i < 5; ++i) boots.push_back(spawner.SpawnFish(FishType::Boot, {i, 0, 0}, Quaternion{1, 0, 0, 0}));
    for (FishBehavior* boot : boots) {
        ASSERT_NE(boot, nullptr);
        EXPECT_EQ(boot->Type(), FishType::Boot);
        EXPECT_TRUE(boot->gameObject().activeSelf());
    }
    // Three ready boots plus two made on demand give exactly five; more would mean the pool grew
    // while it still had free ones.
    EXPECT_EQ(spawner.Pools().at(FishType::Boot)->pooledComponents.size(), 5u);
    // The fifth boot did not exist before it was asked for, so this shows that a grown instance
    // gets its position too.
    EXPECT_FLOAT_EQ(boots[4]->PosX(), 4.0f);
}

TEST_F(FishingTest, AKindWithoutAnEntryGivesNothingAndSaysSo) {
    // Fish1 comes first because the fixture adds its entries in FISH_TYPES order and skips None.
    // It is erased before the spawner is built, so no pool is made for it.
    database->fishes.erase(database->fishes.begin());  // Fish1
    FishSpawner spawner(database);
    EXPECT_EQ(spawner.SpawnFish(FishType::Fish1, {}, Quaternion{1, 0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("[Fishing]: There is no fish of type Fish1 in the database"));
    // The database's own lookups answer an unknown kind with a null icon and an empty template
    // reference. The Fish2 lookup below shows that the remaining entries still resolve.
    EXPECT_EQ(database->GetIcon(FishType::Fish1), nullptr);
    EXPECT_TRUE(database->GetPreviewPrefab(FishType::Fish1).empty());
    EXPECT_EQ(database->GetPreviewPrefab(FishType::Fish2).name(), "Fish Fish2");
}

// The catching time of 2 is the seconds a bar takes from empty to full: one second inside gives 1
// / 2 = 0.5, and the hook comes just after the second one.
TEST_F(FishingTest, AFishKeptInsideTheFloatIsHookedOnceItsBarIsFull) {
    FishBehavior* fish = MakeFish("Fish", 2.0f);
    int hooked = 0;
    fish->onHooked.Add([&](FishBehavior* f) {
        ++hooked;
        EXPECT_EQ(f, fish);
        // This runs inside the fish's own onHooked event, so the fish has to bear leaving the
        // float while it is still raising the event.
        f->SetIsInsideFloat(false);  // what the float does when it hooks
    });
    EXPECT_FALSE(fish->canvas->enabled());
    fish->SetIsInsideFloat(true);
    StepSeconds(1.0);
    EXPECT_TRUE(fish->canvas->enabled());
    EXPECT_NEAR(fish->Fill(), 0.5f, 0.02f);
    EXPECT_NEAR(fish->canvasGroup->alpha(), 1.0f, 1e-4f) << "faded in over 0.2 s";
    EXPECT_EQ(hooked, 0);
    // Brings the time inside to 2.05 s, a little past the 2 s needed, so rounding to whole frames
    // cannot leave the bar just short of full.
    StepSeconds(1.05);
    EXPECT_EQ(hooked, 1);
    StepSeconds(0.3);
    EXPECT_FALSE(fish->canvas->enabled()) << "the bar fades out after the hook";
}

// With 2 s to fill and 4 s to drain, the bar runs 0 to 0.5 in the first second, down to 0.25 in
// the next, then up to 0.5 again in half a second.
TEST_F(FishingTest, ABarLeftHalfFullDrainsAndFillsOnFromWhereItWas) {
    FishBehavior* fish = MakeFish("Fish", 2.0f, 4.0f);
    fish->SetIsInsideFloat(true);
    StepSeconds(1.0);
    // The measured fill is the base for the next expectation, so the frame error of one stage does
    // not add to that of the following one.
    const float half = fish->Fill();
    fish->SetIsInsideFloat(false);
    StepSeconds(1.0);
    EXPECT_NEAR(fish->Fill(), half - 0.25f, 0.02f) << "a quarter of the bar per second outside";
    const float drained = fish->Fill();
    fish->SetIsInsideFloat(true);
    StepSeconds(0.5);
    EXPECT_NEAR(fish->Fill(), drained + 0.25f, 0.02f);

    // Run empty: the bar hides and stays still; the next entry shows it again.
    fish->SetIsInsideFloat(false);
    // Half a bar at 4 s a bar is empty after 2 s; the last second leaves room for the fade-out,
    // which has to end before the canvas is switched off.
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(fish->Fill(), 0.0f);
    EXPECT_TRUE(fish->IsHiding());
    EXPECT_FALSE(fish->canvas->enabled());
    fish->SetIsInsideFloat(true);
    // A single frame is enough: the canvas is enabled when the fade-in starts, not when it ends.
    Step();
    EXPECT_TRUE(fish->canvas->enabled());
    EXPECT_FALSE(fish->IsHiding());
}

// A fish without a bar keeps its fill all the same: once it ran empty, a second visit to the
// float still drains when it swims away, and re-entering during the bar's fade-out shows it again.
TEST_F(FishingTest, AFishThatRanEmptyDrainsAgainAfterItsNextVisitWithOrWithoutABar) {
    FishBehavior* bare = MakeFish("Bare", 2.0f, 2.0f);
    // The bar's parts are taken away after MakeFish has spawned the fish, so from here on its fill
    // has to run with all three pointers null.
    bare->canvas = nullptr;
    bare->canvasGroup = nullptr;
    bare->progressBar = nullptr;
    FishBehavior* barred = MakeFish("Barred", 2.0f, 2.0f);
    // The fish take turns, and the barred one goes last on purpose: its bar ran empty only about
    // 0.05 s ago when the next visit starts, so the 0.2 s fade is still running. In the other
    // order the fade would be over by then.
    for (FishBehavior* fish : {bare, barred}) {
        fish->SetIsInsideFloat(true);
        StepSeconds(0.5);
        fish->SetIsInsideFloat(false);
        // Half a second inside at 2 s a bar fills 0.25, and draining at the same rate takes the
        // same half second; the extra 0.05 s makes sure zero has been reached.
        StepSeconds(0.55);  // empty after 0.5 s; the bar's fade-out takes 0.2 s more
        ASSERT_TRUE(fish->IsHiding()) << fish->gameObject().name();
        ASSERT_FLOAT_EQ(fish->Fill(), 0.0f);
    }
    // The barred fish comes back while its bar still fades out.
    for (FishBehavior* fish : {bare, barred}) fish->SetIsInsideFloat(true);
    // One second inside gives 1 / 2 = 0.5 again, counted from the empty bar of the first visit.
    StepSeconds(1.0);
    for (FishBehavior* fish : {bare, barred}) {
        EXPECT_FALSE(fish->IsHiding()) << fish->gameObject().name();
        EXPECT_NEAR(fish->Fill(), 0.5f, 0.03f) << fish->gameObject().name();
        fish->SetIsInsideFloat(false);
    }
    StepSeconds(0.5);
    for (FishBehavior* fish : {bare, barred})
        EXPECT_NEAR(fish->Fill(), 0.25f, 0.03f) << fish->gameObject().name() << " drains at half a bar a second";
    // If the earlier fade-out were left running beside the new fade-in, it would switch the canvas
    // off or pull the alpha down at its end; both are checked well after that moment.
    EXPECT_TRUE(barred->canvas->enabled());
    EXPECT_NEAR(barred->canvasGroup->alpha(), 1.0f, 1e-4f);
}

// The tilt is a function of the yaw alone and is blended between keys; the second half lets the
// fish swim and checks its path and its turn.
TEST_F(FishingTest, TheModelTiltsBetweenTheKeysOfItsHeading) {
    FishBehavior* fish = MakeFish();
    struct Case {
        float yaw;
        Quaternion expected;
    };
    // The keys lie a quarter turn apart. 45 is halfway between the first key and the one at 90,
    // and 315 is halfway from the key at 270 back round to the first, which covers the wrap; 90
    // and 180 hit a key exactly.
    const Case cases[] = {
        {45.0f, Engine::Math::Slerp(Engine::Math::Euler(0, 0, -30), Engine::Math::Euler(-30, 0, 0), 0.5f)},
        {90.0f, Engine::Math::Euler(-30, 0, 0)},
        {180.0f, Engine::Math::Euler(0, 0, 30)},
        {315.0f, Engine::Math::Slerp(Engine::Math::Euler(30, 0, 0), Engine::Math::Euler(0, 0, -30), 0.5f)},
    };
    for (const Case& c : cases) {
        Quaternion tilt;
        // TiltFor returns whether there is a tilt to apply and hands it over through its second
        // argument, which counts only when the result is true.
        ASSERT_TRUE(fish->TiltFor(c.yaw, tilt)) << c.yaw;
        EXPECT_TRUE(SameRotation(tilt, c.expected)) << c.yaw;
    }
    Quaternion untouched;
    EXPECT_FALSE(fish->TiltFor(0.0f, untouched)) << "a heading of exactly 0 leaves the tilt as it is";

    // Swimming: along its velocity at its speed, turning towards it.
    fish->transform().SetRotation(Engine::Math::Euler(0, 180, 0));
    fish->SetVelocity({1, 0, 0});
    // MakeFish hands the fish over at rest, so it has to be set moving before its velocity has an
    // effect.
    fish->SetIsMoving(true);
    const Vector3 start = fish->Position();
    StepSeconds(2.0);
    // The velocity has length 1 and gives the direction, and the speed gives the pace, so two
    // seconds carry the fish 2 * speed along x. Facing +x is a yaw of 90, reached from the 180 it
    // started with.
    EXPECT_NEAR(fish->PosX() - start.x, 2.0f * fish->speed, 0.1f);
    EXPECT_NEAR(fish->transform().eulerAngles().y, 90.0f, 2.0f);
}

// Steering is fed through the joystick's custom input, so no touches have to be played; the x and
// z of the float follow the x and y of the stick.
TEST_F(FishingTest, TheFloatIsSteeredInsideItsBoundsAndStopsWithTheStick) {
    Engine::GameObject* canvas = Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* stick = Create("Joystick", &canvas->transform());
    Engine::RectTransform::Of(*stick);
    stick->AddComponent<FloatingJoystick>();
    FishingFloatBehavior* fishingFloat = MakeFloat();
    // The float hides itself in its first frame, so this frame has to pass before Init; the other
    // tests that cast a float by hand keep the same order.
    Step();
    EXPECT_FALSE(fishingFloat->gameObject().activeSelf()) << "hidden until it is cast";

    fishingFloat->Init({0, 0, 0});
    fishingFloat->OnSpawnEnded();
    ASSERT_TRUE(fishingFloat->IsActive());
    FloatingJoystick::SetCustomInput({1, 0, 0});
    // From rest at 8 m/s², a quarter second gives 8 * 0.25 = 2 m/s, half of the top speed.
    StepSeconds(0.25);
    EXPECT_NEAR(fishingFloat->Speed(), 2.0f, 0.15f) << "8 m/s² towards the 4 m/s of a full stick";
    // At up to 4 m/s the float would travel about 12 m by now, far past the border at 5, so the
    // position is exactly the border's and not merely near it.
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(fishingFloat->transform().position().x, 5.0f) << "held on the border";

    // The diagonal has a length of about 1 and so is still a full stick. Only x is held back: at 4
    // m/s the z share alone would be about 0.7071 * 4 * 0.5 = 1.4 m, well above the 0.5 asked for.
    FloatingJoystick::SetCustomInput({0.7071f, 0.7071f, 0});
    const float z = fishingFloat->transform().position().z;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(fishingFloat->transform().position().x, 5.0f);
    EXPECT_GT(fishingFloat->transform().position().z, z + 0.5f) << "slides along the border";

    FloatingJoystick::SetCustomInput({0, 0, 0});
    const Vector3 stopped = fishingFloat->transform().position();
    Step();
    EXPECT_EQ(fishingFloat->transform().position(), stopped) << "a released stick stops the float at once";
    // Speed above zero therefore does not mean the float is moving; without a direction from the
    // stick the position stays put.
    EXPECT_GT(fishingFloat->Speed(), 0.0f) << "while its speed runs down";
}

// The trigger calls are made by hand with the fishes' colliders, so the order of entering, leaving
// and hooking is fixed and needs no overlap in the physics.
TEST_F(FishingTest, HookingLetsEveryFishInsideGoAndSwitchesTheTriggerOff) {
    FishingFloatBehavior* fishingFloat = MakeFloat();
    Step();
    fishingFloat->Init({0, 0, 0});
    // Landing is what starts the ring growing, so without this call the scale of 1 checked further
    // down would not be reached.
    fishingFloat->TouchedWater();
    fishingFloat->OnSpawnEnded();
    EXPECT_TRUE(fishingFloat->trigger->enabled());
    FishBehavior* first = MakeFish("First");
    FishBehavior* second = MakeFish("Second");
    fishingFloat->OnTriggerEnter(*first->trigger);
    fishingFloat->OnTriggerEnter(*second->trigger);
    EXPECT_TRUE(first->IsInsideFloat());
    EXPECT_EQ(fishingFloat->ActiveFishes().size(), 2u);
    // Just the fish whose collider left is let go; the other stays in the list, which makes it the
    // one that shows the release on hooking.
    fishingFloat->OnTriggerExit(*first->trigger);
    EXPECT_FALSE(first->IsInsideFloat());
    EXPECT_TRUE(second->IsInsideFloat());

    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(fishingFloat->redCircle->transform().localScale().x, 1.0f) << "the ring grew on landing";
    fishingFloat->OnFishHooked();
    EXPECT_FALSE(fishingFloat->IsActive());
    // With the trigger off, no further fish can enter while the float shrinks away.
    EXPECT_FALSE(fishingFloat->trigger->enabled());
    EXPECT_FALSE(second->IsInsideFloat());
    EXPECT_TRUE(fishingFloat->ActiveFishes().empty());
    // The float and its ring shrink over time instead of vanishing at once, so their scales are
    // read after the wait.
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(fishingFloat->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(fishingFloat->redCircle->transform().localScale().x, 0.0f);

    // A collider without a fish is no fish.
    Engine::GameObject* rock = Create("Rock");
    // The handler is called directly, so the trigger being off plays no part: the rock is turned
    // away because its object carries no fish.
    fishingFloat->OnTriggerEnter(*rock->AddComponent<Engine::BoxCollider>());
    EXPECT_TRUE(fishingFloat->ActiveFishes().empty());
}

// Borders are the position plus and minus half the size: x is 10 ± 4 and z is -4 ± 2, which gives
// 6 to 14 and -6 to -2.
TEST_F(FishingTest, TheAreaKnowsItsBordersAndHandsThemToItsFloat) {
    FishingFloatBehavior* fishingFloat = MakeFloat();
    Engine::GameObject* go = Create("Area");
    // The area stays inactive while its position, size and float are set, because it hands its
    // borders to the float when it is activated; an area activated earlier would pass on unset
    // values.
    go->SetActive(false);
    go->transform().SetPosition({10, 0, -4});
    auto* area = go->AddComponent<FishingAreaBehavior>();
    area->size = {8, 0, 4};
    area->fishingFloat = fishingFloat;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(fishingFloat->MinX(), 6.0f);
    EXPECT_FLOAT_EQ(fishingFloat->MaxX(), 14.0f);
    EXPECT_FLOAT_EQ(fishingFloat->MinZ(), -6.0f);
    EXPECT_FLOAT_EQ(fishingFloat->MaxZ(), -2.0f);

    // Each value is the distance to the nearer border on its axis: x = 7 is 1 from 6 and 7 from
    // 14, while z = -3 is 1 from -2 and 3 from -6.
    const DuoFloat d = area->GetMinDistanceToBorders({7, 0, -3});
    EXPECT_FLOAT_EQ(d.firstValue, 1.0f);
    EXPECT_FLOAT_EQ(d.secondValue, 1.0f);
    // A fixed seed makes the fifty points the same in each run, so a failure can be repeated.
    Engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = area->GetRandomPointInside();
        EXPECT_GE(p.x, 6.0f);
        EXPECT_LE(p.x, 14.0f);
        EXPECT_GE(p.z, -6.0f);
        EXPECT_LE(p.z, -2.0f);
    }
    Step();
    area->SpawnFloat();
    EXPECT_TRUE(fishingFloat->gameObject().activeSelf());
    // The float is cast at the centre of the area.
    EXPECT_EQ(fishingFloat->transform().position(), Vector3(10, 0, -4));
    area->Hide();
    EXPECT_FALSE(fishingFloat->gameObject().activeSelf());
}

// The fish is first drawn to a point 3 below the hook, then keeps that distance as the hook moves:
// with the hook at 2 it is at -1, and with the hook at 4 it is at 1.
TEST_F(FishingTest, ACaughtFishIsPulledUpToTheHookWithConfettiOnlyWhenItWasWanted) {
    Engine::GameObject* hook = Create("Hook");
    hook->transform().SetPosition({0, 2, 0});
    for (bool success : {true, false}) {
        FishBehavior* fish = MakeFish(success ? "Wanted" : "Unwanted");
        fish->transform().SetPosition({3, -6, 3});
        fish->SetIsMoving(true);
        int caught = 0;
        fish->onCaught.Add([&](FishBehavior*) { ++caught; });
        auto confetti = PoolManager::GetPoolByName("Confetti");
        // Both passes share the one confetti pool, and an effect from the first may still be
        // active in the second, so the test compares counts before and after instead of expecting
        // a total.
        const auto activeBefore = std::count_if(confetti->PooledObjects().begin(), confetti->PooledObjects().end(),
                                              [](auto& h) { return h && h->activeSelf(); });
        fish->Catch(hook->transform(), success);
        EXPECT_FALSE(fish->IsMoving());
        StepSeconds(0.55);
        EXPECT_NEAR(fish->Position().y, -1.0f, 0.05f) << "first below the hook";
        hook->transform().SetPosition({0, 4, 0});  // the rod lifts the hook
        StepSeconds(0.5);
        EXPECT_EQ(caught, 1);
        EXPECT_NEAR(fish->Position().y, 1.0f, 0.1f) << "follows the rising hook at its distance";
        const auto activeNow = std::count_if(confetti->PooledObjects().begin(), confetti->PooledObjects().end(),
                                             [](auto& h) { return h && h->activeSelf(); });
        EXPECT_EQ(activeNow - activeBefore, success ? 1 : 0);
        StepSeconds(0.6);
        // The model shrinks to nothing while the fish object stays active, so the scale, not the
        // active flag, tells that the fish is out of sight.
        EXPECT_FLOAT_EQ(fish->visuals->transform().localScale().x, 0.0f);
        EXPECT_TRUE(fish->gameObject().activeSelf()) << "stays in the water until the mode ends";
        // Back to the starting height, so the second pass meets the same numbers as the first.
        hook->transform().SetPosition({0, 2, 0});
        StepSeconds(1.0);
    }
}

TEST_F(FishingTest, TheControllerGivesItsAreaTheSpawnerAndReachesTheFloatForTheFish) {
    // The static accessors have to cope with there being no controller, and they answer null; no
    // controller may be left over from an earlier test for this to hold.
    EXPECT_EQ(FishingController::FishingFloat(), nullptr);
    FishingFloatBehavior* fishingFloat = MakeFloat();
    Engine::GameObject* areaObject = Create("Area");
    auto* area = areaObject->AddComponent<FishingAreaBehavior>();
    area->fishingFloat = fishingFloat;
    Engine::GameObject* go = Create("Fishing Controller");
    // Kept inactive until the database and the area are assigned, so the controller never wakes
    // with empty fields.
    go->SetActive(false);
    auto* controller = go->AddComponent<FishingController>();
    controller->fishesDatabase = database;
    controller->fishingArea = area;
    go->SetActive(true);
    controller->Initialise();
    EXPECT_EQ(area->spawner, controller->Spawner());
    EXPECT_EQ(FishingController::FishingFloat(), fishingFloat);
    EXPECT_EQ(FishingController::FishesDatabase(), database.get());

    // The catch reaches the float's visible float through the controller.
    FishBehavior* fish = MakeFish();
    // The float's own object stays at height 0 and only its visible part is raised to 5. The fish
    // ending at 5 - 3 = 2 shows that the catch aims at the visible part.
    fishingFloat->floatTransform->transform().SetPosition({0, 5, 0});
    fish->CatchSuccess();
    StepSeconds(0.55);
    EXPECT_NEAR(fish->Position().y, 2.0f, 0.05f);
}

TEST_F(FishingTest, TheRodTheFloatModelAndTheHookCameraRelayTheirClipEvents) {
    Engine::GameObject* rodObject = Create("Rod");
    auto* rod = rodObject->AddComponent<FishingRodBehavior>();
    int floats = 0, hidden = 0;
    rod->onSpawnFloat.Add([&] { ++floats; });
    rod->onRodHidden.Add([&] { ++hidden; });
    rod->OnAnimationEvent("SpawnFloat");
    rod->OnAnimationEvent("OnRodHidden");
    // A name the rod does not know is passed over without an error, and neither count moves.
    rod->OnAnimationEvent("Other");
    EXPECT_EQ(floats, 1);
    EXPECT_EQ(hidden, 1);

    FishingFloatBehavior* fishingFloat = MakeFloat();
    Step();
    fishingFloat->Init({0, 0, 0});
    auto* relay = Create("Float Model")->AddComponent<FishingFloatAnimHandler>();
    relay->fishingFloat = fishingFloat;
    int touched = 0;
    fishingFloat->onTouchedWater.Add([&] { ++touched; });
    relay->OnAnimationEvent("TouchedWater");
    relay->OnAnimationEvent("OnSpawnEnded");
    EXPECT_EQ(touched, 1);
    EXPECT_TRUE(fishingFloat->IsActive());
    // The end of the catching clip is what hides the float, so a model whose clip lacks this event
    // would leave it in the water.
    relay->OnAnimationEvent("CatchingEnded");
    EXPECT_FALSE(fishingFloat->gameObject().activeSelf());

    Engine::GameObject* target = Create("Target");
    target->transform().SetPosition({0, 0, 10});
    auto* camera = Create("Hook Camera")->AddComponent<HookCamera>();
    camera->target = target;
    Step();
    // Looking from the origin along +z is the identity rotation; a target on +x below gives a yaw
    // of 90, reached in a single frame.
    EXPECT_TRUE(SameRotation(camera->transform().rotation(), Quaternion{1, 0, 0, 0}));
    target->transform().SetPosition({10, 0, 0});
    Step();
    EXPECT_NEAR(camera->transform().eulerAngles().y, 90.0f, 0.1f);
    auto* hookRelay = Create("Hook Model")->AddComponent<HookAnimHandler>();
    hookRelay->camera = camera;
    hookRelay->OnAnimationEvent("OnHooked");
    // Now behind the camera, where following would turn the yaw to 180; staying at 90 proves that
    // the relayed event ended the tracking.
    target->transform().SetPosition({0, 0, -10});
    Step();
    EXPECT_NEAR(camera->transform().eulerAngles().y, 90.0f, 0.1f) << "stopped following";
}

}  // namespace
}  // namespace Orvane::Kelporia::Fishing::Testing
