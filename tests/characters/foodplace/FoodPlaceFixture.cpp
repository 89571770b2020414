/*
 * Builds a small world with one food place in it and gives the tests handles on its parts. The
 * constructor registers the component types, then adds the templates and data, then creates the
 * managers and pools that read them. MakeFoodPlace builds the place on top of that, and
 * SpawnCustomer and TableAt work on the place it leaves in the fixture's fields. Tests in which
 * customers walk also call BuildNavMesh. Upgrades and navigation keep static state, which is reset
 * at both ends of a fixture's life.
 */
#include "tests/characters/foodplace/FoodPlaceFixture.h"

#include "characters/customers/CharactersCustomersComponents.h"
#include "characters/foodplace/CharactersFoodPlaceComponents.h"
#include "characters/workers/SimpleWorkerBehavior.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/SphereCollider.h"
#include "engine/publisher/PublisherComponents.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "framework/pool/PoolManager.h"
#include "port/level/NavMeshInitialiser.h"
#include "port/upgrades/UpgradesController.h"
#include "progression/camera/TutorialCamera.h"
#include "progression/experience/ExperienceComponents.h"
#include "resources/ResourceComponents.h"
#include "resources/carried/ResourcesCarriedComponents.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/converters/ResourcesConvertersComponents.h"
#include "resources/zones/ResourcesZonesComponents.h"

namespace Orvane::Kelporia::Testing {

using Engine::Vector3;

namespace {

// Writes pile data whose places rise 0.1 at a time along y: a count of 3 gives heights 0, 0.1 and
// 0.2. The comma goes before every place but the first, so a count of 0 still gives a valid, empty
// list.
std::string Places(int count) {
    std::string s = R"({"type": "ChaoticPilePositionsData", "fields": {"resourcePositions": [)";
    for (int i = 0; i < count; ++i) {
        if (i) s += ", ";
        s += R"({"localPos": [0, )" + std::to_string(0.1f * static_cast<float>(i)) + R"(, 0]})";
    }
    return s + "]}}";
}

// The fields every chef shares: a fast flight, a quarter-second preparation, the progress bar.
std::string ChefFields(int rate) {
    // A bare run of fields, without braces or a trailing comma, so a caller can add its own after
    // it. The numbers 20 to 26 are object ids from ChefChildren, so both pieces must go into the
    // same template.
    return R"("convertingPoint": 20, "speed": 100, "preparationDuration": 0.25, "conversionRate": )" + std::to_string(rate) +
           R"(, "ingredientsExtractorPosition": 22, "ingredientsStorage": 23,
              "progressCanvas": 24, "progressCanvasGroup": 24, "progressFillbar": 25, "ingredientsIndicator": 26)";
}

// The objects shared by the converter and the bar, as list items without the enclosing brackets,
// so callers can append more children. Ids 27 and 28, the output pile and its zone, aren't in
// ChefFields, because each chef has its own field names for them. The zone's mask 5 includes 4,
// the value MakeWaiter gives a waiter, but not 8, the food customer's.
std::string ChefChildren() {
    return R"({"id": 20, "name": "Cutting Point", "position": [0, 1, 0]},
        {"id": 21, "name": "Chef", "position": [0, 0, 1]},
        {"id": 22, "name": "Intake Place", "position": [-1, 0, -1.5]},
        {"id": 23, "name": "In", "position": [-1, 1, 0], "components": [{"type": "ResourcePileChaoticBehavior", "fields": {"positionData": "Places 10", "data": "Pile"}}]},
        {"id": 27, "name": "Out", "position": [1, 1, 0], "components": [{"type": "ResourcePileChaoticBehavior", "fields": {"positionData": "Places 10", "data": "Pile"}}]},
        {"id": 28, "name": "Out Zone", "position": [1, 0, -1.5], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1.5, 2, 1.5]}},
            {"type": "ResourcePileExtractorBehavior", "fields": {"supportedEntities": 5, "sourceStorage": 27}}]},
        {"id": 24, "name": "Progress", "components": [{"type": "Canvas"}, {"type": "CanvasGroup", "fields": {"alpha": 0}}],
         "children": [{"id": 25, "name": "Fill", "components": [{"type": "Image", "fields": {"type": "Filled"}}]}]},
        {"id": 26, "name": "Badge", "components": [{"type": "CarUIIndicator", "fields": {"capacity": 29}}],
         "children": [{"id": 29, "name": "Count", "components": [{"type": "Text"}]}]})";
}

// One table with its zone, pile, two seats and badges. Child ids are the table's id times 100 plus
// a number from 1 to 9, so table 2 has 201 to 209; that keeps them apart from the other table's
// and from the chef's 20 to 29. Both seats share one plate, and a lock of "None" leaves the table
// open from the start.
std::string Table(int id, float x, const char* lock) {
    const std::string i = std::to_string(id);
    const auto n = [&](int k) { return std::to_string(id * 100 + k); };
    return R"({"id": )" + i + R"(, "name": "Table )" + i + R"(", "position": [)" + std::to_string(x) + R"(, 0, -5],
      "components": [{"type": "FoodPlaceTable", "fields": {"lockedByXpItem": ")" + lock + R"(", "dishesExtractor": )" + n(1) +
           R"(, "dishesStorage": )" + n(2) + R"(, "customerPositions": [{"customerPosition": )" + n(3) + R"(, "dishPosition": )" + n(4) +
           R"(, "chair": )" + n(5) + R"(}, {"customerPosition": )" + n(6) + R"(, "dishPosition": )" + n(4) + R"(, "chair": )" + n(7) +
           R"(}], "lockedByXPIndicator": )" + n(8) + R"(, "visuals": )" + n(9) + R"(}}],
      "children": [
        {"id": )" + n(1) + R"(, "name": "Dishes Zone", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1.5, 2, 1.5]}},
            {"type": "EntityStorageExtractorBehavior", "fields": {"supportedEntities": 5}}]},
        {"id": )" + n(2) + R"(, "name": "Dishes", "position": [0, 1, 0], "components": [{"type": "ResourcePileChaoticBehavior", "fields": {"positionData": "Places 10", "data": "Pile"}}]},
        {"id": )" + n(3) + R"(, "name": "Seat A", "position": [-1, 0, 0]},
        {"id": )" + n(6) + R"(, "name": "Seat B", "position": [1, 0, 0]},
        {"id": )" + n(4) + R"(, "name": "Plate", "position": [0, 1, 0]},
        {"id": )" + n(5) + R"(, "name": "Chair A", "position": [-1, 0, 0]},
        {"id": )" + n(7) + R"(, "name": "Chair B", "position": [1, 0, 0]},
        {"id": )" + n(8) + R"(, "name": "Lock Badge", "components": [{"type": "LockedByXPIndicator"}]},
        {"id": )" + n(9) + R"(, "name": "Visuals"}]})";
}

// The table ids 1 and 2 in the tables field match the two Table calls, and their order there is
// the order TableAt counts in. Equal ends of the order range make every order 2 dishes unless a
// test changes it. The rate is the number of fillets in a dish.
std::string BarTemplate(int rate) {
    return R"({"name": "Bar", "components": [{"type": "ChefBarBehavior", "fields": {)" + ChefFields(rate) +
           R"(, "clientOrderSize": {"firstValue": 2, "secondValue": 2}, "tables": [1, 2], "dishesStorage": 27, "dishExtractor": 28}}],
      "children": [)" + ChefChildren() + ", " + Table(1, -3, "None") + ", " + Table(2, 3, "FoodPlaceTable_L1_D3_N2") + "]}";
}

}  // namespace

FoodPlaceTest::FoodPlaceTest() {
    // The types come first because the templates below name their components by these strings.
    auto& r = Engine::ComponentRegistry::Instance();
    Engine::RegisterNavigationComponents(r);
    Engine::RegisterPublisherComponents(r);
    RegisterResourceComponents(r);
    RegisterResourcesCarriedComponents(r);
    RegisterResourcesZonesComponents(r);
    RegisterResourcesConvertersComponents(r);
    RegisterCharactersCustomersComponents(r);
    RegisterCharactersFoodPlaceComponents(r);
    RegisterExperienceComponents(r);
    // A fixed seed makes random choices, such as order sizes, repeat from run to run.
    Engine::Random::InitState(7);
    // These are reached through static calls, so each fixture sets them up anew and doesn't depend
    // on what an earlier test did.
    NavMeshInitialiser::Initialise();
    UpgradesController::Reset();
    TutorialCamera::Init();

    auto& assets = Engine::AssetDatabase::Of(*world);
    // One template for each kind of item. The name "Item " plus the type is built again for the
    // database rows below, and the two must agree or a row points at no template.
    for (ResourceType t : {ResourceType::Fish_1, ResourceType::Fish_Fillet, ResourceType::Sushi_1, ResourceType::Sushi_2}) {
        const std::string name = ResourceTypeName(t);
        Engine::Testing::AddFixtureTemplate(*world, "Item " + name, R"({"name": ")" + name +
                                            R"(", "components": [{"type": "ResourceBehavior", "fields": {"type": ")" + name + R"("}}]})");
    }
    assets.AddSource(Engine::AssetKind::Data, "Pile", R"({"type": "ResourcePileData", "fields": {"speed": 0}})");
    assets.AddSource(Engine::AssetKind::Data, "Customer Pile",
                     R"({"type": "ResourcePileData", "fields": {"dimensions": [0.5, 2, 0.5], "resourceDimensions": [0.5, 0.2, 0.5], "speed": 0}})");
    // The asset's name is fixed, but its number of places follows kPileSize, so filling a pile
    // with kPileSize items fills it exactly.
    assets.AddSource(Engine::AssetKind::Data, "Places 10", Places(kPileSize));
    // A rate of 1 turns each fish into one fillet. The knife, id 30, is added after the shared
    // children because only the converter has one; it loops from the start, so a test that wants
    // to hold back the cut has to stop it.
    Engine::Testing::AddFixtureTemplate(*world, "Converter", R"({"name": "Converter", "components": [
        {"type": "ChefConverterBehavior", "fields": {)" + ChefFields(1) + R"(, "knifeHitParticle": 30, "productStorage": 27, "productExtractor": 28}}],
      "children": [)" + ChefChildren() + R"(, {"id": 30, "name": "Knife", "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": true, "loop": true, "duration": 1}}}]}]})");
    Engine::Testing::AddFixtureTemplate(*world, "Bar", BarTemplate(1));
    Engine::Testing::AddFixtureTemplate(*world, "Bar Triple", BarTemplate(3));
    // Ids belong to their own template: 2 is the model here and a table in the bar. The agent
    // starts enabled and the obstacle disabled, and eating a dish takes 0.5 s.
    Engine::Testing::AddFixtureTemplate(*world, "Food Customer", R"({"name": "Food Customer", "components": [
        {"type": "SphereCollider", "id": 10, "fields": {"radius": 0.3}},
        {"type": "NavMeshAgent", "id": 11, "fields": {"speed": 5, "acceleration": 40, "radius": 0.3, "angularSpeed": 720}},
        {"type": "NavMeshObstacle", "id": 15, "enabled": false},
        {"type": "SimpleEntityStorageBehavior", "id": 12, "fields": {"data": "Customer Pile", "entity": 8}},
        {"type": "FoodPlaceCustomerBehavior", "fields": {"agent": 11, "storage": 12, "trigger": 10, "graphicsTransform": 2,
            "navmeshObstacle": 15, "indicator": 13, "dishConsumptionTime": 0.5}}],
      "children": [{"id": 2, "name": "Model"},
                   {"id": 13, "name": "Count Badge", "components": [{"type": "CarUIIndicator", "fields": {"capacity": 14}}],
                    "children": [{"id": 14, "name": "Count", "components": [{"type": "Text"}]}]}]})");

    auto db = std::make_shared<ResourceDatabase>();
    db->SetName("Food Items");
    // Only the first element spells out std::pair; the list's type is deduced from it and the
    // braced ones convert to it. Sushi_1 costs kDishPrice, so tests can work out a payment as
    // dishes times that constant.
    for (auto [t, price] : {std::pair{ResourceType::Fish_1, 4}, {ResourceType::Fish_Fillet, 8}, {ResourceType::Sushi_1, kDishPrice},
                            {ResourceType::Sushi_2, 20}}) {
        ResourceData row;
        row.type = t;
        row.price = price;
        row.templ = Engine::TemplateRef("Item " + ResourceTypeName(t));
        row.poolSize = 4;
        db->resources.push_back(row);
    }
    Engine::GameObject* items = Create("Resources");
    // Kept inactive until the database is set, so the manager already has its data when it is
    // activated. The experience object below is built in the same order.
    items->SetActive(false);
    items->AddComponent<ResourceManager>()->database = db;
    items->SetActive(true);

    // Level 3 opens the second table.
    auto table = std::make_shared<ExperienceDatabase>();
    // A row's position gives its level, counting from 1: 0 points for level 1, 100 for level 2 and
    // 300 for level 3. The last row's item is the one that locks the second table in BarTemplate.
    for (auto [points, item] : {std::pair{0, LockedByXPItem::Dock_L1_D1_N1}, {100, LockedByXPItem::Dock_L1_D3_N1},
                                {300, LockedByXPItem::FoodPlaceTable_L1_D3_N2}}) {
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

    // Makes one stage for each price, all with the same template: {0, 1200} gives a free first
    // stage and a second one for 1200.
    const auto prefab = [](UpgradeType type, const std::string& templ, std::vector<int> prices) {
        auto u = std::make_shared<PrefabUpgrade>();
        u->upgradeType = type;
        for (int price : prices) {
            PrefabStage s;
            s.price = price;
            s.prefab = Engine::TemplateRef(templ);
            u->upgrades.push_back(s);
        }
        return u;
    };
    converterUpgrade = prefab(UpgradeType::FoodPlaceConverter_L1_D3_N1, "Converter", {0, 1200});
    chefBarUpgrade = prefab(UpgradeType::FoodPlace_L1_D3_N1, "Bar", {0, 1500});
    waitersUpgrade = std::make_shared<PierWorkersUpdate>();
    waitersUpgrade->upgradeType = UpgradeType::FoodPlaceWorkers_L1_D3_N1;
    // Two default stages, of which only the second gets a price.
    waitersUpgrade->upgrades.resize(2);
    waitersUpgrade->upgrades[1].price = 1000;
    auto upgrades = std::make_shared<UpgradesDatabase>();
    // The database shares these objects with the fixture's fields, so a later change through a
    // field, such as the bar template set in MakeFoodPlace, shows in the database too.
    upgrades->upgrades = {converterUpgrade, chefBarUpgrade, waitersUpgrade};
    auto* registry = Create("Upgrades")->AddComponent<UpgradesController>();
    registry->upgradesDatabase = upgrades;
    registry->Initialise();

    Engine::GameObject* pools = Create("Pools");
    pools->SetActive(false);
    pools->AddComponent<PoolManager>()->Initialise();
    pools->SetActive(true);
    // Comes after the pool manager is initialised and the customer template added, as it relies on
    // both.
    customerPool = PoolManager::AddPool(PoolSettings(FoodPlaceCustomersSpawner::POOL_NAME, ObjectTemplate("Food Customer"), 2, true));

    surface = Create("Ground")->AddComponent<Engine::NavMeshSurface>();
    Engine::GameObject* floor = Create("Floor", &surface->transform());
    // The box is 1 high and centred at -0.5, so its top lies at y 0, the height at which customers
    // are spawned. It reaches 30 units each way from the centre, which takes in the spawn zone at
    // z -12.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
}

// Leaves no upgrades or navigation state behind for the next test in the same process.
FoodPlaceTest::~FoodPlaceTest() {
    UpgradesController::Reset();
    NavMeshInitialiser::Initialise();
}

// Agents are activated only once there is a mesh. A failed assertion returns from this function
// alone, so the calling test goes on, with its failure recorded and its agents not activated.
void FoodPlaceTest::BuildNavMesh() {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshInitialiser::ActivateAgents();
}

// The level is stored before the event is raised, so a listener that reads it gets the new value.
void FoodPlaceTest::SetLevel(int level) {
    ExperienceController::SetCurrentLevel(level);
    ExperienceController::OnLevelIncreased().Invoke();
}

// Builds the place in three steps: wire everything while activation is suspended, activate it,
// then call Init. A test that wants another bar must set barTemplate first, because the name is
// copied into every stage here and later changes to it aren't seen. The result is also kept in the
// fixture's fields, on which the other helpers rely.
FoodPlaceBehavior& FoodPlaceTest::MakeFoodPlace(bool opened, int maxCustomers) {
    for (PrefabStage& s : chefBarUpgrade->upgrades) s.prefab = Engine::TemplateRef(barTemplate);
    // Components are added before their fields are set, so activation waits until the references
    // between them are complete.
    world->SuspendActivation();
    Engine::GameObject* root = Create("Food Place");
    place = root->AddComponent<FoodPlaceBehavior>();
    place->SetDockNumber(3);
    place->moneyStackData = data;

    Engine::GameObject* stackObject = Create("Food Stack", &root->transform());
    stackObject->SetLayer(11);
    stackObject->transform().SetPosition({8, 0, 0});
    stackObject->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    stack = stackObject->AddComponent<MoneyStackBehaviour>();
    stack->analyticsSourceID = "FoodPlace";
    place->moneyStack = stack;

    const auto point = [&](const char* name, const Vector3& at) {
        Engine::GameObject* go = Create(name, &root->transform());
        go->transform().SetPosition(at);
        return &go->transform();
    };
    // A trigger box 1.5 wide and deep and 2 high, with the given mask of carriers that may start a
    // transfer in it.
    const auto zone = [&](const char* name, const Vector3& at, int entities) {
        Engine::GameObject* go = Create(name, &root->transform());
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({1.5f, 2, 1.5f});
        auto* z = go->AddComponent<EntityStorageExtractorBehavior>();
        z->supportedEntities = static_cast<EntityType>(entities);
        return z;
    };
    place->chefBarPosition = point("Chef Bar Place", {0, 0, 0});
    place->converterPosition = point("Converter Place", {0, 0, 8});
    // Mask 5 includes 4, the value MakeWaiter gives, while mask 3 doesn't; so a waiter can deliver
    // to the bar's intake and not to the converter's.
    barIntake = zone("Bar Intake", {-5, 0, 2}, 5);
    converterIntake = zone("Converter Intake", {-5, 0, 10}, 3);
    place->ingredientsExtractor = barIntake;
    place->intoConverterExtractor = converterIntake;

    Engine::GameObject* spawnerObject = Create("Customers Spawner", &root->transform());
    spawner = spawnerObject->AddComponent<FoodPlaceCustomersSpawner>();
    spawner->maxFoodCustomers = maxCustomers;
    Engine::GameObject* spawnZone = Create("Spawn Zone", &spawnerObject->transform());
    // With its size of 4 by 2 the zone covers x -2 to 2 and z -13 to -11, beyond the tables at z
    // -5, so its customers have some way to walk.
    spawnZone->transform().SetPosition({0, 0, -12});
    auto* box = spawnZone->AddComponent<Engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({4, 1, 2});
    spawner->spawnZone = box;
    place->customersSpawner = spawner;

    Engine::GameObject* pierObject = Create("Food Place Pier");
    pier = pierObject->AddComponent<PierBehavior>();
    pier->SetBaseResource(ResourceManager::GetResourceData(ResourceType::Fish_1));
    world->ResumeActivation();
    // The pier isn't a child of the root, so it has to be listed on its own.
    world->ActivateBuilt({root, pierObject});

    // Runs last, when the place and the pier are active and the pier has its base resource.
    place->Init(nullptr, pier, ResourceManager::GetResourceData(ResourceType::Sushi_1), opened);
    return *place;
}

// Counts from 0, so index 0 is the table with id 1. Gives null without a bar or outside the list;
// a negative index is turned away before the cast, which would make it a huge one.
FoodPlaceTable* FoodPlaceTest::TableAt(int i) const {
    ChefBarBehavior* bar = Bar();
    if (!bar || i < 0 || i >= static_cast<int>(bar->tables.size())) return nullptr;
    return bar->tables[static_cast<std::size_t>(i)].get();
}

// Needs MakeFoodPlace to have run, as it uses the place and its spawner. The customer comes
// straight from the pool, without regard to the spawner's maximum.
FoodPlaceCustomerBehavior* FoodPlaceTest::SpawnCustomer(const Vector3& at) {
    Engine::GameObject* go = customerPool->GetPooledObject(true);
    auto* customer = go->GetComponent<FoodPlaceCustomerBehavior>();
    customer->Spawn(at, true);
    customer->StartBehaviour(place);
    // Entered by hand because the spawner didn't create this customer; otherwise its count of
    // active food customers would leave it out.
    spawner->customersList.emplace_back(customer);
    return customer;
}

// Counts the pool's active objects, not the spawner's list, so a customer that has paid and is
// walking away is still included.
int FoodPlaceTest::ActiveCustomers() const {
    int n = 0;
    for (const auto& copy : customerPool->PooledObjects())
        if (copy && copy->activeSelf()) ++n;
    return n;
}

// Counts active items of the kind wherever they are: in a pile, on a carrier or in between. A kind
// without a pool counts as 0, so a test that expects 0 should use a kind from the database.
int FoodPlaceTest::ActiveItems(ResourceType type) const {
    auto it = ResourceManager::resources().find(type);
    if (it == ResourceManager::resources().end()) return 0;
    int n = 0;
    for (const auto& copy : it->second->PooledObjects())
        if (copy && copy->activeSelf()) ++n;
    return n;
}

// A worker built by hand, outside any pool. Its storage is assigned while activation is suspended,
// so the worker already has it when it wakes, and the custom height stands for the number of items
// it can carry.
SimpleWorkerBehavior* FoodPlaceTest::MakeWaiter(const Vector3& at, int capacity) {
    world->SuspendActivation();
    Engine::GameObject* go = Create("Waiter");
    go->transform().SetPosition(at);
    auto* carried = go->AddComponent<SimpleEntityStorageBehavior>();
    carried->data = std::make_shared<ResourcePileData>();
    carried->entity = static_cast<EntityType>(4);
    carried->isCustomHeight = true;
    carried->customHeight = DuoInt(capacity);
    auto* worker = go->AddComponent<SimpleWorkerBehavior>();
    worker->storage = carried;
    world->ResumeActivation();
    world->ActivateBuilt({go});
    return worker;
}

// One message a line, in the log's order, and empty when nothing was logged. Tests append it to
// assertions, so a failure shows what the engine reported.
std::string FoodPlaceTest::LogText() const {
    std::string out;
    for (const auto& e : log.entries()) out += e.message + "\n";
    return out;
}

}  // namespace Orvane::Kelporia::Testing
