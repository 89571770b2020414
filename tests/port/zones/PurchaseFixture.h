#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/publisher/PublisherService.h"
#include "engine/publisher/PublisherSettings.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/tween/Tween.h"
#include "integration/analytics/AnalyticsController.h"
#include "port/progression/UpgradesProgression.h"
#include "port/upgrades/SimpleUpgrade.h"
#include "port/zones/DistanceToggle.h"
#include "port/zones/MultiUpgradePurchaseZoneBehavior.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "tests/port/upgrades/UpgradesFixture.h"

namespace Orvane::Kelporia::Testing {

// Upgrades of price stages made in code, a money balance, a progression that leaves every zone
// to itself unless a test gives it an order, a ready publisher's service, and helpers for a
// player and for zones with box triggers 2 m wide.
class PurchaseTest : public UpgradesTest {
protected:
    PurchaseTest() {
        ResetStatics();
        Tween::CreateHost();
        Engine::PublisherSettings ready;
        ready.readyDelay = 0;
        Engine::PublisherService::Of(*world).Configure(ready);
        AnalyticsController::Initialise();
        Currency money;
        auto currencies = std::make_shared<CurrenciesDatabase>();
        currencies->currencies = {money};
        auto* c = Create("Currencies")->AddComponent<CurrenciesController>();
        c->currenciesDatabase = currencies;
        c->Initialise(nullptr);
        LeaveZonesToThemselves();
    }
    ~PurchaseTest() override {
        world.reset();
        ResetStatics();
    }

    static void ResetStatics() {
        UpgradesProgression::Reset();
        DistanceToggle::Reset();
        AnalyticsController::Reset();
        CurrenciesController::Reset();
        PlayerBehavior::IsPurchasePaused = false;
    }

    static void LeaveZonesToThemselves() {
        auto debug = std::make_shared<UpgradesProgressionDatabase>();
        debug->debugMode = true;
        UpgradesProgression::Initialise(debug);
    }

    // An upgrade of that type whose stage i costs prices[i] (stage 0 is where it starts).
    std::shared_ptr<SimpleUpgrade> MakeUpgrade(UpgradeType type, const std::vector<int>& prices) {
        auto upgrade = std::make_shared<SimpleUpgrade>();
        upgrade->upgradeType = type;
        for (int price : prices) {
            SimpleUpgradeStage stage;
            stage.price = price;
            upgrade->upgrades.push_back(stage);
        }
        upgrades.push_back(upgrade);
        specs.emplace_back(type, prices);
        return upgrade;
    }

    // The registry over the upgrades made so far.
    void StartUpgrades() {
        auto database = std::make_shared<UpgradesDatabase>();
        for (const auto& u : upgrades) database->upgrades.push_back(u);
        auto* controller = Create("Upgrades")->AddComponent<UpgradesController>();
        controller->upgradesDatabase = database;
        controller->Initialise();
    }

    // Writes the save and starts again as a new run would: the save from the file, a new
    // registry over new copies of the upgrades, no zones.
    void RestartRun() {
        ASSERT_TRUE(SaveController::ForceSave());
        SaveController::Reset();
        UpgradesController::Reset();
        UpgradesProgression::ClearList();
        SaveController::Initialise(0, false);
        upgrades.clear();
        auto old = std::move(specs);
        specs.clear();
        for (const auto& [type, prices] : old) MakeUpgrade(type, prices);
        StartUpgrades();
    }

    PlayerBehavior& MakePlayer(const Engine::Vector3& at = {20, 0, 20}) {
        auto* go = Create("Player");
        go->SetTag("Player");
        go->transform().SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 2, 0.5f});
        return *go->AddComponent<PlayerBehavior>();
    }

    // A collider that is not the player (a worker, a customer).
    Engine::GameObject* MakeWalker(const Engine::Vector3& at) {
        auto* go = Create("Worker");
        go->transform().SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 2, 0.5f});
        return go;
    }

    template <class Zone = UpgradePurchaseZoneBehavior>
    Zone& MakeZone(const std::string& name, const Engine::Vector3& at) {
        auto* go = Create(name);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 1, 2});
        auto* zone = go->AddComponent<Zone>();
        zone->trigger = box;
        return *zone;
    }

    static int Money() { return CurrenciesController::Get(Currency::Type::Money); }
    static void SetMoney(int amount) { CurrenciesController::Set(Currency::Type::Money, amount); }
    static void Move(PlayerBehavior& player, const Engine::Vector3& to) { player.transform().SetPosition(to); }
    static bool Listed(const PlayerBehavior& player, const BuyingPoint& point) {
        for (const BuyingPoint* p : player.BuyingPoints())
            if (p == &point) return true;
        return false;
    }
    // The resource events sent to the publisher's service, as "<flow>:<item type>:<amount>".
    std::vector<std::string> ResourceEvents() {
        std::vector<std::string> out;
        for (const auto& c : Engine::PublisherService::Of(*world).CallsNamed("ResourceEvent"))
            out.push_back(c.fields["flow"].get<std::string>() + ":" + c.fields["itemType"].get<std::string>() + ":" +
                          std::to_string(c.fields["amount"].get<int>()));
        return out;
    }

    std::vector<std::shared_ptr<BaseUpgrade>> upgrades;
    std::vector<std::pair<UpgradeType, std::vector<int>>> specs;
};

}  // namespace Orvane::Kelporia::Testing
