#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "progression/ui/CurrencyParticleSystem.h"
#include "tests/progression/offers/OffersFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Data = CurrencyParticleSystem::ParticleData;

Data Flight(const Engine::Vector3& from, const Engine::Vector3& key, const Engine::Vector3& to, float flown, float duration) {
    Data d;
    d.spawnPoint = Engine::Vector4(from, flown);
    d.key1 = Engine::Vector4(key, 0.0f);
    d.endPoint = Engine::Vector4(to, duration);
    return d;
}

TEST(BillFlight, ABillFollowsAnEasedArcThroughItsControlPoint) {
    const Engine::Vector3 from(0, 2, 0), key(5, 4, 0), to(10, 0, 0);
    struct Case {
        float flown;
        Engine::Vector3 expected;
    };
    // Eased progress g = (1 - cos(pi f)) / 2; the arc is the quadratic curve through from + key.
    for (const Case c : {Case{0.0f, from}, Case{1.0f, {5.0f, 3.5f, 0.0f}}, Case{2.0f, to}, Case{3.0f, to}}) {
        SCOPED_TRACE(c.flown);
        const auto result = CurrencyParticleSystem::Evaluate(Flight(from, key, to, c.flown, 2.0f));
        EXPECT_NEAR(glm::distance(Engine::Vector3(result.position), c.expected), 0.0f, 1e-4f);
    }
    // A quarter of the time is less than a quarter of the way: it starts slowly.
    const auto quarter = CurrencyParticleSystem::Evaluate(Flight(from, key, to, 0.5f, 2.0f));
    EXPECT_LT(quarter.position.x, 2.5f);
}

TEST(BillFlight, ABillTurnsFromItsStartToItsEndRotationTheShorterWay) {
    Data d = Flight({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 1.0f, 1.0f);
    d.startRotation = glm::angleAxis(0.0f, Engine::Vector3(0, 1, 0));
    d.angularSpeed = -glm::angleAxis(1.0f, Engine::Vector3(0, 1, 0));  // the same turn, the far sign
    const auto end = CurrencyParticleSystem::Evaluate(d);
    EXPECT_NEAR(std::abs(glm::dot(end.rotation, glm::angleAxis(1.0f, Engine::Vector3(0, 1, 0)))), 1.0f, 1e-4f);
    d.spawnPoint.w = 0.5f;
    const auto half = CurrencyParticleSystem::Evaluate(d);
    EXPECT_NEAR(std::abs(glm::dot(half.rotation, glm::angleAxis(0.5f, Engine::Vector3(0, 1, 0)))), 1.0f, 1e-4f);
}

// Money with a bill model, a zone of 1000 and a player who throws a bill on every payment tick.
class BillThrowTest : public OffersTest {
protected:
    BillThrowTest() {
        Engine::Testing::AddFixtureTemplate(*world, "Bill", R"({"name": "Bill"})");
        CurrenciesController::Reset();
        Currency money;
        money.model = ObjectTemplate("Bill");
        auto currencies = std::make_shared<CurrenciesDatabase>();
        currencies->currencies = {money};
        auto* c = Create("Money")->AddComponent<CurrenciesController>();
        c->currenciesDatabase = currencies;
        c->Initialise(nullptr);
        VantorConsoleController::enableRV = false;  // no money cans in the way
    }
};

TEST_F(BillThrowTest, APayingPlayerThrowsABillIntoTheZoneEveryTickAndEachGoesBackOnArrival) {
    MakeUpgrade(UpgradeType::PierWorkers_L1_D1_N1, {0, 1000});
    StartUpgrades();
    auto& zone = MakeZone("Zone", {0, 0, 0});
    zone.Initialise(UpgradeType::PierWorkers_L1_D1_N1);
    PlayerBehavior& player = MakePlayer({0, 0, 0});
    auto* bills = player.gameObject().AddComponent<CurrencyParticleSystem>();
    player.currencyParticleSystem = bills;
    SetMoney(100);
    ASSERT_TRUE(StepUntil([&] { return Money() < 100; }, 2.0));
    const int ticks = (100 - Money()) / 20;  // 20 a tick: a fiftieth of 1000
    EXPECT_EQ(static_cast<int>(bills->FlyingCount()), ticks);
    ASSERT_TRUE(StepUntil([&] { return Money() == 0; }, 2.0));
    EXPECT_EQ(bills->FlyingCount(), 5u);
    // From 2 m above the player to the zone: 1 s of flight, then all are back in the pool.
    StepSeconds(1.1);
    EXPECT_EQ(bills->FlyingCount(), 0u);
    EXPECT_NE(CurrenciesController::GetCurrency(Currency::Type::Money)->GetPool()->GetPooledObject(false), nullptr);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
