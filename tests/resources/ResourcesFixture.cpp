/*
 * Builds the small world that the resource tests share and the helpers that put piles, items and
 * cameras into it. The constructor registers component types first, then adds a template per kind,
 * and makes the manager last, because its pools are filled from those templates. The helpers write
 * data objects field by field, with no asset files, and get their items from the static
 * ResourceManager, so they follow whichever manager a test made last.
 */
#include "tests/resources/ResourcesFixture.h"

#include "engine/time/Time.h"

namespace Orvane::Kelporia::Testing {

using Engine::Vector3;

// Scaled by the frame time, so velocity is in units per second whatever the step length.
void Mover::Update() { transform().SetPosition(transform().position() + velocity * Engine::Time::deltaTime()); }

ResourcesTest::ResourcesTest() {
    auto& r = Engine::ComponentRegistry::Instance();
    Engine::RegisterEngineComponents(r);
    Engine::RegisterRenderComponents(r);
    RegisterResourceComponents(r);
    r.Register<TestItem>("TestItem");
    // A new fixture is made for each test, so each starts from the same random state and its draws
    // do not depend on which tests ran before.
    Engine::Random::InitState(7);
    for (ResourceType t : {ResourceType::Fish_1, ResourceType::Fish_2, ResourceType::Box, ResourceType::Sushi_1,
                           ResourceType::Sushi_2}) {
        const std::string name = ResourceTypeName(t);
        // The text is joined around the kind's name: for Box the template is "Item Box", with a
        // TestItem whose type is "Box". MakeManager looks templates up by the same "Item " prefix,
        // so change both together.
        Engine::Testing::AddFixtureTemplate(
            *world, "Item " + name,
            R"({"name": ")" + name + R"(", "components": [{"type": "TestItem", "fields": {"type": ")" + name + R"("}}]})");
    }
    Tween::CreateHost();
    flights = Create("Flights")->AddComponent<ResourcePileFlightBehavior>();
    manager = MakeManager({ResourceType::Fish_1, ResourceType::Fish_2, ResourceType::Box, ResourceType::Sushi_1,
                           ResourceType::Sushi_2});
}

ResourceManager* ResourcesTest::MakeManager(const std::vector<ResourceType>& kinds, int poolSize) {
    auto db = std::make_shared<ResourceDatabase>();
    db->SetName("Test Items");
    for (ResourceType t : kinds) {
        ResourceData row;
        row.type = t;
        row.price = 3;
        row.templ = Engine::TemplateRef("Item " + ResourceTypeName(t));
        row.poolSize = poolSize;
        db->resources.push_back(row);
    }
    Engine::GameObject* go = Create("Resources");
    // The manager starts when its object is switched on, and reads the database then. Adding it to
    // an active object would start it with no database set.
    go->SetActive(false);
    ResourceManager* m = go->AddComponent<ResourceManager>();
    m->database = db;
    go->SetActive(true);
    return m;
}

std::shared_ptr<ResourcePileData> ResourcesTest::PileData(Vector3 dimensions, Vector3 cell, bool orderly, float speed) {
    auto d = std::make_shared<ResourcePileData>();
    d->dimensions = dimensions;
    d->resourceDimensions = cell;
    d->isOrderly = orderly;
    d->speed = speed;
    d->key1 = DuoVector3(Vector3(0, 1, 0));
    d->key2 = DuoVector3(Vector3(0, 1, 0));
    // The pop test steps 0.5 seconds and expects the scaling to be over, so keep this below that.
    d->scaleDuration = 0.3f;
    return d;
}

std::shared_ptr<ChaoticPilePositionsData> ResourcesTest::Column(int count, float spacing, float height) {
    auto d = std::make_shared<ChaoticPilePositionsData>();
    // Places rise from the pile's origin: four at a spacing of 0.1 lie at heights 0, 0.1, 0.2 and
    // 0.3.
    for (int i = 0; i < count; ++i) d->resourcePositions.push_back({Vector3(0, spacing * static_cast<float>(i), 0), {1, 0, 0, 0}});
    d->height = height;
    return d;
}

ResourcePileBehavior* ResourcesTest::MakeGrid(std::shared_ptr<ResourcePileData> data, Vector3 at) {
    auto* pile = MakePile<ResourcePileBehavior>("Grid", [&](ResourcePileBehavior& p) { p.data = data; }, at);
    // The grid appears some frames after creation, and until then the pile refuses items. The
    // limit of 1.0 keeps a pile that is not built from stalling the test.
    StepUntil([&] { return pile->IsBuilt(); }, 1.0);
    return pile;
}

ResourcePileChaoticBehavior* ResourcesTest::MakeStack(int places, float spacing, Vector3 at, float speed) {
    // Unlike MakeGrid this does not wait for the pile, so tests step frames themselves where they
    // need it started.
    return MakePile<ResourcePileChaoticBehavior>("Stack", [&](ResourcePileChaoticBehavior& p) {
        p.positionData = Column(places, spacing);
        p.data = PileData({1, 1, 1}, {1, 1, 1}, true, speed);
    }, at);
}

TestItem* ResourcesTest::Item(ResourceType type, Vector3 at) {
    // The cast holds because the fixture's templates carry a TestItem. The kind must have a pool,
    // since the result is used without a null check.
    auto* item = static_cast<TestItem*>(ResourceManager::GetResource(type));
    item->transform().SetPosition(at);
    return item;
}

std::vector<ResourceBehavior*> ResourcesTest::Items(ResourceType type, int n) { return ResourceManager::GetResources(type, n); }

Engine::MeshRenderer* ResourcesTest::AddRenderer(Engine::GameObject& go) {
    go.AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(Engine::PrimitiveType::Cube));
    return go.AddComponent<Engine::MeshRenderer>();
}

Engine::Camera* ResourcesTest::AddCameraLookingAt(const Vector3& target) {
    Engine::GameObject* go = Create("Camera");
    // The camera is not turned, so it faces the target by looking along positive z from 10 units
    // away.
    go->transform().SetPosition(target - Vector3(0, 0, 10));
    return go->AddComponent<Engine::Camera>();
}

// Counts copies in use across the whole pool, whoever holds them. A kind without a pool gives 0,
// and null entries are skipped.
int ResourcesTest::ActiveItems(ResourceType type) const {
    auto it = ResourceManager::resources().find(type);
    if (it == ResourceManager::resources().end()) return 0;
    int n = 0;
    for (const auto& copy : it->second->PooledObjects())
        if (copy && copy->activeSelf()) ++n;
    return n;
}

}  // namespace Orvane::Kelporia::Testing
