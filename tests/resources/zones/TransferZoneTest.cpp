/*
 * Checks the trigger zones that move items one at a time between a carrier standing in them and
 * storages: pick-up zones give from a pile to the carrier, drop-off zones take from the carrier to
 * one or more destinations. Entering passes a gate of entity mask, ban list and storage state,
 * then starts a routine for that carrier whose waits shorten with each item moved. The tests move
 * carriers in and out by setting positions, let contacts settle with StepContacts, and compare
 * item counts or the times collected by RecordExtractions. The rest covers the zone geometry and
 * masks read from scene data.
 */
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "resources/carried/ResourcesCarriedComponents.h"
#include "resources/zones/ResourcesZonesComponents.h"
#include "tests/resources/zones/ZonesFixture.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

// The waits between items are 0.2, 0.16, 0.13, 0.1, 0.08, 0.065, 0.05, 0.04 and then 0.03 s from
// there on; the expected table is their running sum.
TEST_F(ZonesTest, PickUpCadenceAcceleratesAndLeavingStopsAtOnce) {
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, kAll);
    // Twenty items against a carrier limit of thirty, so neither the pile nor the carrier ends the
    // transfer before the twelve items are timed.
    zone->sourceStorage = FilledStack(ResourceType::Fish_1, 20, 20, {5, 0, 0});
    RecordExtractions(*zone);
    Carrier c = MakeCarrier(CarrierKind::Player, 30, EntityType::Player, {0, 0, 0});
    StepContacts();  // the first item moves during the entry
    ASSERT_EQ(extracted.size(), 1u);
    const float t0 = extracted[0];
    StepUntil([&] { return extracted.size() >= 12; }, 3.0);
    ASSERT_GE(extracted.size(), 12u);
    const float expected[] = {0, 0.2f, 0.36f, 0.49f, 0.59f, 0.67f, 0.735f, 0.785f, 0.825f, 0.855f, 0.885f, 0.915f};
    for (std::size_t i = 0; i < 12; ++i) {
        // Each wait ends on the first frame after its time: at most a frame late per item.
        EXPECT_GE(extracted[i] - t0, expected[i] - 1e-3f) << "item " << i;
        // The lateness adds up, because each wait starts on the frame where the previous one
        // ended. Item 0 gets one frame of slack and item 11 gets twelve.
        EXPECT_LE(extracted[i] - t0, expected[i] + (static_cast<float>(i) + 1) / 60.0f) << "item " << i;
    }
    c.go->transform().SetPosition({10, 0, 10});
    // Counted before the contacts are processed, so an item slipping out during the exit itself
    // would fail the test too.
    const std::size_t moved = extracted.size();
    StepContacts();
    StepSeconds(0.5);
    EXPECT_EQ(extracted.size(), moved);
    EXPECT_FALSE(zone->HasRunningRoutine(c.go));
    EXPECT_EQ(zone->RoutineCount(), 0);
}

TEST_F(ZonesTest, ReenteringRestartsTheCadenceAtItsFirstItem) {
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, kAll);
    zone->sourceStorage = FilledStack(ResourceType::Fish_1, 20, 20, {5, 0, 0});
    RecordExtractions(*zone);
    Carrier c = MakeCarrier(CarrierKind::Player, 30, EntityType::Player, {0, 0, 0});
    // By 0.7 s six items have moved and the wait is down to 0.065 s, far enough from 0.2 s to tell
    // a restarted cadence from a continued one.
    StepSeconds(0.7);
    c.go->transform().SetPosition({10, 0, 0});
    StepSeconds(0.1);
    // Emptied while the carrier is outside, so index 0 is the first item after re-entry.
    extracted.clear();
    c.go->transform().SetPosition({0, 0, 0});
    StepUntil([&] { return extracted.size() >= 2; }, 1.0);
    ASSERT_EQ(extracted.size(), 2u);
    EXPECT_NEAR(extracted[1] - extracted[0], 0.2f, 1.5f / 60);
}

// The carrier stays inside throughout. Switching availability off must stop its transfer, and
// switching it on must start a new one without a fresh entry, beginning again at the 0.2 s wait.
TEST_F(ZonesTest, UnavailableZoneHaltsAndRestartsAtTheSlowestWait) {
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, kAll);
    zone->sourceStorage = FilledStack(ResourceType::Fish_1, 20, 20, {5, 0, 0});
    RecordExtractions(*zone);
    MakeCarrier(CarrierKind::Player, 30, EntityType::Player, {0, 0, 0});
    StepSeconds(0.6);
    zone->SetIsAvailable(false);
    const std::size_t moved = extracted.size();
    StepSeconds(1.0);
    EXPECT_EQ(extracted.size(), moved);
    zone->SetIsAvailable(true);
    // Two items are needed, since the cadence shows in the gap between them and not in the moment
    // of the first.
    StepUntil([&] { return extracted.size() >= moved + 2; }, 1.0);
    ASSERT_EQ(extracted.size(), moved + 2);
    EXPECT_NEAR(extracted[moved + 1] - extracted[moved], 0.2f, 1.5f / 60);
}

// Who may start a transfer on entry.
struct GateCase {
    const char* name;
    CarrierKind kind;
    EntityType entity;
    EntityType supported;
    bool banned;
    bool starts;
    // Kept apart from starts because the two can differ: a banned dock worker is counted as inside
    // although its transfer does not start.
    int workersInside;
};

// Joins the zones fixture with the case parameter, so each case gets a fresh world.
class ZoneGateTest : public ZonesTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ZoneGateTest, EntryStartsATransferOnlyThroughTheGate) {
    const GateCase& p = GetParam();
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, p.supported);
    zone->sourceStorage = FilledStack(ResourceType::Fish_1, 5, 10, {5, 0, 0});
    // Placed outside first, so that the ban is already in force when the carrier enters.
    Carrier c = MakeCarrier(p.kind, 10, p.entity, {10, 0, 0});
    if (p.banned) zone->AddBannedObject(c.go);
    c.go->transform().SetPosition({0, 0, 0});
    StepContacts();
    // One item moves during the entry itself, and the second is not due for 0.2 s, so a started
    // transfer shows exactly one.
    EXPECT_EQ(c.storage->Count(), p.starts ? 1 : 0);
    EXPECT_EQ(zone->HasRunningRoutine(c.go), p.starts);
    EXPECT_EQ(zone->WorkersInsideCount(), p.workersInside);
}

// Lets the cases write masks that combine several entity bits, or none.
constexpr EntityType Mask(int bits) { return static_cast<EntityType>(bits); }

// The masks add up bits: 1 admits the player, 2 the dock worker, and 3 both but not the market
// worker. An entity of value 0 is let through even by a mask of 0, which a plain test for a shared
// bit would refuse, since 0 & 0 is 0.
INSTANTIATE_TEST_SUITE_P(
    Gates, ZoneGateTest,
    ::testing::Values(GateCase{"PlayerAllowed", CarrierKind::Player, EntityType::Player, Mask(1), false, true, 0},
                      GateCase{"PlayerNotInMask", CarrierKind::Player, EntityType::Player, Mask(2), false, false, 0},
                      GateCase{"MarketWorkerNotInPlayerAndDockMask", CarrierKind::Worker, EntityType::MarketWorker,
                               Mask(3), false, false, 0},
                      GateCase{"DockWorkerCountedInside", CarrierKind::Worker, EntityType::DockWorker, Mask(3), false,
                               true, 1},
                      GateCase{"EntityZeroPassesEveryGate", CarrierKind::Customer, Mask(0), Mask(0), false, true, 0},
                      GateCase{"BannedCustomer", CarrierKind::Customer, EntityType::Customer, Mask(8), true, false, 0},
                      GateCase{"BannedWorkerStillCountedInside", CarrierKind::Worker, EntityType::DockWorker, Mask(2),
                               true, false, 1}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

// The carrier stays at x = 10, away from the zone, so the transfer can start only from the direct
// call. AddCustomer does not consult the ban list, unlike entry by contact.
TEST_F(ZonesTest, AddCustomerStartsEvenForABannedCustomer) {
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, EntityType::Customer);
    zone->sourceStorage = FilledStack(ResourceType::Fish_1, 5, 10, {5, 0, 0});
    Carrier c = MakeCarrier(CarrierKind::Customer, 10, EntityType::Customer, {10, 0, 0});
    zone->AddBannedObject(c.go);
    zone->AddCustomer(c.go->GetComponent<CustomerBehavior>());
    // No step lies between the call and this check: the first item moves inside AddCustomer.
    EXPECT_EQ(c.storage->Count(), 1);
    // Ends the transfer started by hand, as no exit contact will do it.
    zone->OnCustomerDisabled(c.go->GetComponent<CustomerBehavior>());
    StepSeconds(0.5);
    EXPECT_EQ(c.storage->Count(), 1);
}

TEST_F(ZonesTest, FullOrEmptyCarriersAndMismatchedKindsStartNothing) {
    auto* pick = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, kAll);
    pick->sourceStorage = FilledStack(ResourceType::Fish_1, 5, 10, {5, 0, 0});
    // Twenty metres from the pick-up zone, so a carrier in one does not touch the other.
    auto* drop = MakeZone<EntityStorageExtractorBehavior>({0, 0, 20}, kAll);
    drop->SetDestinationStorage(MakeStack(10, 0.5f, {5, 0, 20}));

    Carrier full = MakeCarrier(CarrierKind::Customer, 2, EntityType::Customer, {10, 0, 0}, "Full");
    full.storage->StoreInstant(Items(ResourceType::Fish_1, 2));
    Carrier wrongKind = MakeCarrier(CarrierKind::Customer, 2, EntityType::Customer, {10, 0, 5}, "Wrong");
    wrongKind.storage->requiredResource = ResourceType::Fish_2;
    // The control: same capacity and entity as the full carrier and the mismatched one, but with
    // room and no required kind, so its routine shows that the zone itself works.
    Carrier anyKind = MakeCarrier(CarrierKind::Customer, 2, EntityType::Customer, {10, 0, 8}, "Any");
    Carrier empty = MakeCarrier(CarrierKind::Customer, 2, EntityType::Customer, {10, 0, 12}, "Empty");

    for (auto* go : {full.go, wrongKind.go, anyKind.go}) go->transform().SetPosition({0, 0, 0});
    empty.go->transform().SetPosition({0, 0, 20});
    StepContacts();
    EXPECT_FALSE(pick->HasRunningRoutine(full.go));
    EXPECT_FALSE(pick->HasRunningRoutine(wrongKind.go));
    EXPECT_EQ(wrongKind.storage->Count(), 0);
    EXPECT_TRUE(pick->HasRunningRoutine(anyKind.go));
    // A drop-off zone has nothing to take from an empty carrier, so the open destination alone
    // starts no routine.
    EXPECT_FALSE(drop->HasRunningRoutine(empty.go));
}

// A collider on the right layer is not enough: these objects have no carrier components, and the
// zone must ignore them without counting a worker or touching the pile.
TEST_F(ZonesTest, AStrayObjectOnACustomerLayerStartsNothing) {
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, kAll);
    zone->sourceStorage = FilledStack(ResourceType::Fish_1, 5, 10, {5, 0, 0});
    for (int layer : {kCustomerLayer, kWorkerLayer}) {
        Engine::GameObject* stray = Create("Stray");
        stray->SetLayer(layer);
        stray->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
    }
    Step();
    EXPECT_EQ(zone->RoutineCount(), 0);
    EXPECT_EQ(zone->WorkersInsideCount(), 0);
    EXPECT_EQ(zone->sourceStorage->Count(), 5);
}

// With no source storage set, the zone reports both empty and full, so callers looking for a place
// to send items or to fetch them pass it by.
TEST_F(ZonesTest, PickUpZoneWithoutAPileIsEmptyAndFull) {
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, kAll);
    EXPECT_TRUE(zone->IsEmpty());
    EXPECT_TRUE(zone->IsFull());
    EXPECT_FALSE(zone->IsAvailableAndNotFull());
    Carrier c = MakeCarrier(CarrierKind::Player, 3, EntityType::Player, {0, 0, 0});
    StepSeconds(0.5);  // a routine may run; it finds nothing to give
    EXPECT_EQ(c.storage->Count(), 0);
}

// Each collider makes its own contact with the trigger, so the zone must tie contacts to their
// carrier: the first one in starts the transfer and the last one out ends it.
TEST_F(ZonesTest, ACarrierWithTwoCollidersIsCountedOnce) {
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, kAll);
    zone->sourceStorage = FilledStack(ResourceType::Fish_1, 20, 20, {5, 0, 0});
    RecordExtractions(*zone);
    Carrier c = MakeCarrier(CarrierKind::Worker, 30, EntityType::DockWorker, {10, 0, 0});
    auto* second = c.go->AddComponent<Engine::BoxCollider>();
    second->SetSize({0.5f, 0.5f, 0.5f});
    c.go->transform().SetPosition({0, 0, 0});
    StepContacts();
    EXPECT_EQ(extracted.size(), 1u);
    EXPECT_EQ(zone->WorkersInsideCount(), 1);
    StepSeconds(0.4);
    // One routine: the items follow one cadence (0, 0.2, 0.36).
    EXPECT_EQ(extracted.size(), 3u);
    // The sphere leaves while the box still touches the zone: the transfer goes on.
    second->SetSize({4, 0.5f, 4});
    c.go->transform().SetPosition({1.9f, 0, 0});
    StepContacts();
    EXPECT_TRUE(zone->HasRunningRoutine(c.go));
    EXPECT_EQ(zone->WorkersInsideCount(), 1);
    c.go->transform().SetPosition({10, 0, 0});
    StepContacts();
    EXPECT_FALSE(zone->HasRunningRoutine(c.go));
    EXPECT_EQ(zone->WorkersInsideCount(), 0);
}

// The worker does not move, so its contact with the zone persists. Reporting it disabled must
// still end the routine and free the zone, and the lingering contact must not start a new
// transfer.
TEST_F(ZonesTest, OnWorkerDisabledStopsOnlyAWorkerInside) {
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({0, 0, 0}, kAll);
    zone->sourceStorage = FilledStack(ResourceType::Fish_1, 20, 20, {5, 0, 0});
    Carrier c = MakeCarrier(CarrierKind::Worker, 30, EntityType::DockWorker, {0, 0, 0});
    StepContacts();
    ASSERT_TRUE(zone->OccupiedBy(c.go->GetComponent<WorkerBehavior>()));
    zone->OnWorkerDisabled(c.go->GetComponent<WorkerBehavior>());
    EXPECT_FALSE(zone->HasRunningRoutine(c.go));
    EXPECT_FALSE(zone->OccupiedBy(c.go->GetComponent<WorkerBehavior>()));
    const int held = c.storage->Count();
    StepSeconds(0.5);
    EXPECT_EQ(c.storage->Count(), held);
}

// One destination wants fish, one wants sushi and one takes anything. The sushi stack must stay
// empty, as the carrier has none, and its turn must not block the other two.
TEST_F(ZonesTest, DropOffServesEachDestinationOnlyTheKindItAsksFor) {
    auto* zone = MakeZone<EntityStorageExtractorBehavior>({0, 0, 0}, kAll);
    auto* fish = MakeStack(10, 0.5f, {5, 0, 0});
    fish->requiredResource = ResourceType::Fish_1;
    auto* sushi = MakeStack(10, 0.5f, {-5, 0, 0});
    sushi->requiredResource = ResourceType::Sushi_1;
    auto* any = MakeStack(10, 0.5f, {0, 0, 5});
    zone->SetDestinationStorages({fish, sushi, any});
    RecordExtractions(*zone);
    Carrier c = MakeCarrier(CarrierKind::Player, 10, EntityType::Player, {10, 0, 0});
    c.storage->StoreInstant(Items(ResourceType::Fish_1, 4));
    c.storage->StoreInstant(Items(ResourceType::Box, 2));
    c.go->transform().SetPosition({0, 0, 0});
    StepUntil([&] { return c.storage->IsEmpty(); }, 5.0);
    EXPECT_TRUE(c.storage->IsEmpty());
    // The open destination takes whatever lies on top, boxes and fish alike.
    EXPECT_GE(fish->Count(), 1);
    EXPECT_EQ(fish->CountType(ResourceType::Fish_1), fish->Count());
    EXPECT_EQ(sushi->Count(), 0);
    EXPECT_EQ(any->CountType(ResourceType::Box), 2);
    // Four fish and two boxes went in, so the sum of six shows that nothing was lost or doubled on
    // the way.
    EXPECT_EQ(fish->Count() + any->Count(), 6);
    StepSeconds(0.3);  // the routine ends at its next step
    EXPECT_FALSE(zone->HasRunningRoutine(c.go));
}

// The two destinations take turns, and a turn for sushi finds nothing to give. Such a turn costs
// one wait at the current depth but does not shorten the next, so the gap between fish is twice
// the wait: 2 x 0.2 = 0.4 s, then 2 x 0.16 and 2 x 0.13.
TEST_F(ZonesTest, AMissingKindWaitsWithoutResettingTheCadence) {
    auto* zone = MakeZone<EntityStorageExtractorBehavior>({0, 0, 0}, kAll);
    auto* fish = MakeStack(10, 0.5f, {5, 0, 0});
    fish->requiredResource = ResourceType::Fish_1;
    auto* sushi = MakeStack(10, 0.5f, {-5, 0, 0});
    sushi->requiredResource = ResourceType::Sushi_1;
    zone->SetDestinationStorages({fish, sushi});
    RecordExtractions(*zone);
    Carrier c = MakeCarrier(CarrierKind::Player, 10, EntityType::Player, {10, 0, 0});
    c.storage->StoreInstant(Items(ResourceType::Fish_1, 4));
    c.go->transform().SetPosition({0, 0, 0});
    StepUntil([&] { return c.storage->IsEmpty(); }, 5.0);
    ASSERT_EQ(extracted.size(), 4u);
    EXPECT_EQ(fish->Count(), 4);
    // Item, 0.2 idle (depth 0 kept), item, 0.16, idle 0.16, item, 0.13, idle 0.13, item.
    EXPECT_NEAR(extracted[1] - extracted[0], 0.4f, 3.0f / 60);
    EXPECT_NEAR(extracted[2] - extracted[1], 0.32f, 3.0f / 60);
    EXPECT_NEAR(extracted[3] - extracted[2], 0.26f, 3.0f / 60);
}

// A lock pauses the transfer without ending it. The routine stays at the depth it had reached, so
// after the unlock the waits go on from there and not from 0.2 s.
TEST_F(ZonesTest, ALockedCarrierLosesNothingAndResumesAtItsDepth) {
    auto* zone = MakeZone<EntityStorageExtractorBehavior>({0, 0, 0}, kAll);
    auto* dest = MakeStack(20, 0.5f, {5, 0, 0});
    zone->SetDestinationStorage(dest);
    RecordExtractions(*zone);
    Carrier c = MakeCarrier(CarrierKind::Player, 10, EntityType::Player, {10, 0, 0});
    c.storage->StoreInstant(Items(ResourceType::Fish_1, 4));
    c.go->transform().SetPosition({0, 0, 0});
    StepContacts();
    StepUntil([&] { return extracted.size() >= 2; }, 1.0);  // at 0 and 0.2; the third step waits at depth 2
    c.storage->LockStorage();
    StepSeconds(1.0);
    EXPECT_EQ(extracted.size(), 2u);
    EXPECT_EQ(c.storage->Count(), 2);
    c.storage->UnlockStorage();
    const float unlocked = Engine::Time::time();
    StepUntil([&] { return extracted.size() >= 4; }, 1.0);
    ASSERT_EQ(extracted.size(), 4u);
    // The wait for the third item ran out long ago during the lock, so it moves within about a
    // frame of the unlock.
    EXPECT_LE(extracted[2] - unlocked, 1.5f / 60);
    // The third wait of the cadence; a restarted one would show 0.2 s here.
    EXPECT_NEAR(extracted[3] - extracted[2], 0.13f, 1.5f / 60);
}

// The single place is taken by the first of three items. The routine then idles instead of ending,
// which lets it go on when room appears although the carrier has not entered again.
TEST_F(ZonesTest, EveryDestinationFullKeepsTheCarrierWaiting) {
    auto* zone = MakeZone<EntityStorageExtractorBehavior>({0, 0, 0}, kAll);
    auto* dest = MakeStack(1, 0.5f, {5, 0, 0});
    zone->SetDestinationStorage(dest);
    Carrier c = MakeCarrier(CarrierKind::Player, 10, EntityType::Player, {10, 0, 0});
    c.storage->StoreInstant(Items(ResourceType::Fish_1, 3));
    c.go->transform().SetPosition({0, 0, 0});
    StepSeconds(1.0);
    EXPECT_EQ(dest->Count(), 1);
    EXPECT_EQ(c.storage->Count(), 2);
    EXPECT_TRUE(zone->HasRunningRoutine(c.go));
    EXPECT_TRUE(zone->IsFull());
    dest->Clear();
    // Enough for at least one more turn of the routine; the freed place takes one item and the
    // zone is full again.
    StepSeconds(0.3);
    EXPECT_EQ(dest->Count(), 1);
    EXPECT_EQ(c.storage->Count(), 1);
}

TEST_F(ZonesTest, GeometryHelpers) {
    // Centred on (1, 0, 1) with size (2, 2, 4), the zone covers x from 0 to 2 and z from -1 to 3.
    auto* zone = MakeZone<ResourcePileExtractorBehavior>({1, 0, 1}, kAll, {2, 2, 4});
    EXPECT_TRUE(zone->IsPointInside({2, 50, 3}));  // edges count, height ignored
    EXPECT_FALSE(zone->IsPointInside({2.01f, 0, 1}));
    // The position is random, so many draws are checked against the bounds.
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = zone->GetRandomPosition();
        EXPECT_TRUE(zone->IsPointInside(p));
        EXPECT_FLOAT_EQ(p.y, 0);
    }
    // The override changes where random positions fall. Its centre is an offset from the zone: z
    // is 1 + 10 = 11 with half a metre either way, and y is exactly 1 because the height of the
    // area is zero.
    zone->overrideDropZone = true;
    zone->dropZoneCenter = {0, 1, 10};
    zone->dropZoneSize = {1, 0, 1};
    const Vector3 p = zone->GetRandomPosition();
    EXPECT_NEAR(p.z, 11, 0.5f + 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 1);
    // Now six wide about x = 1, the zone reaches from -2 to 4, so 3.9 is inside. TriggerSize keeps
    // the size from creation and must not be used to learn the current bounds.
    zone->ConfigureColliderSize({6, 2, 6}, {0, 0, 0});
    EXPECT_TRUE(zone->IsPointInside({3.9f, 0, 1}));
    EXPECT_EQ(zone->TriggerSize(), Vector3(2, 2, 4));  // read once on creation
}

// A zone's mask in data is the sum of its bits, or one value's name; both read as the same mask
// the gate tests.
TEST_F(ZonesTest, AMaskOfSeveralBitsReadFromDataAdmitsEachOfThem) {
    auto& registry = Engine::ComponentRegistry::Instance();
    // The component types have to be registered before the scene is loaded, since the loader looks
    // them up by name.
    RegisterResourcesCarriedComponents(registry);
    RegisterResourcesZonesComponents(registry);
    Engine::Testing::LoadFixtureScene(*world, R"({"objects": [
      {"name": "Workers Zone", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
        {"type": "ResourcePileExtractorBehavior", "fields": {"supportedEntities": 6}}]},
      {"name": "Player Zone", "position": [0, 0, 50], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
        {"type": "ResourcePileExtractorBehavior", "fields": {"supportedEntities": "Player"}}]}]})");
    auto* workers = world->Find("Workers Zone")->GetComponent<ResourcePileExtractorBehavior>();
    auto* player = world->Find("Player Zone")->GetComponent<ResourcePileExtractorBehavior>();
    // 6 is 2 + 4, the dock worker and the market worker, so the player and the customer must be
    // turned away below.
    ASSERT_EQ(workers->supportedEntities, Mask(6));
    ASSERT_EQ(player->supportedEntities, EntityType::Player);
    workers->sourceStorage = FilledStack(ResourceType::Fish_1, 10, 10, {5, 0, 0});

    struct Entry {
        CarrierKind kind;
        EntityType entity;
        bool starts;
    };
    for (const Entry& e : {Entry{CarrierKind::Worker, EntityType::DockWorker, true},
                           Entry{CarrierKind::Worker, EntityType::MarketWorker, true},
                           Entry{CarrierKind::Player, EntityType::Player, false},
                           Entry{CarrierKind::Customer, EntityType::Customer, false}}) {
        Carrier c = MakeCarrier(e.kind, 10, e.entity, {10, 0, 0});
        c.go->transform().SetPosition({0, 0, 0});
        StepContacts();
        EXPECT_EQ(workers->HasRunningRoutine(c.go), e.starts) << static_cast<int>(e.entity);
        // Switched off before the next carrier arrives at the same spot, so that each entry is
        // judged with the zone otherwise unoccupied.
        c.go->SetActive(false);
    }
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
