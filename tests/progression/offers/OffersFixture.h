/*
 * Gives the offer tests a world in which offers may appear at once, by adding the offer and UI
 * classes, a can pool and enough play time to the purchase-zone world. The offers keep part of
 * their state in statics, so the fixture clears it on both sides of a test. Derived fixtures add
 * their own objects on top and may ask for a reward window page.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsManager.h"
#include "integration/console/VantorConsoleController.h"
#include "port/level/LevelController.h"
#include "port/zones/PurchaseZoneBehavior.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "progression/offers/OffersComponents.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/ProgressionUiComponents.h"
#include "progression/ui/UIGame.h"
#include "progression/ui/UIRewardWindow.h"
#include "tests/port/zones/PurchaseFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {

// The purchase-zone world with the offers' classes, two minutes of game time played (offers
// allowed), a "Money RV" pool of plain cans and helpers for the reward window.
class OffersTest : public PurchaseTest {
protected:
    OffersTest() {
        // Comes before anything is created, so components start from cleared statics even if an
        // earlier test left some behind.
        ResetOfferStatics();
        // Classes are registered before the template below names one of them by its type string.
        Engine::RegisterUiComponents(registry);
        RegisterOffersComponents(registry);
        RegisterProgressionUiComponents(registry);
        Engine::Testing::AddFixtureTemplate(*world, "MoneyRV", R"({"name": "MoneyRV", "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}},
            {"type": "MoneyRVBehavior"}]})");
        poolManager = Create("Pools")->AddComponent<PoolManager>();
        // The manager is initialised by hand before a pool is added to it through the static call.
        poolManager->Initialise();
        PoolManager::AddPool(PoolSettings("Money RV", Engine::TemplateRef("MoneyRV"), 1, true));
        // Comes after the reset; a test that wants offers blocked lowers the time again.
        SaveController::UpdateTime(LevelController::RV_GAME_TIME);
    }
    ~OffersTest() override {
        // The world goes first, so whatever its components write to the statics while being
        // destroyed is cleared by the reset that follows.
        world.reset();
        ResetOfferStatics();
    }

    static void ResetOfferStatics() {
        MoneyRVBehavior::Reset();
        PurchaseZoneBehavior::nextMoneyRVAvailableTime = 0.0f;
        VantorConsoleController::enableRV = true;
        LevelController::Reset();
        TutorialController::Reset();
        AdsManager::Reset();
    }

    // A reward window page without panel (it hides at once) under a page system with the in-game
    // page; the window is hidden after the next frame.
    UIRewardWindow& MakeRewardWindow(std::initializer_list<RVType> types = {RVType::MoneyCan, RVType::Coffee}) {
        auto* canvas = Create("Interface");
        // Inactive while the pages and the controller are put together, so the controller has its
        // full page list when the canvas is switched on.
        canvas->SetActive(false);
        auto* gamePage = Create("Game Page", &canvas->transform())->AddComponent<UIGame>();
        auto* go = Create("Reward Window", &canvas->transform());
        auto* window = go->AddComponent<UIRewardWindow>();
        for (RVType type : types) {
            auto data = std::make_shared<RewardedData>();
            data->type = type;
            // The name ends in the number of the enum value, which keeps the contents of one
            // window apart.
            data->analyticsEventName = "rewarded_" + std::to_string(static_cast<int>(type));
            UIRewardWindow::Content content;
            content.data = data;
            content.contentObject = Create("Content", &go->transform());
            content.contentObject->SetActive(false);
            window->contents.push_back(content);
        }
        auto* ui = canvas->AddComponent<UIController>();
        ui->pages.emplace_back(gamePage);
        ui->pages.emplace_back(window);
        canvas->SetActive(true);
        // Callers get the window one frame later, so a zone in the world may already have acted in
        // that frame. The world owns the window and the reference is valid no longer than it.
        Step();
        return *window;
    }

    PoolManager* poolManager = nullptr;
};

}  // namespace Orvane::Kelporia::Testing
