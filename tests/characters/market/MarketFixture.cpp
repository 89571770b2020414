/*
 * Builds a small but complete market for the tests out of JSON templates, data tables and objects
 * wired together in code. The constructor prepares what a market depends on: component types, item
 * pools, experience levels, upgrades, the customer pool and the ground. MakeMarket then assembles
 * the market itself and initialises it, and BuildNavMesh is a separate step so that a test can
 * choose when agents may walk. The remaining helpers fill stalls, spawn customers or carriers, and
 * count what is active in the pools. Some of the state is static and outlives a single test, so it
 * is reset both on construction and on destruction.
 */
#include "tests/characters/market/MarketFixture.h"

#include "characters/customers/CharactersCustomersComponents.h"
#include "characters/market/CharactersMarketComponents.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/publisher/PublisherComponents.h"
#include "progression/camera/TutorialCamera.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Assets.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/pool/PoolManager.h"
#include "port/level/NavMeshInitialiser.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/experience/ExperienceComponents.h"
#include "progression/experience/LockedByXPIndicator.h"
#include "progression/ui/ProgressionUiComponents.h"
#include "resources/ResourceComponents.h"
#include "resources/carried/ResourcesCarriedComponents.h"
#include "resources/converters/ResourcesConvertersComponents.h"
#include "resources/zones/ResourcesZonesComponents.h"

namespace Orvane::Kelporia::Testing {

using Engine::Vector3;

namespace {

// Writes the pile positions as JSON, one above the other in steps of 0.2: three places give
// heights 0, 0.2 and 0.4. The comma goes in front of every entry but the first, so a count of zero
// still yields a valid empty list.
std::string Places(int count) {
    std::string s = R"({"type": "ChaoticPilePositionsData", "fields": {"resourcePositions": [)";
    for (int i = 0; i < count; ++i) {
        if (i) s += ", ";
        s += R"({"localPos": [0, )" + std::to_string(0.2f * static_cast<float>(i)) + R"(, 0]})";
    }
    return s + "]}}";
}

// A stall whose goods pile has `places` places, three customer places in front of it.
std::string StallTemplate(int places) {
    // The numbers in the fields are the ids of the children below, so an id and the fields that
    // point to it must change together. The customer zone is 4 wide and 1.5 deep around z = -2,
    // which covers the three places at x = -1, 0 and 1. Its supportedEntities value equals the
    // entity value of the customer template's storage. The number of places becomes part of the
    // asset name, so a matching "Stall Places" source must exist for each size used.
    return R"({"name": "Stall", "components": [{"type": "StallBehavior", "fields": {
        "storage": 2, "visuals": 3, "stallHolder": 4, "marketCustomerExtractor": 5, "lockedByXPIndicator": 9,
        "customersStorageHeight": {"firstValue": 3, "secondValue": 3},
        "customerPositions": [{"customerPosition": 6}, {"customerPosition": 7}, {"customerPosition": 8}],
        "indicator": 10}}],
      "children": [
        {"id": 4, "name": "Holder", "children": [{"id": 2, "name": "Goods", "components": [
            {"type": "ResourcePileChaoticBehavior", "fields": {"positionData": "Stall Places )" +
           std::to_string(places) + R"(", "data": "Stall Pile"}}]}]},
        {"id": 3, "name": "Visuals"},
        {"id": 5, "name": "Customer Zone", "position": [0, 0, -2], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 2, 1.5]}},
            {"type": "ResourcePileExtractorBehavior", "fields": {"supportedEntities": 8, "sourceStorage": 2}}]},
        {"id": 6, "name": "Place A", "position": [-1, 0, -2]},
        {"id": 7, "name": "Place B", "position": [0, 0, -2]},
        {"id": 8, "name": "Place C", "position": [1, 0, -2]},
        {"id": 9, "name": "Lock Badge", "position": [0, 3, 0], "components": [{"type": "LockedByXPIndicator"}]},
        {"id": 10, "name": "Count Badge", "position": [0, 3, 0], "components": [{"type": "CarUIIndicator", "fields": {"capacity": 11}}],
         "children": [{"id": 11, "name": "Count", "components": [{"type": "Text"}]}]}]})";
}

}  // namespace

// The order matters: component types are registered before templates name them, and the data
// sources, item table and upgrades are in place before MakeMarket asks for stalls or goods.
MarketTest::MarketTest() {
    auto& r = Engine::ComponentRegistry::Instance();
    Engine::RegisterNavigationComponents(r);
    Engine::RegisterPublisherComponents(r);
    RegisterResourceComponents(r);
    RegisterResourcesCarriedComponents(r);
    RegisterResourcesZonesComponents(r);
    RegisterResourcesConvertersComponents(r);
    RegisterCharactersCustomersComponents(r);
    RegisterCharactersMarketComponents(r);
    RegisterExperienceComponents(r);
    RegisterProgressionUiComponents(r);
    // A fixed seed makes the random draws repeat from run to run, so a failing test can be
    // reproduced.
    Engine::Random::InitState(11);
    // These classes keep static state, so whatever an earlier test left behind is dropped before
    // anything new registers with them.
    NavMeshInitialiser::Initialise();
    UpgradesController::Reset();
    TutorialCamera::Init();

    auto& assets = Engine::AssetDatabase::Of(*world);
    // Only the two fish kinds need a template of their own here; the item table below refers to
    // them by the same "Item " prefix plus the type name.
    for (ResourceType t : {ResourceType::Fish_1, ResourceType::Fish_1_Dead}) {
        const std::string name = ResourceTypeName(t);
        Engine::Testing::AddFixtureTemplate(*world, "Item " + name, R"({"name": ")" + name +
                                            R"(", "components": [{"type": "ResourceBehavior", "fields": {"type": ")" + name + R"("}}]})");
    }
    // The pile is 2 high for items of 0.2, which is room for ten layers, so it is the custom
    // height of 3 in the customer template that limits a customer's stack.
    assets.AddSource(Engine::AssetKind::Data, "Customer Pile",
                     R"({"type": "ResourcePileData", "fields": {"dimensions": [0.5, 2, 0.5], "resourceDimensions": [0.5, 0.2, 0.5], "speed": 0}})");
    // The pile is exactly as high as one box, 0.4, to match the single box a customer carries
    // away.
    assets.AddSource(Engine::AssetKind::Data, "Customer Box Pile",
                     R"({"type": "ResourcePileData", "fields": {"dimensions": [0.5, 0.4, 0.5], "resourceDimensions": [0.5, 0.4, 0.5], "speed": 0}})");
    assets.AddSource(Engine::AssetKind::Data, "Stall Pile", R"({"type": "ResourcePileData", "fields": {"speed": 0}})");
    // The numbers in these two names must equal kStallPlaces and kSmallStallPlaces, because
    // StallTemplate builds the name from the count.
    assets.AddSource(Engine::AssetKind::Data, "Stall Places 10", Places(kStallPlaces));
    assets.AddSource(Engine::AssetKind::Data, "Stall Places 5", Places(kSmallStallPlaces));
    Engine::Testing::AddFixtureTemplate(*world, "Stall Big", StallTemplate(kStallPlaces));
    Engine::Testing::AddFixtureTemplate(*world, "Stall Small", StallTemplate(kSmallStallPlaces));
    // The agent, storage and trigger are components of the root and are referred to by id, like
    // the child objects. The custom height runs from 3 to 3, so a spawned customer wants three
    // items unless a test resets it.
    Engine::Testing::AddFixtureTemplate(*world, "Customer", R"({"name": "Customer", "components": [
        {"type": "SphereCollider", "id": 10, "fields": {"radius": 0.3}},
        {"type": "NavMeshAgent", "id": 11, "fields": {"speed": 5, "acceleration": 40, "radius": 0.3, "angularSpeed": 720}},
        {"type": "SimpleEntityStorageBehavior", "id": 12, "fields": {"data": "Customer Pile", "entity": 8,
            "isCustomHeight": true, "customHeight": {"firstValue": 3, "secondValue": 3}}},
        {"type": "MarketCustomerBehavior", "fields": {"agent": 11, "storage": 12, "trigger": 10, "graphicsTransform": 2,
            "defaultData": "Customer Pile", "boxData": "Customer Box Pile", "indicator": 13}}],
      "children": [{"id": 2, "name": "Model"},
                   {"id": 13, "name": "Count Badge", "position": [0, 2.5, 0], "components": [{"type": "CarUIIndicator", "fields": {"capacity": 14}}],
                    "children": [{"id": 14, "name": "Count", "components": [{"type": "Text"}]}]}]})");
    // The converter borrows the ten-place layout and the pile data of the stalls for both its
    // input and its output. One ingredient takes 0.25 seconds, which keeps the simulated waits
    // short.
    Engine::Testing::AddFixtureTemplate(*world, "Converter", R"({"name": "Converter", "components": [
        {"type": "ConverterBehavior", "fields": {"inStorage": 2, "outType": "Fish_1_Dead", "outStorage": 3, "outExtractor": 4,
            "ingridientConversionDuration": 0.25}}],
      "children": [
        {"id": 2, "name": "In", "components": [{"type": "ResourcePileChaoticQueueBehavior", "fields": {"positionData": "Stall Places 10", "data": "Stall Pile"}}]},
        {"id": 3, "name": "Out", "position": [2, 0, 0], "components": [{"type": "ResourcePileChaoticBehavior", "fields": {"positionData": "Stall Places 10", "data": "Stall Pile"}}]},
        {"id": 4, "name": "Out Zone", "position": [2, 0, -1.5], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
            {"type": "ResourcePileExtractorBehavior", "fields": {"supportedEntities": 6, "sourceStorage": 3}}]}]})");

    // Item pools.
    auto db = std::make_shared<ResourceDatabase>();
    db->SetName("Market Items");
    // Fish_2 is left out on purpose of this table, so it has neither a price nor a pool; the
    // counter tests use it as the kind without data.
    for (ResourceType t : {ResourceType::Fish_1, ResourceType::Fish_1_Dead, ResourceType::Box}) {
        ResourceData row;
        row.type = t;
        row.price = t == ResourceType::Box ? 0 : kFishPrice;
        // The game's own box, which closes with its animation.
        row.templ = Engine::TemplateRef(t == ResourceType::Box ? "Box" : "Item " + ResourceTypeName(t));
        // Only a starting size: a test that puts six fish on a stall already needs more than four
        // copies of one kind.
        row.poolSize = 4;
        db->resources.push_back(row);
    }
    Engine::GameObject* items = Create("Resources");
    // The object stays inactive until its database is set, so that nothing the component does on
    // activation runs without it. The experience and pool objects below are switched off and on in
    // the same way.
    items->SetActive(false);
    items->AddComponent<ResourceManager>()->database = db;
    items->SetActive(true);

    // Experience: level 3 opens the converter part, level 5 the second fish-can stall.
    auto table = std::make_shared<ExperienceDatabase>();
    // The position of a row gives its level, counted from 1: the 300 point row is the third and so
    // belongs to level 3. The row with no item fills level 4, which puts the second fish-can stall
    // on level 5.
    for (auto [points, item] : {std::pair{0, LockedByXPItem::Dock_L1_D1_N1}, {100, LockedByXPItem::Dock_L1_D2_N1},
                                {300, LockedByXPItem::FishCanMarket_L1_D2_N1}, {600, LockedByXPItem::None},
                                {1000, LockedByXPItem::MarketTable_L1_D2_N2}}) {
        ExperienceLevelData row;
        row.experienceRequired = points;
        row.lockedItem = item;
        table->experienceData.push_back(row);
    }
    Engine::GameObject* xp = Create("Experience");
    xp->SetActive(false);
    experience = xp->AddComponent<ExperienceController>();
    experience->database = table;
    xp->SetActive(true);
    experience->Init();

    // The upgrades of dock 2.
    const auto stall = [](UpgradeType type, std::vector<std::string> stages) {
        // Turns a list of template names into an upgrade with one stage per name. The price rises
        // by 100 per stage from a free first one, so three stages cost 0, 100 and 200.
        auto u = std::make_shared<StallUpgrade>();
        u->upgradeType = type;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            StallUpgradeStage s;
            s.price = 100 * static_cast<int>(i);
            s.stallPrefab = Engine::TemplateRef(stages[i]);
            u->upgrades.push_back(s);
        }
        return u;
    };
    // The raw stall's last stage has fewer goods places than the one before it, so a test can
    // upgrade into a stall with less room. The second fish-can stall has a single stage and
    // nothing to upgrade to.
    rawStall = stall(UpgradeType::MarketStallRaw_L1_D2_N1, {"Stall Big", "Stall Big", "Stall Small"});
    canStall1 = stall(UpgradeType::MarketStall_L1_D2_N1, {"Stall Big", "Stall Big"});
    canStall2 = stall(UpgradeType::MarketStall_L1_D2_N2, {"Stall Big"});
    converterUpgrade = std::make_shared<PrefabUpgrade>();
    converterUpgrade->upgradeType = UpgradeType::MarketConverter_L1_D2_N1;
    for (int price : {0, 500}) {
        PrefabStage s;
        s.price = price;
        s.prefab = Engine::TemplateRef("Converter");
        converterUpgrade->upgrades.push_back(s);
    }
    workersUpgrade = std::make_shared<PierWorkersUpdate>();
    workersUpgrade->upgradeType = UpgradeType::MarketWorkers_L1_D2_N1;
    // The first stage keeps its default values; only the second gets a price.
    workersUpgrade->upgrades.resize(2);
    workersUpgrade->upgrades[1].price = 300;
    auto upgrades = std::make_shared<UpgradesDatabase>();
    // The database shares these objects with the fixture's members, so a test that holds one of
    // them sees the same upgrade as the market.
    upgrades->upgrades = {rawStall, canStall1, canStall2, converterUpgrade, workersUpgrade};
    auto* registry = Create("Upgrades")->AddComponent<UpgradesController>();
    registry->upgradesDatabase = upgrades;
    registry->Initialise();

    Engine::GameObject* pools = Create("Pools");
    pools->SetActive(false);
    // The manager has to be initialised before the customer pool is added to it further down.
    pools->AddComponent<PoolManager>()->Initialise();
    pools->SetActive(true);
    customerPool = PoolManager::AddPool(PoolSettings("Market Customer", ObjectTemplate("Customer"), 2, true));

    // Open ground for the navigation mesh.
    surface = Create("Ground")->AddComponent<Engine::NavMeshSurface>();
    Engine::GameObject* floor = Create("Floor", &surface->transform());
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which stalls
    // and customers stand. At 60 by 60 it reaches 30 units each way, past the converter at x = 14
    // and the spawn zone at z = -16.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
}

// Clears the static registries again, so that they keep no link to the objects of this test's
// world.
MarketTest::~MarketTest() {
    UpgradesController::Reset();
    NavMeshInitialiser::Initialise();
}

void MarketTest::BuildNavMesh() {
    // Agents are woken only once there is a mesh for them to stand on. A failed ASSERT returns
    // from this helper alone, so the agents stay asleep while the calling test runs on.
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshInitialiser::ActivateAgents();
}

void MarketTest::SetLevel(int level) {
    // The level is set before the event is raised, so listeners called by the event read the new
    // level.
    ExperienceController::SetCurrentLevel(level);
    ExperienceController::OnLevelIncreased().Invoke();
}

MarketPlaceBehavior& MarketTest::MakeMarket(bool dockOpened, int maxCustomers) {
    // Activation is held back while the objects are built, because they refer to each other and
    // many references are filled in only after the component has been added. The market is woken
    // as a whole at the end.
    world->SuspendActivation();
    Engine::GameObject* root = Create("Market Place");
    market = root->AddComponent<MarketPlaceBehavior>();
    market->SetDockNumber(2);
    market->moneyStackData = data;

    Engine::GameObject* stackObject = Create("Market Stack", &root->transform());
    stackObject->SetLayer(11);
    stackObject->transform().SetPosition({8, 0, -8});
    stackObject->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    stack = stackObject->AddComponent<MoneyStackBehaviour>();
    stack->analyticsSourceID = "Market";
    market->moneyStack = stack;

    Engine::GameObject* counterParent = Create("Counter Parent", &root->transform());
    Engine::GameObject* counterObject = Create("Counter", &counterParent->transform());
    counter = counterObject->AddComponent<MarketCounterBehavior>();
    Engine::GameObject* point = Create("Counter Point", &counterObject->transform());
    // The counter lies between the spawn zone at z = -16 and the customer places at z = -2, so a
    // customer passes by it on the way to a stall and comes back to it to pay.
    point->transform().SetPosition({0, 0, -8});
    counter->counterPoint = &point->transform();
    Engine::GameObject* packerObject = Create("Packer", &counterObject->transform());
    packer = packerObject->AddComponent<CounterPackerBehavior>();
    Engine::GameObject* packPoint = Create("Pack Point", &packerObject->transform());
    packPoint->transform().SetPosition({0, 1, -5});
    packer->packPoint = &packPoint->transform();
    Engine::GameObject* packingZone = Create("Packing Zone", &packerObject->transform());
    auto* packing = packingZone->AddComponent<EntityStorageExtractorBehavior>();
    // The link runs both ways: the extractor delivers into the packer, and the packer holds the
    // extractor that feeds it.
    packing->SetDestinationStorage(packer);
    packer->extractor = packing;
    counter->packer = packer;

    Engine::GameObject* spawnerObject = Create("Customers Spawner", &root->transform());
    spawner = spawnerObject->AddComponent<MarketCustomersSpawner>();
    spawner->maxMarketCustomers = maxCustomers;
    Engine::GameObject* zone = Create("Spawn Zone", &spawnerObject->transform());
    zone->transform().SetPosition({0, 0, -16});
    auto* zoneBox = zone->AddComponent<Engine::BoxCollider>();
    zoneBox->SetIsTrigger(true);
    // Centred on (0, 0, -16), the zone spans x from -2 to 2 and z from -17 to -15.
    zoneBox->SetSize({4, 1, 2});
    spawner->spawnZone = zoneBox;
    market->customersSpawner = spawner;
    market->counter = counter;

    Engine::GameObject* converterAt = Create("Converter Position", &root->transform());
    converterAt->transform().SetPosition({14, 0, 6});
    market->converterPosition = &converterAt->transform();
    Engine::GameObject* intoConverter = Create("Fish Into Converter", &root->transform());
    intoConverter->transform().SetPosition({14, 0, 3});
    intoConverter->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* intoZone = intoConverter->AddComponent<EntityStorageExtractorBehavior>();
    intoZone->supportedEntities = static_cast<EntityType>(3);
    market->fishIntoConverterExtractor = intoZone;
    Engine::GameObject* badge = Create("Converter Badge", &root->transform());
    market->converterLockedByXpIndicator = badge->AddComponent<LockedByXPIndicator>();

    // The order of this table is the slot number that FillStall and BuyStallUpgrade take: 0 is the
    // raw fish stall, 1 the open fish-can stall, 2 the one locked until level 5. The base name and
    // number, together with dock number 2 set above, match the upgrade types registered in the
    // constructor, such as MarketStallRaw_L1_D2_N1. Stalls stand 6 units apart.
    const struct {
        StallType type;
        LockedByXPItem lock;
        const char* name;
        int number;
        float x;
    } slots[] = {{StallType::RawFish, LockedByXPItem::None, "MarketStallRaw", 1, -6},
                 {StallType::FishCan, LockedByXPItem::None, "MarketStall", 1, 0},
                 {StallType::FishCan, LockedByXPItem::MarketTable_L1_D2_N2, "MarketStall", 2, 6}};
    for (const auto& s : slots) {
        StallCase slot;
        slot.stallType = s.type;
        slot.lockedByXPItem = s.lock;
        slot.stallUpgBaseName = s.name;
        slot.stallNumber = s.number;
        Engine::GameObject* place = Create("Stall Place", &root->transform());
        place->transform().SetPosition({s.x, 0, 0});
        slot.stallPosition = &place->transform();
        Engine::GameObject* drop = Create("Drop Zone", &root->transform());
        // The drop zone covers z from 2 to 4, on the far side of the stall from the customer zone
        // around z = -2, so the two do not overlap.
        drop->transform().SetPosition({s.x, 0, 3});
        auto* dropBox = drop->AddComponent<Engine::BoxCollider>();
        dropBox->SetIsTrigger(true);
        dropBox->SetSize({2, 2, 2});
        auto* dropZone = drop->AddComponent<EntityStorageExtractorBehavior>();
        dropZone->supportedEntities = static_cast<EntityType>(3);
        slot.productIntoStallExtractor = dropZone;
        market->stalls.push_back(std::move(slot));
    }

    Engine::GameObject* pierObject = Create("Market Pier");
    pier = pierObject->AddComponent<PierBehavior>();
    pier->SetBaseResource(ResourceManager::GetResourceData(ResourceType::Fish_1));
    // Both roots are activated in one call, after every reference has been set and before Init
    // uses them. The pier already has the live fish as its base resource by then, and Init
    // receives the dead fish as the other kind.
    world->ResumeActivation();
    world->ActivateBuilt({root, pierObject});

    market->Init(nullptr, pier, ResourceManager::GetResourceData(ResourceType::Fish_1_Dead), dockOpened);
    return *market;
}

void MarketTest::FillStall(int slot, int count) {
    // The stall is looked up on each call instead of being kept, so the goods reach the new stall
    // after an upgrade has replaced the old one.
    StallBehavior* stall = StallOf(slot);
    ASSERT_NE(stall, nullptr) << LogText();
    stall->FillStorage(count);
}

// Stands in for the spawner, which would pick the moment and the position itself. The customer is
// entered in the spawner's count and list before it starts, because both are taken back when it
// leaves its stall or is reset; tests expect them to return to zero and empty.
MarketCustomerBehavior* MarketTest::SpawnCustomer(const Vector3& at) {
    Engine::GameObject* go = customerPool->GetPooledObject(true);
    auto* customer = go->GetComponent<MarketCustomerBehavior>();
    ++spawner->activeMarketCustomers;
    spawner->customersList.emplace_back(customer);
    customer->Spawn(at, true);
    customer->StartBehaviour(market);
    return customer;
}

// Counts the copies that are switched on, since a customer back in its pool still exists but is
// inactive. Empty entries are skipped.
int MarketTest::ActiveCustomers() const {
    int n = 0;
    for (const auto& copy : customerPool->PooledObjects())
        if (copy && copy->activeSelf()) ++n;
    return n;
}

// A kind without a pool counts as zero, so a test can ask about it without registering it first.
int MarketTest::ActiveItems(ResourceType type) const {
    auto it = ResourceManager::resources().find(type);
    if (it == ResourceManager::resources().end()) return 0;
    int n = 0;
    for (const auto& copy : it->second->PooledObjects())
        if (copy && copy->activeSelf()) ++n;
    return n;
}

// Builds a player with goods already in hand, for zones that take items from whoever enters them.
// The object is inactive until its storage has data and an entity value, and the goods go in only
// after activation. The caller gets the storage and can reach the object through it.
SimpleEntityStorageBehavior* MarketTest::MakeCarrier(const Vector3& at, ResourceType type, int count) {
    Engine::GameObject* go = Create("Player");
    go->SetActive(false);
    go->SetLayer(8);
    go->transform().SetPosition(at);
    go->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
    auto* storage = go->AddComponent<SimpleEntityStorageBehavior>();
    storage->data = Engine::Assets::Load<ResourcePileData>("Customer Pile");
    storage->entity = static_cast<EntityType>(1);
    go->AddComponent<PlayerBehavior>()->storage = storage;
    go->SetActive(true);
    storage->StoreInstant(ResourceManager::GetResources(type, count));
    return storage;
}

// Joins the logged messages, one per line, so that a failed check can print what the game
// reported.
std::string MarketTest::LogText() const {
    std::string out;
    for (const auto& e : log.entries()) out += e.message + "\n";
    return out;
}

// The slot must be 0, 1 or 2, and MakeMarket must have run, since it fills the list of stalls. The
// upgrade is triggered directly, so the market's money stack keeps its amount.
void MarketTest::BuyStallUpgrade(int slot) { market->stalls[static_cast<std::size_t>(slot)].Upgrade->UpgradeStage(); }

}  // namespace Orvane::Kelporia::Testing
