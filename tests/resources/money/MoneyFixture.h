/*
 * Builds a small money scene once per test and gives the tests short ways to add a stack or a
 * player and to read the balance, bills and texts. The constructor registers components, sets up
 * physics, templates, save and interface, and last fills the shared `data` from which MakeStack
 * lays out its grid. A test that wants another grid changes `data` before it calls MakeStack.
 * Balance, save and income multiplier are reached through static calls, so they are reset around
 * each test.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/player/CharactersPlayerComponents.h"
#include "characters/player/PlayerBehavior.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/FrameworkCurrenciesComponents.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "integration/analytics/AnalyticsController.h"
#include "progression/ui/FloatingTextBehaviour.h"
#include "progression/ui/FloatingTextController.h"
#include "progression/ui/ProgressionUiComponents.h"
#include "progression/ui/UIGame.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/money/MoneyStackData.h"
#include "resources/money/MoneyUIManager.h"
#include "resources/money/ResourcesMoneyComponents.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {

// A game scene cut down to what money needs: the tween host, a fresh save, the money currency
// with its bill template, a camera, the in-game page with its money counter, the floating text
// style "Money", the interface bill manager, and physics layers where a money stack's trigger
// meets only the player.
class MoneyTest : public Engine::Testing::WorldTest {
protected:
    // The order matters: component types are registered before the templates that name them, and
    // the save is initialised before the currencies start and before a test binds a stack to it.
    MoneyTest() {
        auto& r = Engine::ComponentRegistry::Instance();
        Engine::RegisterEngineComponents(r);
        Engine::RegisterUiComponents(r);
        Engine::RegisterRenderComponents(r);
        Engine::RegisterAnimationComponents(r);
        Engine::RegisterPhysicsComponents(r);
        RegisterFrameworkCurrenciesComponents(r);
        RegisterProgressionUiComponents(r);
        RegisterResourcesMoneyComponents(r);
        RegisterCharactersPlayerComponents(r);
        Engine::Screen::SetResolution(1080, 1920);
        ConfigureLayers();

        // The numbers in "fields" are ids within the template: visuals 1 is the child "Visuals"
        // and rotator 2 is the MoneyRotator component, which starts disabled.
        Engine::Testing::AddFixtureTemplate(*world, "Bill", R"({"name": "Bill", "components": [
            {"type": "MoneyBehavior", "fields": {"visuals": 1, "rotator": 2}},
            {"type": "MoneyRotator", "id": 2, "enabled": false, "fields": {"visuals": 1}}],
            "children": [{"name": "Visuals", "id": 1}]})");
        Engine::Testing::AddFixtureTemplate(*world, "MoneyUI", R"({"name": "MoneyUI", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1]}},
            {"type": "MoneyUIBehavior", "fields": {"visuals": 1}}],
            "children": [{"name": "Picture", "id": 1, "components": [{"type": "RectTransform"}]}]})");
        Engine::Testing::AddFixtureTemplate(*world, "MoneyText", R"({"name": "MoneyText", "components": [
            {"type": "Text", "id": 1}, {"type": "FloatingTextBehaviour", "fields": {"floatingText": 1, "time": 1}}]})");

        Tween::CreateHost();
        SaveController::Reset();
        SaveController::SetBuildId("test");
        SaveController::Initialise(0, false);
        MoneyStackBehaviour::SetBoostIncomeMultiplier(1);

        auto* cam = Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 12, -12});
        cam->transform().LookAt({0, 0, 0});
        cam->AddComponent<Engine::Camera>();

        BuildInterface();
        StartCurrencies();
        auto* texts = Create("Floating Texts")->AddComponent<FloatingTextController>();
        FloatingTextCase money;
        money.floatingTextStyleName = "Money";
        money.floatingTextBehaviour = ObjectTemplate("MoneyText");
        texts->floatingTextCases = {money};
        texts->Inititalise();
        // Activation is held back while the manager is built, so moneyUIPrefab is already set when
        // the object goes live.
        world->SuspendActivation();
        auto* ui = Create("Money UI");
        manager = ui->AddComponent<MoneyUIManager>();
        manager->moneyUIPrefab = ObjectTemplate("MoneyUI");
        world->ResumeActivation();
        world->ActivateBuilt({ui});

        // A 1 x 1 base with 0.5 x 0.5 bills gives 4 slots a layer, and a layer value of 100 makes
        // each slot worth 100 / 4 = 25. The two layerValues allow two layers, so 200 is the most
        // the bills can show.
        data = std::make_shared<MoneyStackData>();
        data->size = {1, 0.2f, 1};
        data->moneyItemSize = {0.5f, 0.1f, 0.5f};  // a 2 x 2 grid
        data->layerValues = {100, 100};
    }
    // This body runs before the members and the base fixture are destroyed. Without the resets, a
    // balance or a multiplier such as 1.5 could carry over into the next test of the same process.
    ~MoneyTest() override {
        AnalyticsController::Reset();
        CurrenciesController::Reset();
        SaveController::Reset();
        MoneyStackBehaviour::SetBoostIncomeMultiplier(1);
    }

    // A separate void method because ASSERT_TRUE returns from the function it stands in, which a
    // constructor does not allow. The pair MoneyStack and Player is absent from the ignore list,
    // and that is what lets a player set off a stack's trigger.
    void ConfigureLayers() {
        std::string error;
        auto settings = Engine::PhysicsSettings::FromText(
            R"({"layers": {"8": "Player", "9": "Worker", "11": "MoneyStack"},
                "ignoreCollisions": [["MoneyStack", "Default"], ["MoneyStack", "Worker"], ["MoneyStack", "MoneyStack"]]})",
            "test", error);
        ASSERT_TRUE(settings) << error;
        world->physics().Configure(*settings);
    }

    // The whole canvas tree is built with activation suspended, so UIGame has its flyingTextParent
    // and flyingTarget before ActivateBuilt starts it from the root.
    void BuildInterface() {
        world->SuspendActivation();
        auto* canvas = Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* page = Create("Game", &canvas->transform());
        page->AddComponent<Engine::Canvas>();
        game = page->AddComponent<UIGame>();
        auto* parent = Create("Flying Texts", &page->transform());
        Engine::RectTransform& p = Engine::RectTransform::Of(*parent);
        p.SetAnchors({0, 0}, {1, 1});
        p.SetSizeDelta({0, 0});
        auto* target = Create("Money Counter", &parent->transform());
        Engine::RectTransform& t = Engine::RectTransform::Of(*target);
        t.SetAnchors({0, 1}, {0, 1});
        t.SetAnchoredPosition({150, -120});
        game->flyingTextParent = &p;
        game->flyingTarget = &t;
        world->ResumeActivation();
        world->ActivateBuilt({canvas});
    }

    // The controller gets its database before Initialise. The "Bill" template is registered
    // earlier in the constructor, since it serves here as the currency's storage object.
    void StartCurrencies() {
        Currency money;
        money.storageObject = ObjectTemplate("Bill");
        auto database = std::make_shared<CurrenciesDatabase>();
        database->currencies = {money};
        auto* c = Create("Currencies")->AddComponent<CurrenciesController>();
        c->currenciesDatabase = database;
        c->Initialise(nullptr);
    }

    // A stack bound to the save under `hash`, its trigger on the stack layer.
    MoneyStackBehaviour& MakeStack(int hash, const std::string& name = "Stack") {
        auto* go = Create(name);
        go->SetLayer(11);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        auto* stack = go->AddComponent<MoneyStackBehaviour>();
        stack->analyticsSourceID = "Market";
        // The data goes in before the hash: binding to the hash lays the saved amount out in
        // bills, which needs the grid. Creating a stack also puts the shared income multiplier
        // back to 1, so a test sets its multiplier after this call.
        stack->Init(data);
        stack->Init(hash);
        return *stack;
    }

    // The player, away from every stack until moved.
    PlayerBehavior& MakePlayer(const Engine::Vector3& at = {20, 0, 20}) {
        auto* go = Create("Player");
        go->SetLayer(8);
        go->transform().SetPosition(at);
        // A plain collider, not a trigger: the stack's own box is the trigger of the pair.
        go->AddComponent<Engine::BoxCollider>();
        return *go->AddComponent<PlayerBehavior>();
    }

    static int ShownBills(const MoneyStackLayer& layer) { return static_cast<int>(layer.GetItems().size()); }
    int Money() const { return CurrenciesController::Get(Currency::Type::Money); }
    // The texts of the floating texts now showing.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> out;
        // Texts come from the components found in the world, and one without a text object is
        // passed over.
        for (auto* t : world->FindObjectsOfType<FloatingTextBehaviour>())
            if (t->floatingText) out.push_back(t->floatingText->text());
        return out;
    }

    // As a member it is constructed before the constructor body initialises the save, and
    // destroyed only after the destructor body has reset it.
    Engine::Testing::TempFolder temp;
    UIGame* game = nullptr;
    MoneyUIManager* manager = nullptr;
    std::shared_ptr<MoneyStackData> data;
};

}  // namespace Orvane::Kelporia::Testing
