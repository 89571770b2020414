/*
 * Builds the small fishing world that the tests start from: registered component types, pools, one
 * template per kind and a database that points at those templates. MakeFish and MakeFloat then
 * assemble single objects by hand and wire the fields that a scene or template would otherwise
 * fill. The constructor's order matters, as each step relies on those before it.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "fishing/FishBehavior.h"
#include "fishing/FishesDatabase.h"
#include "fishing/FishingAreaBehavior.h"
#include "fishing/FishingComponents.h"
#include "fishing/FishingController.h"
#include "fishing/FishingFloatBehavior.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Fishing::Testing {

// A headless world with a tween host, the pool manager with plain "Confetti" and "Water Splash
// Sharp" pools, and swimming-fish templates "Fish <Kind>" for every kind but None.
class FishingTest : public Engine::Testing::SceneTest {
protected:
    // Component types come first because templates name them in their JSON, and the pool manager
    // has to be initialised before pools are added to it.
    FishingTest() {
        RegisterFishingComponents(Engine::ComponentRegistry::Instance());
        Engine::RegisterUiComponents(Engine::ComponentRegistry::Instance());
        Tween::CreateHost();
        Create("Pools")->AddComponent<PoolManager>()->Initialise();
        // Added before the two pools below, which refer to it by name and make an instance up
        // front.
        Engine::Testing::AddFixtureTemplate(*world, "Effect", R"({"name": "Effect", "components": []})");
        PoolManager::AddPool(PoolSettings("Confetti", ObjectTemplate("Effect"), 1, true));
        PoolManager::AddPool(PoolSettings("Water Splash Sharp", ObjectTemplate("Effect"), 1, true));
        database = std::make_shared<FishesDatabase>();
        for (FishType type : FISH_TYPES) {
            if (type == FishType::None) continue;
            // This one string is the template's key, its object's name and the reference in the
            // database entry, so the three always agree.
            const std::string name = "Fish " + FishTypeName(type);
            Engine::Testing::AddFixtureTemplate(*world, name, R"({"name": ")" + name + R"(", "components": [
                {"type": "FishBehavior", "fields": {"type": ")" + FishTypeName(type) + R"(", "speed": 2}}]})");
            FishCase entry;
            entry.type = type;
            entry.fishTemplate = Engine::TemplateRef(name);
            entry.previewTemplate = Engine::TemplateRef(name);
            // The boot is the one kind that a customer cannot ask for.
            entry.canBeRequested = type != FishType::Boot;
            database->fishes.push_back(entry);
        }
    }

    // A fish with a visible model and a catch bar, swimming along +z.
    FishBehavior* MakeFish(const std::string& name = "Fish", float catching = 2.0f, float uncatching = 4.0f) {
        Engine::GameObject* go = Create(name);
        auto* collider = go->AddComponent<Engine::BoxCollider>();
        auto* fish = go->AddComponent<FishBehavior>();
        fish->trigger = collider;
        fish->visuals = Create("Model", &go->transform());
        Engine::GameObject* bar = Create("Bar", &go->transform());
        fish->canvas = bar->AddComponent<Engine::Canvas>();
        fish->canvasGroup = bar->AddComponent<Engine::CanvasGroup>();
        fish->progressBar = Create("Fill", &bar->transform())->AddComponent<Engine::Image>();
        // Given as seconds for a full bar, like the catching time: the default of 4 drains a
        // quarter of the bar each second. Both are set before Spawn.
        fish->uncatchingSpeed = uncatching;
        fish->SetCatchingSpeed(catching);
        fish->Spawn();
        // The fish is returned at rest, so it stays where a test puts it until the test sets it
        // moving.
        fish->SetIsMoving(false);
        return fish;
    }

    // A float with a visible float, a ring and a trigger, inside bounds [-5, 5] on x and z.
    FishingFloatBehavior* MakeFloat() {
        Engine::GameObject* go = Create("Float");
        auto* fishingFloat = go->AddComponent<FishingFloatBehavior>();
        fishingFloat->floatTransform = Create("Visible Float", &go->transform());
        fishingFloat->redCircle = Create("Ring", &go->transform());
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        fishingFloat->trigger = box;
        fishingFloat->maxSpeed = 4.0f;
        fishingFloat->acceleration = 8.0f;
        // Takes a centre and a full size, so 10 reaches 5 to each side.
        fishingFloat->SetBounds({0, 0, 0}, {10, 0, 10});
        return fishingFloat;
    }

    // Tests may edit the entries, but have to do so before they build a spawner, which makes its
    // pools from this list.
    std::shared_ptr<FishesDatabase> database;
};

}  // namespace Orvane::Kelporia::Fishing::Testing
