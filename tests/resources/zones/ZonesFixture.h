#pragma once
#include <string>
#include <vector>

#include "characters/customers/CustomerBehavior.h"
#include "characters/player/PlayerBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/zones/EntityStorageExtractorBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "tests/resources/ResourcesFixture.h"

namespace Orvane::Kelporia::Testing {

enum class CarrierKind { Player, Worker, Customer };

// Storages, zones and carriers on a world with the "Player" (8) and "Worker" (9) layers.
class ZonesTest : public ResourcesTest {
protected:
    static constexpr int kPlayerLayer = 8;
    static constexpr int kWorkerLayer = 9;
    static constexpr int kCustomerLayer = 10;

    ZonesTest() {
        Engine::PhysicsSettings settings;
        settings.SetLayerName(kPlayerLayer, "Player");
        settings.SetLayerName(kWorkerLayer, "Worker");
        settings.SetLayerName(kCustomerLayer, "Customer");
        world->physics().Configure(settings);
    }

    // One frame long enough for a fixed step, so trigger contacts are found.
    void StepContacts() { Step(0.02); }

    // A carried column of `height` places; fields set before its creation.
    SimpleEntityStorageBehavior* MakeCarried(Engine::GameObject& go, int height, EntityType entity) {
        auto* s = go.AddComponent<SimpleEntityStorageBehavior>();
        s->data = PileData({1, static_cast<float>(height), 1}, {1, 1, 1}, true, 5);
        s->entity = entity;
        return s;
    }

    struct Carrier {
        Engine::GameObject* go = nullptr;
        SimpleEntityStorageBehavior* storage = nullptr;
    };

    // A carrier of the kind with a sphere collider, at the position.
    Carrier MakeCarrier(CarrierKind kind, int height, EntityType entity, Engine::Vector3 at,
                        const std::string& name = "Carrier") {
        Carrier c;
        c.go = Create(name);
        c.go->SetActive(false);
        c.go->transform().SetPosition(at);
        c.go->SetLayer(kind == CarrierKind::Player ? kPlayerLayer
                       : kind == CarrierKind::Worker ? kWorkerLayer
                                                     : kCustomerLayer);
        c.go->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        c.storage = MakeCarried(*c.go, height, entity);
        if (kind == CarrierKind::Player) c.go->AddComponent<PlayerBehavior>()->storage = c.storage;
        if (kind == CarrierKind::Worker) c.go->AddComponent<WorkerBehavior>()->storage = c.storage;
        if (kind == CarrierKind::Customer) c.go->AddComponent<CustomerBehavior>()->storage = c.storage;
        c.go->SetActive(true);
        return c;
    }

    template <class Z>
    Z* MakeZone(Engine::Vector3 at, EntityType supported, Engine::Vector3 size = {2, 2, 2}) {
        Engine::GameObject* go = Create("Zone");
        go->SetActive(false);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(size);
        Z* zone = go->AddComponent<Z>();
        zone->supportedEntities = supported;
        go->SetActive(true);
        return zone;
    }

    // A stack pile of `count` items of the kind, requiring that kind.
    ResourcePileChaoticBehavior* FilledStack(ResourceType type, int count, int places, Engine::Vector3 at) {
        ResourcePileChaoticBehavior* pile = MakeStack(places, 0.5f, at);
        pile->requiredResource = type;
        pile->StoreInstant(Items(type, count));
        return pile;
    }

    // Notes the game time of every item the zone moves in `extracted`.
    void RecordExtractions(ResourceExtractorBehavior& zone) {
        zone.OnResourceExtracted.Add([this](ResourceBehavior*) { extracted.push_back(Engine::Time::time()); });
    }

    std::vector<float> extracted;
};

static constexpr EntityType kAll = static_cast<EntityType>(15);

}  // namespace Orvane::Kelporia::Testing
