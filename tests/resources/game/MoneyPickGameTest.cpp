// The real game from the two-piers save: the player steps onto the market's money stack. Its
// "+N" shows over the player, its bills fly out and hand over to interface bills that fly to the
// money counter, the counter bounces as the money arrives, and the stack reports the pick under
// its own source name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/publisher/PublisherService.h"
#include "engine/ui/Text.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesHelper.h"
#include "framework/currencies/CurrenciesUIController.h"
#include "framework/currencies/CurrencyUI.h"
#include "framework/pool/Pool.h"
#include "port/level/LevelController.h"
#include "port/level/SeaportBehavior.h"
#include "port/piers/MarketPierBehavior.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "progression/ui/FloatingTextController.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/money/MoneyUIManager.h"
#include "resources/money/MoneyUIScaler.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class MoneyPickGameTest : public LevelGameTest {
protected:
    // The texts of a style that are out of their pool now.
    static std::vector<std::string> ShownTexts(const std::string& style) {
        std::vector<std::string> out;
        FloatingTextController* controller = FloatingTextController::Instance();
        if (!controller) return out;
        for (const FloatingTextCase& c : controller->floatingTextCases) {
            if (c.FloatingTextStyleName() != style || !c.FloatingTextPool()) continue;
            for (const auto& copy : c.FloatingTextPool()->PooledObjects())
                if (copy && copy->activeSelf())
                    if (auto* text = copy->GetComponentInChildren<Engine::Text>()) out.push_back(text->text());
        }
        return out;
    }
};

TEST_F(MoneyPickGameTest, APickShowsItsPlusTextFliesBillsToTheCounterAndBouncesIt) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    auto* pier = dynamic_cast<MarketPierBehavior*>(LevelController::Seaport()->GetPier(1));
    ASSERT_TRUE(pier && pier->Marketplace());
    MoneyStackBehaviour* stack = pier->Marketplace()->MoneyPile();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->analyticsSourceID, "Market");
    MoneyUIManager* bills = MoneyUIManager::Instance();
    ASSERT_NE(bills, nullptr) << "the main scene flies interface bills";
    CurrencyUI* counter = CurrenciesController::GetCurrenciesUIController()->GetCurrencyUI(Currency::Type::Money);
    ASSERT_NE(counter, nullptr);
    auto* bounce = dynamic_cast<MoneyUIScaler*>(counter->bounce.get());
    ASSERT_TRUE(bounce && bounce->bounceBody);

    // The counter has bounced once before (a first bounce after creation is flat).
    CurrenciesController::Add(Currency::Type::Money, 1, true);
    StepSeconds(1, kDt);
    Teleport({0, 0, -30});  // away from every stack
    StepSeconds(0.5, kDt);
    stack->AddMoney(150);
    StepSeconds(1, kDt);
    const int amount = stack->Amount();
    ASSERT_GE(amount, 150);
    const int before = CurrenciesController::Get(Currency::Type::Money);

    Teleport(stack->transform().position());
    bool plusShown = false;
    int mostBills = 0;
    float widest = 1;
    for (double t = 0; t < 3; t += kDt) {
        Step(kDt);
        const auto texts = ShownTexts("Money");
        plusShown = plusShown || std::find(texts.begin(), texts.end(), "+" + std::to_string(amount)) != texts.end();
        mostBills = std::max(mostBills, static_cast<int>(bills->FlyingBills().size()));
        widest = std::max(widest, bounce->bounceBody->localScale().x);
    }
    EXPECT_EQ(stack->Amount(), 0);
    EXPECT_TRUE(plusShown) << "the pick's \"+" << amount << "\" over the player";
    EXPECT_GT(mostBills, 0) << "interface bills fly to the counter";
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), before + amount);
    EXPECT_GT(widest, 1.05f) << "the counter bounces as the money arrives";
    // Every interface bill reaches the counter and goes back to its pool.
    StepSeconds(3, kDt);
    EXPECT_TRUE(bills->FlyingBills().empty());
    EXPECT_EQ(Active(*bills->MoneyPool()), 0);
    EXPECT_TRUE(ShownTexts("Money").empty());
    // The pick is reported under the stack's source.
    bool reported = false;
    for (const Engine::PublisherCall& call : Engine::PublisherService::Of(*world).calls())
        reported = reported || (call.fields.value("itemType", "") == "Market" &&
                                call.fields.value("amount", 0.0f) == static_cast<float>(amount));
    EXPECT_TRUE(reported) << "the picked-money event names the market's stack";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
