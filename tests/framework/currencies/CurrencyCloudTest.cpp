/*
 * Sends sprays of currency icons from one point of a canvas to another and checks when the
 * callback runs and how many pooled icons are active. The fixture registers one cloud named
 * "Coins"; the tests then reach it through the static SpawnCurrency and a hash of that name, and
 * move time on by stepping the world. The last test leaves clouds aside: it builds a currency
 * panel from a template and checks when a changed amount redraws it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/currencies/CurrencyUI.h"
#include "framework/currencies/IBounceEffect.h"
#include "tests/framework/currencies/CurrenciesFixture.h"

namespace Orvane::Testing {
namespace {

using Engine::RectTransform;
using Type = Currency::Type;

// Derives from Behaviour so that it can be attached to the panel's object, and from IBounceEffect
// so that the panel's `bounce` field accepts it.
struct CountingBounce : Engine::Behaviour, IBounceEffect {
    void Bounce() override { ++count; }
    int count = 0;
};

class CurrencyCloudTest : public CurrenciesTest {
protected:
    // SpawnCurrency is static and is never handed `cloud`, so the cloud has to be registered
    // before a test sprays. Initialise therefore comes last, once the case has its name and
    // template.
    CurrencyCloudTest() {
        Engine::Testing::AddFixtureTemplate(*world, "Coin",
                                            R"({"name": "Coin", "components": [{"type": "RectTransform"}, {"type": "Image"}]})");
        Engine::GameObject* canvas = Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        start = &RectTransform::Of(*Create("Start", &canvas->transform()));
        target = &RectTransform::Of(*Create("Target", &canvas->transform()));
        start->SetAnchoredPosition({-300, -500});
        target->SetAnchoredPosition({300, 800});
        FloatingCloudCase coins;
        coins.name = "Coins";
        coins.templ = ObjectTemplate("Coin");
        cloud.floatingCloudCases = {coins};
        cloud.Initialise();
    }
    // The pool keeps its icons for reuse, so its size says nothing about a running spray; an icon
    // counts as flying while its object is active. Empty pool entries are skipped.
    int CoinsInFlight() const {
        int n = 0;
        for (auto& c : cloud.floatingCloudCases[0].GetPool()->PooledObjects())
            if (c && c->activeSelf()) ++n;
        return n;
    }

    CurrencyCloud cloud;
    // Both belong to the world through their game objects; the fixture only points at them.
    RectTransform* start = nullptr;
    RectTransform* target = nullptr;
};

TEST_F(CurrencyCloudTest, ASprayCallsBackOnceAtTheFirstArrival) {
    int hits = 0;
    CurrencyCloud::SpawnCurrency(CurrencyCloud::StringToHash("Coins"), *start, *target, 10, "", [&] { ++hits; });
    EXPECT_EQ(CoinsInFlight(), 10);
    // At 0.55 s no icon has arrived yet, so an early callback would show here.
    StepSeconds(0.55);
    EXPECT_EQ(hits, 0) << "the icons are still drifting apart";
    ASSERT_TRUE(StepUntil([&] { return hits > 0; }, 2.0));
    EXPECT_EQ(hits, 1);
    // Waiting until the last icon is gone shows that the other nine arrivals add no calls. The
    // extra 0.5 s lets the target's bounce finish before its scale is read.
    ASSERT_TRUE(StepUntil([&] { return CoinsInFlight() == 0; }, 2.0));
    StepSeconds(0.5);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(target->transform().localScale().x, 1.0f, 1e-4f) << "the target's bounce ends at its size";
}

TEST_F(CurrencyCloudTest, ASprayThatShowsNothingCallsBackAtOnce) {
    int hits = 0;
    // No cloud is registered under 12345. The callback still runs, and inside the call itself, as
    // no frame is stepped before the check; a caller that pays out in the callback is not left
    // waiting.
    CurrencyCloud::SpawnCurrency(12345, *start, *target, 5, "", [&] { ++hits; });
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(log.Contains("Cloud with hash 12345 isn't registered!"));
    // A known cloud with an amount of zero ends the same way: `hits` goes from 1 to 2 within the
    // call and no icon becomes active.
    CurrencyCloud::SpawnCurrency(CurrencyCloud::StringToHash("Coins"), *start, *target, 0, "", [&] { ++hits; });
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(CurrencyCloudTest, ASprayThatTakesBackTheIconsOfAnEarlierOneStillPaysIt) {
    int first = 0, second = 0;
    const int hash = CurrencyCloud::StringToHash("Coins");
    CurrencyCloud::SpawnCurrency(hash, *start, *target, 4, "", [&] { ++first; });
    StepSeconds(0.3);
    // At 0.3 s the first four icons are still out. The second spray takes them back, so 4 are in
    // flight and not 8, and the first callback runs within this call, as its own icons can no
    // longer arrive.
    CurrencyCloud::SpawnCurrency(hash, *start, *target, 4, "", [&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(CoinsInFlight(), 4);
    ASSERT_TRUE(StepUntil([&] { return second > 0; }, 3.0));
    // A further second would reveal a late second call for either spray.
    StepSeconds(1.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(CurrencyCloudTest, ARepeatedCloudNameIsReported) {
    CurrencyCloud twice;
    FloatingCloudCase a, b;
    // "Gems" differs from the fixture's "Coins", so the single report can only come from the clash
    // between `a` and `b`.
    a.name = b.name = "Gems";
    a.templ = b.templ = ObjectTemplate("Coin");
    twice.floatingCloudCases = {a, b};
    twice.Initialise();
    EXPECT_EQ(log.Count("Cloud Gems already registered!"), 1);
}

TEST_F(CurrenciesTest, AChangedAmountRedrawsItsPanelAndBouncesIt) {
    // The numbers in "fields" point at components by their "id" within the same template; 3 is the
    // Text on the child object.
    Engine::Testing::AddFixtureTemplate(*world, "Panel", R"({"name": "Panel", "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup", "id": 1}, {"type": "LayoutElement", "id": 2},
        {"type": "CurrencyUI", "fields": {"canvasGroup": 1, "layoutElement": 2, "text": 3}}],
        "children": [{"name": "Amount", "components": [{"type": "Text", "id": 3}]}]})");
    Engine::GameObject* panels = Create("Panels");
    auto* ui = panels->AddComponent<CurrenciesUIController>();
    ui->panelObject = ObjectTemplate("Panel");
    ui->parentTrasnform = &panels->transform();
    Currency money;
    money.displayAlways = true;
    // The UI gets its template and parent first, because the panel is made from the one and placed
    // under the other.
    MakeController({money}, ui);

    CurrencyUI* panel = ui->GetCurrencyUI(Type::Money);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), &panels->transform());
    auto* bounce = panel->gameObject().AddComponent<CountingBounce>();
    panel->bounce = bounce;
    // The third argument asks for the redraw. With true, the text and the bounce count change
    // within the call; with false, further down, the count stays at 1.
    CurrenciesController::Add(Type::Money, 1500, true);
    EXPECT_EQ(panel->GetText()->text(), "1.5K");
    EXPECT_EQ(bounce->count, 1);
    CurrenciesController::Add(Type::Money, 1, false);
    EXPECT_EQ(panel->GetText()->text(), "1.5K") << "no redraw asked";
    EXPECT_EQ(bounce->count, 1);
}

}  // namespace
}  // namespace Orvane::Testing
