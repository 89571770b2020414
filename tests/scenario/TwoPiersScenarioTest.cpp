// Thirty minutes of Level_1 from the save with its first two piers open and their crews hired,
// played by a player who collects the money stacks and buys the next zones.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "characters/customers/CustomerBehavior.h"
#include "characters/market/MarketCustomerBehavior.h"
#include "characters/market/MarketPlaceBehavior.h"
#include "characters/market/StallBehavior.h"
#include "characters/workers/WorkerBehavior.h"
#include "characters/workers/WorkersManager.h"
#include "port/zones/UpgradePurchaseZoneBehavior.h"
#include "progression/experience/ExperienceController.h"
#include "progression/experience/ExperienceStarsManager.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/tutorials/NavigationArrowController.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/ui/FloatingTextController.h"
#include "progression/ui/UIGame.h"
#include "framework/currencies/CurrencyCloud.h"
#include "framework/ui/UIController.h"
#include "resources/money/MoneyUIManager.h"
#include "resources/converters/ConverterBehavior.h"
#include "resources/piles/ResourcePileBehavior.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "port/level/PierBehavior.h"
#include "port/piers/MarketPierBehavior.h"
#include "port/upgrades/BaseUpgrade.h"
#include "port/upgrades/PierWorkersUpdate.h"
#include "port/upgrades/UpgradesController.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/storage/AbstractStorage.h"
#include "tests/scenario/PlayWatch.h"
#include "tests/scenario/ScriptedPlayer.h"
#include "tests/scenario/TwoPiersFixture.h"
#include "tests/support/game/GameWorld.h"

namespace Orvane::Kelporia::Testing {
namespace {

constexpr double kFrame = 0.05;           // seconds, as the headless game steps
constexpr double kDuration = 30 * 60.0;   // seconds of game time
constexpr float kStuck = 180.0f;          // seconds without moving or changing that count as stuck
constexpr int kInFlight = 10;             // items out of their pools and in no storage, at most

// The pools of what comes and goes on the screen: floating texts, interface bills, stars and their
// trails, the money cloud, step dust and the tutorials' arrows. Each object goes back to its pool
// when its moment is over, so none grows past the most it ever had out at once.
struct TransientPools {
    struct Watched {
        std::string name;
        Pool* pool = nullptr;
        std::size_t firstSize = 0;
        int mostOut = 0;
    };
    std::vector<Watched> pools;

    void Add(const std::string& name, Pool* pool) {
        if (pool) pools.push_back({name, pool, pool->PooledObjects().size(), 0});
    }
    void Collect() {
        if (FloatingTextController* texts = FloatingTextController::Instance())
            for (const FloatingTextCase& c : texts->floatingTextCases) Add("floating text " + c.FloatingTextStyleName(), c.FloatingTextPool());
        if (MoneyUIManager* bills = MoneyUIManager::Instance()) Add("interface bills", bills->MoneyPool());
        if (const UIGame* page = UIGame::Instance())
            if (ExperienceUIController* bar = page->GetExperienceUIController())
                if (ExperienceStarsManager* stars = bar->starsManager.get()) {
                    Add("stars", stars->StarsPool());
                    Add("star trails", stars->TrailPool());
                    Add("star trail particles", stars->ParticlePool());
                }
        if (CurrencyCloud* cloud = CurrencyCloud::Instance())
            for (const FloatingCloudCase& c : cloud->floatingCloudCases) Add("money cloud " + c.name, c.GetPool());
        Add("step dust", PoolManager::PoolExists("Step") ? PoolManager::GetPoolByName("Step").get() : nullptr);
        Add("tutorial arrows", TutorialController::ArrowPool());
        Add("navigation arrows", NavigationArrowController::ArrowPool());
    }
    void Sample() {
        for (Watched& w : pools) w.mostOut = std::max(w.mostOut, ActiveCopies(*w.pool));
    }
};

class TwoPiersScenarioTest : public GameTest {
protected:
    int UpgradeLevels() const {
        int n = 0;
        for (const auto& upgrade : UpgradesController::ActiveUpgrades())
            if (upgrade) n += upgrade->UpgradeLevel();
        return n;
    }
};

TEST_F(TwoPiersScenarioTest, ThirtyMinutesMoveMoneyFromShipsToStallsToStacksToZonesWithoutLeaksStallsOrErrors) {
    UseSave(TwoPiersSaveFolder());
    ASSERT_TRUE(StartGame()) << Errors();
    PierBehavior* first = Pier(0);
    auto* second = dynamic_cast<MarketPierBehavior*>(Pier(1));
    ASSERT_TRUE(first && second && first->IsOpened() && second->IsOpened());
    MarketPlaceBehavior* market = second->Marketplace();
    ASSERT_NE(market, nullptr);
    ASSERT_FALSE(market->stalls.empty());
    MoneyStackBehaviour* marketStack = market->moneyStack.get();
    ASSERT_NE(marketStack, nullptr);
    const int levelsBefore = UpgradeLevels();
    ScriptedPlayer player(*world);
    std::map<const MoneyStackBehaviour*, int> stackAmounts;
    int stallGoodsIn = 0, marketIncome = 0, otherIncome = 0, collected = 0, spent = 0;
    std::map<const StallBehavior*, int> stallCounts;
    int money = CurrenciesController::Get(Currency::Type::Money);
    PlayWatch watch(*world);

    TransientPools transient;
    transient.Collect();
    EXPECT_GE(transient.pools.size(), 8u) << "the main scene's texts, bills, stars, dust and arrows";
    int starsFlown = 0;

    for (double t = 0; t < kDuration; t += kFrame) {
        player.Update(static_cast<float>(kFrame));
        Step(kFrame);
        const float now = Engine::Time::time();
        transient.Sample();
        if (const UIGame* page = UIGame::Instance())
            if (const ExperienceUIController* bar = page->GetExperienceUIController(); bar && bar->starsManager)
                starsFlown = std::max(starsFlown, static_cast<int>(bar->starsManager->StarsInfo().size()));

        // Money: into each stack, out of the stacks to the player, from the player to zones.
        for (MoneyStackBehaviour* stack : world->FindObjectsOfType<MoneyStackBehaviour>()) {
            int& last = stackAmounts[stack];
            if (stack->Amount() > last) (stack == marketStack ? marketIncome : otherIncome) += stack->Amount() - last;
            last = stack->Amount();
        }
        const int nowMoney = CurrenciesController::Get(Currency::Type::Money);
        (nowMoney > money ? collected : spent) += std::abs(nowMoney - money);
        money = nowMoney;
        // Goods onto the stalls, whoever brings them.
        for (StallCase& slot : market->stalls) {
            const StallBehavior* stall = slot.Stall.get();
            if (!stall) continue;
            int& last = stallCounts[stall];
            if (stall->StorageCount() > last) stallGoodsIn += stall->StorageCount() - last;
            last = stall->StorageCount();
        }

        watch.Watch(now);
    }

    // The player stops; whatever was still on the screen settles back into its pool.
    StepSeconds(20, kFrame);
    for (const TransientPools::Watched& w : transient.pools) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(ActiveCopies(*w.pool), 0) << "left out of its pool";
        // Copies taken and given back within one frame (a trail's sparks) escape the per-frame
        // sample, so the bound leaves them a twentieth; a leak grows far past it.
        const std::size_t mostSeen = std::max<std::size_t>(w.firstSize, static_cast<std::size_t>(w.mostOut));
        EXPECT_LE(w.pool->PooledObjects().size(), mostSeen + mostSeen / 20 + 2) << "grew past the most it had out at once";
    }
    EXPECT_GT(starsFlown, 0) << "the purchases' experience flew in as stars";

    // Money went all the way round.
    EXPECT_GT(stallGoodsIn, 0) << "no fish reached the market's stalls";
    EXPECT_GT(watch.ServedCustomers(), 0) << "no customer paid and left";
    EXPECT_GT(marketIncome, 0) << "the counter paid nothing into the market's stack";
    EXPECT_GT(otherIncome, 0) << "the first pier's stacks earned nothing";
    EXPECT_GT(collected, 0) << "the player collected no money";
    EXPECT_GT(spent, 0) << "the player paid no zone";
    EXPECT_GT(player.ZonesEntered(), 0);
    EXPECT_GT(UpgradeLevels(), levelsBefore) << "no upgrade was bought";
    // Nobody got stuck; nothing leaked from its pool.
    EXPECT_LT(watch.WorstCustomer(), kStuck) << watch.StuckCustomer();
    EXPECT_LT(watch.WorstWorker(), kStuck) << watch.StuckWorker();
    EXPECT_LE(watch.WorstUnstored(), kInFlight) << "items out of their pools but in no storage:" << watch.UnstoredSeries();
    EXPECT_EQ(watch.PoolFault(), "");
    EXPECT_GT(watch.MostCustomers(), 0);
    EXPECT_EQ(Errors(), "");
    std::cout << "[scenario] stall goods " << stallGoodsIn << ", customers served " << watch.ServedCustomers() << ", market income "
              << marketIncome << ", other income " << otherIncome << ", collected " << collected << ", spent " << spent
              << ", upgrade levels " << levelsBefore << " -> " << UpgradeLevels() << ", worst customer " << watch.WorstCustomer()
              << " s, worst worker " << watch.WorstWorker() << " s, most unstored " << watch.WorstUnstored() << " ("
              << watch.UnstoredSeries() << " ), goal " << player.Goal()
              << "\n";
}

// The level that opens the market's cutting table: the table stands in its place, the dock's
// fish are cut into cans, and once the traders are hired they stock the fish-can stall, whose
// customers pay for cans.
TEST_F(TwoPiersScenarioTest, AtItsLevelTheCuttingTableCutsTheDocksFishAndHiredTradersStockTheCanStall) {
    UseSave(TwoPiersSaveFolder());
    ASSERT_TRUE(StartGame()) << Errors();
    auto* pier = dynamic_cast<MarketPierBehavior*>(Pier(1));
    ASSERT_NE(pier, nullptr);
    MarketPlaceBehavior* market = pier->Marketplace();
    ASSERT_NE(market, nullptr);
    StepSeconds(5, kFrame);
    ASSERT_FALSE(market->IsConverterUnlocked);
    ExperienceController::SetLevelDev(5);
    ASSERT_TRUE(StepUntil([&] { return market->IsConverterUnlocked && market->Converter.get(); }, 10, kFrame)) << Errors();
    const ConverterBehavior* table = market->Converter.get();
    EXPECT_LT(glm::distance(table->transform().position(), market->ConverterPosition()), 0.01f);
    ASSERT_GE(market->stalls.size(), 2u);
    StallBehavior* cans = market->stalls[1].Stall.get();
    ASSERT_NE(cans, nullptr);
    EXPECT_EQ(cans->RequiredResource(), MarketPierBehavior::GetCorrespondingConvertedResource(pier->BaseResourceType()));

    int cut = 0, lastOut = 0;
    const auto watch = [&] {
        const int out = market->Converter ? market->Converter->OutStorageCount() : 0;
        if (out > lastOut) cut += out - lastOut;
        lastOut = out;
    };
    for (double t = 0; t < 180 && cut == 0; t += kFrame) {
        Step(kFrame);
        watch();
    }
    EXPECT_GT(cut, 0) << "the table cut nothing";
    // The cans lie on the table's end in a grid, four by two and three high, from the bottom up.
    const auto* canGrid = dynamic_cast<const ResourcePileBehavior*>(market->Converter->outStorage.get());
    ASSERT_NE(canGrid, nullptr) << "the cans out are a grid pile";
    EXPECT_EQ(canGrid->Capacity(), 24);
    ASSERT_EQ(canGrid->layers.size(), 3u);
    EXPECT_GT(canGrid->layers[0].Count(), 0) << "the first cans lie on the bottom layer";
    EXPECT_EQ(canGrid->layers[2].Count(), 0);

    // Hired as their zone sells them once the level's progression comes to it.
    PierWorkersUpdate* traders = market->MarketWorkersUpgrade();
    ASSERT_NE(traders, nullptr);
    traders->UpgradeStage();
    int stocked = 0, lastCans = cans->StorageCount();
    for (double t = 0; t < 300 && stocked == 0; t += kFrame) {
        Step(kFrame);
        if (StallBehavior* stall = market->stalls[1].Stall.get()) {
            if (stall->StorageCount() > lastCans) stocked += stall->StorageCount() - lastCans;
            lastCans = stall->StorageCount();
        }
    }
    EXPECT_GT(stocked, 0) << "the traders brought no cans to the stall";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
