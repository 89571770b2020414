#pragma once
#include <memory>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "framework/pool/PoolManager.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Testing {

// A component that templates of the pool tests carry.
struct PoolMarker : Engine::Behaviour {
    int value = 0;
    const char* TypeName() const override { return "PoolMarker"; }
    static void Reflect(Engine::TypeBuilder<PoolMarker>& t) { t.Field("value", &PoolMarker::value); }
};

// A world with a pool manager object, and helpers to name copies by the spawn counter.
class PoolTest : public Engine::Testing::WorldTest {
protected:
    PoolTest() {
        Engine::RegisterEngineComponents(Engine::ComponentRegistry::Instance());
        Engine::ComponentRegistry::Instance().Register<PoolMarker>("PoolMarker");
        for (const char* name : {"Coin", "Gem", "Bill", "Red", "Blue", "T"})
            Engine::Testing::AddFixtureTemplate(*world, name, std::string(R"({"name": ")") + name + R"("})");
        Engine::Testing::AddFixtureTemplate(*world, "Marked",
                                            R"({"name": "Marked", "components": [{"type": "PoolMarker", "fields": {"value": 7}}],
                                                "children": [{"name": "Body"}]})");
        managerObject = Create("Pools");
        manager = managerObject->AddComponent<PoolManager>();
    }

    // The name the next copy made with `addition` will get, `ahead` spawns from now.
    static std::string NextName(const std::string& templ, const char* addition, int ahead = 1) {
        return templ + "(Clone)" + addition + std::to_string(PoolManager::SpawnedObjectsAmount() + ahead);
    }

    std::shared_ptr<Pool> MakePool(const std::string& name, const std::string& templ, int size, bool grow) {
        manager->Initialise();
        return PoolManager::AddPool(PoolSettings(name, Engine::TemplateRef(templ), size, grow));
    }

    Engine::GameObject* managerObject = nullptr;
    PoolManager* manager = nullptr;
};

}  // namespace Orvane::Testing
