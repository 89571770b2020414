#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/tween/Tween.h"
#include "resources/ResourceComponents.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/flight/ResourcePileScaleBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/piles/ResourcePileBehavior.h"
#include "resources/piles/ResourcePileChaoticBehavior.h"
#include "resources/piles/ResourcePileChaoticQueueBehavior.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Kelporia::Testing {

// An item that counts the calls the storages and jumpers make on it.
struct TestItem : ResourceBehavior {
    const char* TypeName() const override { return "TestItem"; }
    int stored = 0;
    int jumps = 0;
    bool jumpResult = true;
    int flexes = 0;
    bool flexResult = true;
    void OnStored() override {
        ResourceBehavior::OnStored();
        ++stored;
    }
    bool TryJump() override {
        ++jumps;
        return jumpResult;
    }
    bool TryFlex() override {
        ++flexes;
        return flexResult;
    }
    static void Reflect(Engine::TypeBuilder<TestItem>& t) { t.Base<ResourceBehavior>(); }
};

// A stack pile that counts the nearly-landed calls of the flight service.
struct CountingPile : ResourcePileChaoticBehavior {
    int* finished = nullptr;
    void OnFlightFinished() override {
        if (finished) ++*finished;
    }
};

// Runs a callback in its update: created after the flight service, it acts inside the job
// window (between the flight service's update and late update).
struct FrameProbe : Engine::Behaviour {
    std::function<void()> onUpdate;
    void Update() override {
        if (!onUpdate) return;
        auto call = onUpdate;  // the callback may replace itself
        call();
    }
};

// Moves its object by a fixed velocity every update.
struct Mover : Engine::Behaviour {
    Engine::Vector3 velocity{0.0f};  // world units per second
    void Update() override;
};

// A headless world with the tween host, the flight service and item pools of five kinds.
class ResourcesTest : public Engine::Testing::WorldTest {
protected:
    ResourcesTest();

    // Pools for the given kinds (rows in order), from fixture templates of TestItem.
    ResourceManager* MakeManager(const std::vector<ResourceType>& kinds, int poolSize = 4);
    static std::shared_ptr<ResourcePileData> PileData(Engine::Vector3 dimensions, Engine::Vector3 cell,
                                                      bool orderly = true, float speed = 5);
    // `count` places one above the other, `spacing` apart, from the origin.
    static std::shared_ptr<ChaoticPilePositionsData> Column(int count, float spacing, float height = 0);

    // A pile whose fields are set before its creation hook runs.
    template <class P>
    P* MakePile(const std::string& name, const std::function<void(P&)>& setup, Engine::Vector3 at = {0, 0, 0}) {
        Engine::GameObject* go = Create(name);
        go->transform().SetPosition(at);
        go->SetActive(false);
        P* pile = go->AddComponent<P>();
        setup(*pile);
        go->SetActive(true);
        return pile;
    }
    // A grid pile with its grid built (the frames it waits run).
    ResourcePileBehavior* MakeGrid(std::shared_ptr<ResourcePileData> data, Engine::Vector3 at = {0, 0, 0});
    ResourcePileChaoticBehavior* MakeStack(int places, float spacing = 0.5f, Engine::Vector3 at = {0, 0, 0},
                                           float speed = 5);

    TestItem* Item(ResourceType type, Engine::Vector3 at = {0, 0, 0});
    std::vector<ResourceBehavior*> Items(ResourceType type, int n);
    // A cube renderer on the object and a camera looking at it from 10 m in front.
    Engine::MeshRenderer* AddRenderer(Engine::GameObject& go);
    Engine::Camera* AddCameraLookingAt(const Engine::Vector3& target);

    // Every item of the kind that is out of its pool (active).
    int ActiveItems(ResourceType type) const;

    ResourcePileFlightBehavior* flights = nullptr;
    ResourceManager* manager = nullptr;
};

}  // namespace Orvane::Kelporia::Testing
