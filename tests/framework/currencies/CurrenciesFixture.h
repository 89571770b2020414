/*
 * Prepares the process-wide services that currency tests depend on and tears them down again. The
 * constructor registers components, starts the tween host and opens a fresh save; a test then
 * calls MakeController to put a database behind the static CurrenciesController calls. Tests may
 * skip that call to see how the controller behaves uninitialised.
 */
#pragma once
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesDatabase.h"
#include "framework/currencies/CurrenciesUIController.h"
#include "framework/currencies/CurrencyCloud.h"
#include "framework/currencies/FrameworkCurrenciesComponents.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Testing {

// A world with the tween host, a fresh save in a temporary data folder and the money currency.
class CurrenciesTest : public Engine::Testing::WorldTest {
protected:
    CurrenciesTest() {
        auto& r = Engine::ComponentRegistry::Instance();
        Engine::RegisterEngineComponents(r);
        Engine::RegisterUiComponents(r);
        RegisterFrameworkCurrenciesComponents(r);
        Tween::CreateHost();
        // State left by an earlier test is dropped before the save is set up again.
        SaveController::Reset();
        SaveController::SetBuildId("test");
        SaveController::Initialise(0, false);
        Engine::Testing::AddFixtureTemplate(*world, "Bill", R"({"name": "Bill"})");
    }
    // The body runs before the members and the base are destroyed, so these resets happen while
    // the temporary folder and the world still exist.
    ~CurrenciesTest() override {
        CurrenciesController::Reset();
        CurrencyCloud::Reset();
        SaveController::Reset();
    }

    // The controller over a database of the given currencies (money alone by default).
    CurrenciesController& MakeController(std::vector<Currency> currencies = {}, CurrenciesUIController* ui = nullptr) {
        // An empty list means the default, so a controller over an empty database can't be made
        // here. The default relies on the Bill template added in the constructor.
        if (currencies.empty()) {
            Currency money;
            money.storageObject = ObjectTemplate("Bill");
            currencies.push_back(money);
        }
        auto database = std::make_shared<CurrenciesDatabase>();
        database->currencies = std::move(currencies);
        auto* c = Create("Currencies")->AddComponent<CurrenciesController>();
        // The database has to be in place before Initialise runs.
        c->currenciesDatabase = database;
        c->Initialise(ui);
        return *c;
    }

    // As a member it is built before the constructor body, so the folder is ready when the save is
    // initialised.
    Engine::Testing::TempFolder temp;
};

}  // namespace Orvane::Testing
