/*
 * Checks a money stack through its whole life: the hash it is saved under, how an amount becomes
 * layers of bills, and how a pick empties it and pays the balance half a second later. Most tests
 * call OnTriggerEnter directly with the stack's own collider, so a pick starts at a known moment
 * without a player or a physics step. Time moves only through the Step helpers, which is why
 * checks right after a call see the state before flights, waits or delayed credits go on. Further
 * tests cover saving, deactivation, the game's own assets and the reported sums.
 */
#include <gtest/gtest.h>

#include "engine/publisher/PublisherService.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "framework/save/LegacyStringHash.h"
#include "resources/money/MoneyBehavior.h"
#include "resources/money/MoneyRotator.h"
#include "framework/save/SimpleIntSave.h"
#include "resources/money/MoneyStackExplosionBehavior.h"
#include "resources/money/MoneyStackFlightBehavior.h"
#include "resources/money/PendingMoneyCredits.h"
#include "tests/resources/money/MoneyFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

// Tests that need a second stack add an offset to this hash. Two stacks under one hash would share
// a saved amount.
const int kHash = MoneyStackBehaviour::GetMoneyStackHash("Market", 1, 2, 1);

// The expected string spells the key out because saved amounts are found by its hash: a change to
// the format would leave existing stack money under the old number.
TEST(MoneyStackHashTest, TheKeyNamesTheAreaLevelDockAndNumber) {
    EXPECT_EQ(kHash, LegacyStringHash::Compute(std::string_view("Market_L1_D2_N1:moneyStack")));
    EXPECT_NE(MoneyStackBehaviour::GetMoneyStackHash("Market", 1, 2, 2), kHash);
}

// With slots worth 25, an amount of 30 needs 30 / 25 = 1.2 slots and so shows 2 bills.
TEST_F(MoneyTest, MoneyFillsLayersOfBillsOneSlotCostAtATime) {
    MoneyStackBehaviour& stack = MakeStack(kHash);
    ASSERT_EQ(stack.Layers().size(), 1u);
    EXPECT_EQ(stack.Layers()[0]->SlotsCount(), 4);
    EXPECT_EQ(stack.Layers()[0]->SlotCost(), 25.0f);

    stack.AddMoney(30);
    EXPECT_EQ(ShownBills(*stack.Layers()[0]), 2);
    stack.AddMoney(70);  // fills layer 0 exactly: an empty layer 1 opens above it
    ASSERT_EQ(stack.Layers().size(), 2u);
    EXPECT_EQ(ShownBills(*stack.Layers()[0]), 4);
    EXPECT_TRUE(stack.Layers()[1]->IsEmpty());
    EXPECT_EQ(stack.Amount(), 100);
    EXPECT_FALSE(SaveController::isSaveRequired()) << "paying a stack flags no save";

    MoneyStackBehaviour& other = MakeStack(kHash + 1, "Other");
    // One payment may span layers: 100 fills layer 0 and the other 30 puts 2 bills on layer 1.
    other.AddMoney(130);
    ASSERT_EQ(other.Layers().size(), 2u);
    EXPECT_EQ(ShownBills(*other.Layers()[0]), 4);
    EXPECT_EQ(ShownBills(*other.Layers()[1]), 2);
    EXPECT_EQ(other.Amount(), 130);
    // A slot's position is the bill's centre: half a bill height (0.05) plus one full layer (0.1)
    // gives 0.15.
    const auto& slot = *other.Layers()[1]->FullSlots()[0];
    EXPECT_NEAR(slot.localPosition.y, 0.15f, 1e-6f) << "layer 1 sits one bill height up";
}

// Three slots share 10, about 3.33 each, so the slot cost is not a whole number. An amount of 4 is
// 1.2 slots and shows 2 bills, 7 is 2.1 slots and shows 3.
TEST_F(MoneyTest, ALayerShowsTheBillsItsAmountRoundsUpTo) {
    data->size = {3, 0.2f, 1};
    data->moneyItemSize = {1, 0.1f, 1};  // 3 slots
    data->layerValues = {10};
    const struct {
        int amount, bills;
    } cases[] = {{1, 1}, {4, 2}, {7, 3}, {10, 3}};
    int n = 0;
    for (const auto& c : cases) {
        // Each case has its own hash, so it starts from an empty save and not from the previous
        // case's money.
        MoneyStackBehaviour& stack = MakeStack(kHash + 100 + n++, "Stack " + std::to_string(c.amount));
        stack.AddMoney(c.amount);
        EXPECT_EQ(ShownBills(*stack.Layers()[0]), c.bills) << c.amount;
    }
}

TEST_F(MoneyTest, BindingLaysTheSavedMoneyOut) {
    // The value is written before MakeStack because the stack reads it while binding.
    SaveController::GetSaveObject<SimpleIntSave>(kHash)->value = 100;
    MoneyStackBehaviour& stack = MakeStack(kHash);
    ASSERT_EQ(stack.Layers().size(), 1u) << "an exactly full layer opens nothing above it";
    EXPECT_TRUE(stack.Layers()[0]->IsFull());
    // A payment, even of 0, opens the next layer above a full one; loading does not. That is why
    // the same 100 stands in one layer after binding and in two after this call.
    stack.AddMoney(0);
    EXPECT_EQ(stack.Layers().size(), 2u);
    EXPECT_EQ(stack.Amount(), 100);

    // Binding again (or giving new data) keeps the money laid out.
    stack.Init(data);
    // Rebinding takes the loading path again, so the empty second layer is gone while the 4 bills
    // and the amount stay.
    stack.Init(kHash);
    ASSERT_EQ(stack.Layers().size(), 1u);
    EXPECT_EQ(ShownBills(*stack.Layers()[0]), 4);
}

// Two layers of 100 can show 200. The 50 above that has no bills but stays in the amount, so a
// pick must pay from Amount() and not from the bills on show.
TEST_F(MoneyTest, MoneyBeyondTheLastLayerStillCountsAndAnOversizedSaveLoads) {
    MoneyStackBehaviour& stack = MakeStack(kHash);
    stack.AddMoney(250);
    ASSERT_EQ(stack.Layers().size(), 2u) << "the layers never outgrow the data";
    EXPECT_TRUE(stack.Layers()[1]->IsFull());
    EXPECT_EQ(stack.Amount(), 250);
    stack.AddMoney(5);
    EXPECT_EQ(stack.Amount(), 255);

    SaveController::GetSaveObject<SimpleIntSave>(kHash + 1)->value = 500;
    MoneyStackBehaviour& old = MakeStack(kHash + 1, "Old");
    ASSERT_EQ(old.Layers().size(), 2u);
    EXPECT_TRUE(old.Layers()[0]->IsFull());
    EXPECT_TRUE(old.Layers()[1]->IsFull());
    EXPECT_EQ(old.Amount(), 500);
}

// The product is cut toward zero (1.5 x 7 = 10.5 pays 10), held at the int limits when it does not
// fit (2 x 1073741824 is one more than the largest int), and 0 when the multiplier is not a
// number.
TEST(MoneyStackPickTest, ThePickPaysTheProductConvertedOnce) {
    const struct {
        float multiplier;
        int amount, paid;
    } cases[] = {
        {1.5f, 7, 10}, {1.0f, 0, 0}, {2.0f, 1073741824, 2147483647}, {-3.0f, 1073741824, -2147483647 - 1},
        {std::nanf(""), 50, 0}, {0.999f, 1000, 999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoneyStackBehaviour::PickedAmount(c.multiplier, c.amount), c.paid) << c.multiplier << " x " << c.amount;
}

TEST_F(MoneyTest, APickPaysTheAmountTimesTheMultiplierHalfASecondLater) {
    MoneyStackBehaviour& stack = MakeStack(kHash);
    // The level applies the skin's boost once its stacks exist.
    MoneyStackBehaviour::SetBoostIncomeMultiplier(1.5f);
    stack.AddMoney(7);
    PlayerBehavior& player = MakePlayer();
    int picked = 0;
    stack.OnMoneyPickedUp().Add([&] { ++picked; });

    // Here the pick comes from a real overlap, so it needs a physics step. The player then stays
    // on the stack, which lets the later check on `picked` show that an emptied stack does not pay
    // again.
    player.transform().SetPosition(stack.transform().position());
    ASSERT_TRUE(StepUntil([&] { return picked > 0; }, 1.0));
    const float pickedAt = Engine::Time::time();
    EXPECT_EQ(stack.Amount(), 0) << "the stack is empty at once";
    EXPECT_EQ(Money(), 0);
    // The text shows what will be paid, 7 x 1.5 cut to 10, and appears at once, ahead of the
    // balance.
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+10"}));
    EXPECT_TRUE(stack.Layers()[0]->IsEmpty());

    ASSERT_TRUE(StepUntil([&] { return Money() != 0; }, 1.0));
    EXPECT_EQ(Money(), 10);
    EXPECT_NEAR(Engine::Time::time() - pickedAt, 0.5f, 0.02f);
    EXPECT_EQ(picked, 1) << "standing on an empty stack pays nothing more";
    EXPECT_EQ(MoneyStackBehaviour::BoostIncomeMultiplier(), 1.5f);
    MakeStack(kHash + 1, "Later");
    EXPECT_EQ(MoneyStackBehaviour::BoostIncomeMultiplier(), 1.0f) << "a new stack starts the shared multiplier over";
}

TEST_F(MoneyTest, APickLayerByLayerWaitsAFrameAtEveryTenBills) {
    data->size = {2.5f, 0.2f, 1};
    data->moneyItemSize = {0.5f, 0.1f, 0.5f};  // 10 slots a layer
    // Three values give three layers although size.y holds only two bill heights: the layer count
    // follows layerValues.
    data->layerValues = {100, 100, 100};
    MoneyStackBehaviour& stack = MakeStack(kHash);
    stack.AddMoney(300);
    ASSERT_EQ(stack.Layers().size(), 3u) << "three full layers and no room for a fourth";
    // The first layer is taken inside this call, from the top down. Its ten bills bring the pick
    // to a wait, so it is still running when the call returns.
    stack.OnTriggerEnter(*stack.GetComponent<Engine::Collider>());
    EXPECT_TRUE(stack.IsPickingUpMoney());
    EXPECT_EQ(stack.Layers().size(), 2u) << "the top layer went this frame";
    EXPECT_EQ(stack.Explosion()->PendingCount(), 10u);

    // Money paid while the pick waits is part of what it pays; a second entry starts nothing.
    stack.AddMoney(20);
    stack.OnTriggerEnter(*stack.GetComponent<Engine::Collider>());
    ASSERT_TRUE(StepUntil([&] { return !stack.IsPickingUpMoney(); }, 1.0));
    EXPECT_EQ(stack.Amount(), 0);
    // The credit comes 0.5 s after the pick ends, so 0.6 s is enough. It holds 300 + 20.
    StepSeconds(0.6);
    EXPECT_EQ(Money(), 320);
}

TEST_F(MoneyTest, PickedBillsLeaveTheirArrivalBehind) {
    MoneyStackBehaviour& stack = MakeStack(kHash);
    stack.AddMoney(100, Vector3(6, 0, 0));
    StepFrames(2);
    ASSERT_EQ(stack.Flight()->Cases().size(), 4u);
    // The tween cases are kept here because the pick empties the slots; the shared pointers let
    // the test still ask afterwards whether each one was stopped. A tween left running would go on
    // moving a bill that now belongs to the explosion.
    std::vector<std::shared_ptr<TweenCase>> arrivals;
    for (auto& slot : stack.Layers()[0]->FullSlots()) arrivals.push_back(slot->moveCase);
    Engine::Transform* bill = stack.Layers()[0]->GetItems()[0];

    stack.OnTriggerEnter(*stack.GetComponent<Engine::Collider>());
    Step();  // the empty layer above waits a frame
    EXPECT_FALSE(stack.IsPickingUpMoney());
    EXPECT_TRUE(stack.Flight()->Cases().empty());
    for (auto& a : arrivals) EXPECT_FALSE(a->isRunning());
    StepFrames(3);
    EXPECT_EQ(bill->parent(), nullptr) << "the bill hangs under the pools' container";
    ASSERT_EQ(stack.Explosion()->Cases().size(), 4u);
}

TEST_F(MoneyTest, TheSavedAmountSurvivesARestart) {
    {
        MoneyStackBehaviour& stack = MakeStack(kHash);
        stack.AddMoney(70);
        // The save is forced because paying a stack does not flag one.
        ASSERT_TRUE(SaveController::ForceSave());
    }
    // Dropping the save in memory and initialising again makes the new stack read what was
    // written: 70 / 25 = 2.8, so 3 bills.
    SaveController::Reset();
    SaveController::Initialise(0, false);
    MoneyStackBehaviour& again = MakeStack(kHash, "Again");
    EXPECT_EQ(again.Amount(), 70);
    EXPECT_EQ(ShownBills(*again.Layers()[0]), 3);
}

TEST_F(MoneyTest, AWriteWithinTheHalfSecondStillHoldsThePickedMoney) {
    MoneyStackBehaviour& stack = MakeStack(kHash);
    stack.AddMoney(40);
    stack.OnTriggerEnter(*stack.GetComponent<Engine::Collider>());
    StepFrames(2);
    EXPECT_EQ(Money(), 0);
    ASSERT_EQ(PendingMoneyCredits::Of(*world).WaitingCount(), 1);
    // The write first pays the waiting credit. Otherwise the file would hold an emptied stack and
    // a balance without the 40.
    ASSERT_TRUE(SaveController::ForceSave());  // the focus is lost now
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(PendingMoneyCredits::Of(*world).WaitingCount(), 0);
    // Runs past the moment the credit was due, to show that paying it early also cancelled the
    // delayed payment.
    StepSeconds(1.0);
    EXPECT_EQ(Money(), 40) << "the credit is paid once";

    SaveController::Reset();
    SaveController::Initialise(0, false);
    EXPECT_EQ(SaveController::GetSaveObject<Currency::Save>("currency:0")->amount, 40);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(kHash)->value, 0);
}

TEST_F(MoneyTest, ADeactivatedStackKeepsTheMoneyOfAnUnfinishedPick) {
    data->size = {2.5f, 0.2f, 1};  // 10 bills a layer
    data->layerValues = {100, 100};
    MoneyStackBehaviour& stack = MakeStack(kHash);
    stack.AddMoney(200);
    stack.OnTriggerEnter(*stack.GetComponent<Engine::Collider>());
    ASSERT_TRUE(stack.IsPickingUpMoney());
    // At this point the top layer's bills are gone but the 200 is still in the amount, which is
    // cleared only when a pick completes. Reactivating can therefore lay both layers out again,
    // and a new pick pays the full sum.
    stack.gameObject().SetActive(false);
    EXPECT_FALSE(stack.IsPickingUpMoney());
    EXPECT_EQ(stack.Amount(), 200);
    stack.gameObject().SetActive(true);
    ASSERT_EQ(stack.Layers().size(), 2u);
    EXPECT_EQ(ShownBills(*stack.Layers()[1]), 10);
    stack.OnTriggerEnter(*stack.GetComponent<Engine::Collider>());
    StepSeconds(1.0);
    EXPECT_EQ(Money(), 200);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing

namespace Orvane::Kelporia::Testing {
namespace {

// The game's own money data loads and makes working copies.
TEST_F(MoneyTest, TheGamesMoneyDataLoads) {
    // Loads the real assets, not the fixture's small templates: the bill here is "MoneyBill",
    // where the fixture uses "Bill".
    auto stackData = Engine::Assets::Load<MoneyStackData>("MoneyStackData");
    ASSERT_NE(stackData, nullptr);
    EXPECT_EQ(stackData->layerValues.size(), 10u);
    auto currencies = Engine::Assets::Load<CurrenciesDatabase>("CurrenciesDatabase");
    ASSERT_NE(currencies, nullptr);
    ASSERT_EQ(currencies->currencies.size(), 1u);
    EXPECT_EQ(currencies->currencies[0].storageObject.name(), "MoneyBill");

    Engine::GameObject* bill = Engine::Instantiate(Engine::TemplateRef("MoneyBill"));
    ASSERT_NE(bill, nullptr);
    EXPECT_NE(bill->GetComponent<MoneyBehavior>(), nullptr);
    EXPECT_FALSE(bill->GetComponent<MoneyRotator>()->enabled());
    Engine::GameObject* flying = Engine::Instantiate(Engine::TemplateRef("FlyingMoney"));
    ASSERT_NE(flying, nullptr);
    EXPECT_NE(flying->GetComponent<MoneyUIBehavior>(), nullptr);
    Engine::GameObject* text = Engine::Instantiate(Engine::TemplateRef("MoneyFloatingText"));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->GetComponent<FloatingTextBehaviour>()->floatingText.get(), nullptr);
    // Checked last, so it covers every load and instantiation above.
    EXPECT_FALSE(world->scenes().dataError().has_value());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing

namespace Orvane::Kelporia::Testing {
namespace {

// Picks that follow each other within 1.5 s are reported as one sum, 1.5 s after the last.
TEST_F(MoneyTest, PicksASecondApartMakeOneReportedSum) {
    ASSERT_TRUE(StepUntil([&] { return Engine::PublisherService::Of(*world).IsInitialized(); }, 2.0));
    MoneyStackBehaviour& stack = MakeStack(MoneyStackBehaviour::GetMoneyStackHash("Market", 1, 2, 1));
    // Enters and leaves the trigger at once, then steps until the pick has ended, so the next
    // AddMoney counts toward a new pick.
    auto pick = [&](int amount) {
        stack.AddMoney(amount);
        stack.OnTriggerEnter(*stack.GetComponent<Engine::Collider>());
        stack.OnTriggerExit(*stack.GetComponent<Engine::Collider>());
        StepUntil([&] { return !stack.IsPickingUpMoney(); }, 0.5);
    };
    pick(30);
    StepSeconds(1.0);
    EXPECT_EQ(stack.TempPickedAmount(), 30);
    // The second pick, 1 s after the first, restarts the 1.5 s wait, so one report of 30 + 20 = 50
    // goes out about 2.5 s after the first pick.
    pick(20);
    const float second = Engine::Time::time();
    EXPECT_EQ(stack.TempPickedAmount(), 50);
    auto& service = Engine::PublisherService::Of(*world);
    EXPECT_TRUE(service.CallsNamed("ResourceEvent").empty());
    ASSERT_TRUE(StepUntil([&] { return stack.TempPickedAmount() == 0; }, 3.0));
    EXPECT_NEAR(Engine::Time::time() - second, 1.5f, 0.05f);
    EXPECT_EQ(stack.LastPickedTime(), MoneyStackBehaviour::NO_REPORT);
    auto reports = service.CallsNamed("ResourceEvent");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].fields["amount"], 50.0);
    EXPECT_EQ(reports[0].fields["currency"], "Money");
    // "Market" is the analyticsSourceID that MakeStack gives the stack.
    EXPECT_EQ(reports[0].fields["itemType"], "Market");
    EXPECT_EQ(reports[0].fields["flow"], "Source");

    pick(10);
    StepSeconds(2.0);
    EXPECT_EQ(stack.TempPickedAmount(), 0) << "two seconds apart: the first was reported alone";
    // This pick starts a new sum from 0. The two reports so far are the 50 and the 10; the 5 is
    // still waiting.
    pick(5);
    EXPECT_EQ(stack.TempPickedAmount(), 5);
    EXPECT_EQ(service.CallsNamed("ResourceEvent").size(), 2u);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
