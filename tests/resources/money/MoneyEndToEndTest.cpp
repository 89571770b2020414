#include <gtest/gtest.h>

#include "framework/save/SimpleIntSave.h"
#include "tests/resources/money/MoneyFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

// Pays a fixed price into a stack every second from where it stands, as a counter does when a
// customer leaves with goods.
class Payer : public Engine::Behaviour {
public:
    void Update() override {
        if (!stack || paid >= payments) return;
        timer += Engine::Time::deltaTime();
        if (timer < 1.0f) return;
        timer -= 1.0f;
        stack->AddMoney(price, transform().position());
        ++paid;
    }
    MoneyStackBehaviour* stack = nullptr;
    int price = 14;
    int payments = 3;
    int paid = 0;
    float timer = 0;
};

TEST_F(MoneyTest, AStackFedByAPayerIsCollectedIntoTheSavedBalance) {
    const int hash = MoneyStackBehaviour::GetMoneyStackHash("Market", 1, 2, 1);
    MoneyStackBehaviour& stack = MakeStack(hash);
    MoneyStackBehaviour::SetBoostIncomeMultiplier(1.5f);
    stack.transform().SetPosition({0, 0, 0});
    auto* counter = Create("Counter")->AddComponent<Payer>();
    counter->transform().SetPosition({4, 1, 0});
    counter->stack = &stack;
    PlayerBehavior& player = MakePlayer({10, 0, 0});

    // A worker walking over the stack collects nothing: the trigger meets only the player.
    auto* worker = Create("Worker");
    worker->SetLayer(9);
    worker->AddComponent<Engine::BoxCollider>();

    ASSERT_TRUE(StepUntil([&] { return counter->paid == 3; }, 5.0));
    StepSeconds(1.0);  // the last bills land
    EXPECT_EQ(stack.Amount(), 42);
    EXPECT_EQ(ShownBills(*stack.Layers()[0]), 2);
    EXPECT_EQ(Money(), 0);

    worker->transform().SetPosition({0, 0, 0});
    StepSeconds(0.5);
    EXPECT_EQ(stack.Amount(), 42);

    player.transform().SetPosition({0, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return Money() != 0; }, 2.0));
    EXPECT_EQ(Money(), 63) << "42 times 1.5";
    EXPECT_EQ(stack.Amount(), 0);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+63"}));
    EXPECT_TRUE(SaveController::isSaveRequired());

    // The next autosave writes the new balance and the emptied stack.
    ASSERT_TRUE(StepUntil([] { return !SaveController::isSaveRequired(); }, 31.0, 0.1));
    EXPECT_TRUE(log.Contains("[Save Controller]: Game is saved!"));
    SaveController::Reset();
    SaveController::Initialise(0, false);
    EXPECT_EQ(SaveController::GetSaveObject<Currency::Save>("currency:0")->amount, 63);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(hash)->value, 0);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
