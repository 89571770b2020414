#pragma once
#include <memory>
#include <string>

#include "framework/pool/PoolManager.h"
#include "tests/support/WorldFixture.h"

namespace Orvane::Testing {

// A world with a pool manager object, and helpers to name copies by the spawn counter.
class PoolTest : public Engine::Testing::WorldTest {
protected:
    PoolTest() {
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
