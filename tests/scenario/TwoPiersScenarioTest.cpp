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
#include "port/upgrades/UpgradesController.h"
#include "resources/items/ResourceBehavior.h"
#include "resources/items/ResourceManager.h"
#include "resources/money/MoneyStackBehaviour.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/storage/AbstractStorage.h"
#include "tests/scenario/ScriptedPlayer.h"
#include "tests/scenario/TwoPiersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

constexpr double kFrame = 0.05;           // seconds, as the headless game steps
constexpr double kDuration = 30 * 60.0;   // seconds of game time
constexpr float kSample = 30.0f;          // seconds between the pool counts
constexpr float kStuck = 180.0f;          // seconds without moving or changing that count as stuck
// Items out of their pools but in no storage are in flight between two storages: a ship's new
// cargo or a crew's loads make short peaks. A leak stays: the fewest of any five samples in a
// row (two and a half minutes) must be as few as a handful of flights.
constexpr int kInFlight = 10;
constexpr std::size_t kLeakWindow = 5;

int ActiveCopies(const Pool& pool) {
    int n = 0;
    for (const auto& copy : pool.PooledObjects())
        if (copy && copy->activeSelf()) ++n;
    for (const auto& list : pool.MultiPooledObjects())
        for (const auto& copy : list)
            if (copy && copy->activeSelf()) ++n;
    return n;
}

// When a character last moved, changed its state or its carried count.
struct Progress {
    Engine::Vector3 position{0.0f};
    int state = 0;
    int carried = 0;
    float since = 0.0f;
};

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
    int ItemsOut() const {
        int n = 0;
        for (const auto& [type, pool] : ResourceManager::resources())
            if (pool) n += ActiveCopies(*pool);
        return n;
    }
    int ItemsStored() const {
        int n = 0;
        for (AbstractStorage* storage : world->FindObjectsOfType<AbstractStorage>()) n += storage->Count();
        return n;
    }
    int UpgradeLevels() const {
        int n = 0;
        for (const auto& upgrade : UpgradesController::ActiveUpgrades())
            if (upgrade) n += upgrade->UpgradeLevel();
        return n;
    }
    // Checks one character; returns how long it has been unchanged.
    static float Track(std::map<const void*, Progress>& seen, const void* who, const Engine::Vector3& at, int state,
                       int carried, float now) {
        auto [it, fresh] = seen.try_emplace(who, Progress{at, state, carried, now});
        Progress& p = it->second;
        if (!fresh && (glm::distance(p.position, at) > 0.3f || p.state != state || p.carried != carried))
            p = {at, state, carried, now};
        return now - p.since;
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
    const std::shared_ptr<Pool> customers = PoolManager::GetPoolByName("Market Customer");
    ASSERT_TRUE(customers);
    std::vector<std::shared_ptr<Pool>> workerPools;
    for (const char* name : {"Workers", "Trolley", "Trader", "Trolley Trader", "Waiter"})
        if (auto pool = PoolManager::GetPoolByName(name)) workerPools.push_back(pool);

    const int levelsBefore = UpgradeLevels();
    ScriptedPlayer player(*world);
    std::map<const MoneyStackBehaviour*, int> stackAmounts;
    int stallGoodsIn = 0, marketIncome = 0, otherIncome = 0, collected = 0, spent = 0;
    std::map<const StallBehavior*, int> stallCounts;
    int money = CurrenciesController::Get(Currency::Type::Money);
    std::map<const void*, Progress> seen;
    float worstCustomer = 0, worstWorker = 0;
    std::string stuckCustomer, stuckWorker;
    int worstUnstored = 0, mostCustomers = 0, servedCustomers = 0;
    std::set<const void*> leavingNow;
    std::string poolFault, unstoredSeries;
    std::vector<int> unstoredSamples;
    float nextSample = kSample;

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

        // Nobody stands unchanged for two minutes: customers, and crew members at work.
        int out = 0;
        for (const auto& copy : customers->PooledObjects()) {
            if (!copy || !copy->activeSelf()) continue;
            ++out;
            const auto* customer = copy->GetComponent<MarketCustomerBehavior>();
            if (!customer) continue;
            // Each visit that ends in leaving counts once.
            const bool leaving = customer->marketState == MarketState::Leaving;
            if (leaving && !leavingNow.count(customer)) ++servedCustomers;
            if (leaving) leavingNow.insert(customer); else leavingNow.erase(customer);
            const SimpleEntityStorageBehavior* stack = customer->Storage();
            const float unchanged = Track(seen, customer, copy->transform().position(), static_cast<int>(customer->marketState),
                                          stack ? stack->Count() : 0, now);
            if (unchanged > worstCustomer) {
                worstCustomer = unchanged;
                const Engine::Vector3 at = copy->transform().position();
                stuckCustomer = copy->name() + " in state " + std::to_string(static_cast<int>(customer->marketState)) + " at " +
                                std::to_string(at.x) + ", " + std::to_string(at.z) + " for stall " +
                                std::to_string(customer->stallID);
            }
        }
        mostCustomers = std::max(mostCustomers, out);
        for (WorkersManager* crew : world->FindObjectsOfType<WorkersManager>()) {
            for (const auto& handle : crew->Workers()) {
                const WorkerBehavior* worker = handle.get();
                if (!worker || worker->State() != WorkerState::Working || !worker->gameObject().activeSelf()) continue;
                const float unchanged = Track(seen, worker, worker->transform().position(), 0, worker->PileCount(), now);
                if (unchanged > worstWorker) {
                    worstWorker = unchanged;
                    stuckWorker = worker->gameObject().name() + " of " + crew->gameObject().name();
                }
            }
        }

        // Pools: every item out is in a storage or on its way to one; every worker out is crew.
        if (now >= nextSample) {
            nextSample = now + kSample;
            const int unstored = ItemsOut() - ItemsStored();
            unstoredSamples.push_back(unstored);
            if (unstoredSamples.size() >= kLeakWindow)
                worstUnstored = std::max(worstUnstored, *std::min_element(unstoredSamples.end() - kLeakWindow, unstoredSamples.end()));
            unstoredSeries += " " + std::to_string(unstored);
            int crew = 0;
            for (WorkersManager* manager : world->FindObjectsOfType<WorkersManager>())
                for (const auto& handle : manager->Workers())
                    if (handle && handle->gameObject().activeSelf()) ++crew;
            int workersOut = 0;
            for (const auto& pool : workerPools) workersOut += ActiveCopies(*pool);
            if (workersOut != crew && poolFault.empty())
                poolFault = std::to_string(workersOut) + " workers out of their pools for a crew of " + std::to_string(crew) +
                            " at " + std::to_string(now) + " s";
        }
    }

    // The player stops; whatever was still on the screen settles back into its pool.
    StepSeconds(20, kFrame);
    for (const TransientPools::Watched& w : transient.pools) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(ActiveCopies(*w.pool), 0) << "left out of its pool";
        EXPECT_LE(w.pool->PooledObjects().size(), std::max<std::size_t>(w.firstSize, static_cast<std::size_t>(w.mostOut)))
            << "grew past the most it had out at once";
    }
    EXPECT_GT(starsFlown, 0) << "the purchases' experience flew in as stars";

    // Money went all the way round.
    EXPECT_GT(stallGoodsIn, 0) << "no fish reached the market's stalls";
    EXPECT_GT(servedCustomers, 0) << "no customer paid and left";
    EXPECT_GT(marketIncome, 0) << "the counter paid nothing into the market's stack";
    EXPECT_GT(otherIncome, 0) << "the first pier's stacks earned nothing";
    EXPECT_GT(collected, 0) << "the player collected no money";
    EXPECT_GT(spent, 0) << "the player paid no zone";
    EXPECT_GT(player.ZonesEntered(), 0);
    EXPECT_GT(UpgradeLevels(), levelsBefore) << "no upgrade was bought";
    // Nobody got stuck; nothing leaked from its pool.
    EXPECT_LT(worstCustomer, kStuck) << stuckCustomer;
    EXPECT_LT(worstWorker, kStuck) << stuckWorker;
    EXPECT_LE(worstUnstored, kInFlight) << "items out of their pools but in no storage:" << unstoredSeries;
    EXPECT_EQ(poolFault, "");
    EXPECT_GT(mostCustomers, 0);
    EXPECT_EQ(Errors(), "");
    std::cout << "[scenario] stall goods " << stallGoodsIn << ", customers served " << servedCustomers << ", market income "
              << marketIncome << ", other income " << otherIncome << ", collected " << collected << ", spent " << spent
              << ", upgrade levels " << levelsBefore << " -> " << UpgradeLevels() << ", worst customer " << worstCustomer
              << " s, worst worker " << worstWorker << " s, most unstored " << worstUnstored << " (" << unstoredSeries << " ), goal " << player.Goal()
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
    EXPECT_EQ(cans->RequiredResource(), ResourceType::Fish_2_Dead);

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

    UpgradePurchaseZoneBehavior* traders = market->MarketWorkersUpgradePoint();
    ASSERT_NE(traders, nullptr);
    ASSERT_TRUE(StepUntil([&] { return traders->IsBuyingPointActivated(); }, 10, kFrame));
    traders->Spend(traders->AmountLeft());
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
