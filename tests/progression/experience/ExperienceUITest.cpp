// The experience bar, the stars of a gain and the level-up panel, on a small interface built
// in the test: bar images and texts, a star icon, pooled stars with trails, and a panel with
// its cells, reward texts and buttons.
#include <gtest/gtest.h>

#include "engine/render/RenderComponents.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/CurrenciesDatabase.h"
#include "integration/ads/AdsManager.h"
#include "progression/experience/ExperienceComponents.h"
#include "progression/experience/ExperienceStarsManager.h"
#include "progression/experience/ExperienceUIController.h"
#include "progression/ui/ProgressionUiComponents.h"
#include "tests/progression/experience/ExperienceFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// Adds a currency and a whole experience interface to the base fixture. The parts are built in
// code and wired by hand, and small templates serve as the prefabs for stars, trails, particles
// and cells. Tests then either gain points through the controller or call the interface directly.
class ExperienceUITest : public ExperienceTest {
protected:
    ExperienceUITest() {
        Engine::RegisterEngineComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Engine::RegisterUiComponents(registry);
        RegisterProgressionUiComponents(registry);
        RegisterExperienceComponents(registry);
        // The component types have to be registered and handed to the asset database before a test
        // makes the interface instantiate its templates.
        Engine::AssetDatabase::Of(*world).SetRegistry(&registry);
        // Advertising and currency state is static, so it is cleared here and again in the
        // destructor.
        AdsManager::Reset();
        CurrenciesController::Reset();
        auto currencies = std::make_shared<CurrenciesDatabase>();
        currencies->currencies = {Currency()};
        auto* money = Create("Money")->AddComponent<CurrenciesController>();
        money->currenciesDatabase = currencies;
        money->Initialise(nullptr);
        BuildInterface();
        // The base constructor already ran Init(), but before the interface existed. It runs again
        // now that there is one to connect to.
        controller->Init();
    }
    ~ExperienceUITest() override {
        AdsManager::Reset();
        CurrenciesController::Reset();
    }

    // Creates a child, gives it a rect transform and then adds the component, so T finds the
    // transform already in place.
    template <class T>
    T* Add(const std::string& name, GameObject* parent) {
        GameObject* go = Create(name, &parent->transform());
        RectTransform::Of(*go);
        return go->AddComponent<T>();
    }
    Engine::Button* MakeButton(const std::string& name, GameObject* parent) {
        auto* b = Add<Engine::Button>(name, parent);
        b->gameObject().AddComponent<Engine::Image>();
        return b;
    }

    void BuildInterface() {
        GameObject* templates = Create("Templates");
        // The templates hang under an inactive parent, so they take no part in the scene
        // themselves and are just copied from.
        templates->SetActive(false);
        GameObject* star = Create("Star", &templates->transform());
        RectTransform::Of(*star);
        star->AddComponent<Engine::Image>();
        GameObject* trail = Create("Trail", &templates->transform());
        RectTransform::Of(*trail);
        trail->AddComponent<CustomUiParticleTrail>()->settings = std::make_shared<CustomUIParticleSettings>();
        GameObject* particle = Create("Particle", &templates->transform());
        RectTransform::Of(*particle);
        particle->AddComponent<Engine::Image>();
        particle->AddComponent<CustomUIParticle>();
        GameObject* cell = Create("Cell", &templates->transform());
        RectTransform::Of(*cell);
        auto* cellUI = cell->AddComponent<UnlockedXPItemBehUI>();
        cellUI->panelCanvasGroup = cell->AddComponent<Engine::CanvasGroup>();
        cellUI->iconImage = Add<Engine::Image>("Icon", cell);
        cellUI->shineImage = Add<Engine::Image>("Shine", cell);
        cellUI->descriptionText = Add<Engine::Text>("Description", cell);

        GameObject* root = Create("Interface");
        // Inactive until everything below is wired and switched on at the end, so that no
        // component becomes active with its references still empty.
        root->SetActive(false);
        root->AddComponent<Engine::Canvas>();
        GameObject* bar = Create("Experience", &root->transform());
        RectTransform::Of(*bar);
        ui = bar->AddComponent<ExperienceUIController>();
        ui->expProgressFillImage = Add<Engine::Image>("Fill", bar);
        ui->expProgressBackFillImage = Add<Engine::Image>("White Fill", bar);
        ui->expLevelText = Add<Engine::Text>("Level", bar);
        ui->expProgressText = Add<Engine::Text>("Progress", bar);
        ui->starsHolder = &RectTransform::Of(*Create("Star Icon", &bar->transform()));
        GameObject* particles = Create("Particles", &bar->transform());
        RectTransform::Of(*particles);
        stars = Add<ExperienceStarsManager>("Stars", bar);
        // The manager and the bar share one holder: the star icon is both where the stars fly to
        // and where the last test of their pool looks for them.
        stars->starsHolder = ui->starsHolder;
        stars->starUIPrefab = ObjectTemplate(star);
        stars->trailPrefab = ObjectTemplate(trail);
        stars->particlePrefab = ObjectTemplate(particle);
        stars->particlesParent = &particles->transform();
        auto flight = std::make_shared<ExperienceStarsFlightData>();
        // Single values instead of spans keep the flight predictable: 0.2 s + 0.5 s = 0.7 s. The
        // waits in the star tests are chosen around this.
        flight->firstStageDuration = DuoFloat(0.2f);
        flight->secondStageDuration = DuoFloat(0.5f);
        stars->starsData = flight;
        ui->starsManager = stars;

        GameObject* panel = Create("New Level Panel", &root->transform());
        ui->newLevelPanel = panel;
        ui->newLevelPanelRectTransform = &RectTransform::Of(*panel);
        ui->fadePanelImage = Add<Engine::Image>("Fade", panel);
        ui->newLevelPanelShineImage = Add<Engine::Image>("Shine", panel);
        ui->bigStartRectTransform = &RectTransform::Of(*Create("Big Star", &panel->transform()));
        ui->leftSmallStartRectTransform = &RectTransform::Of(*Create("Left Star", &panel->transform()));
        ui->rightSmallStartRectTransform = &RectTransform::Of(*Create("Right Star", &panel->transform()));
        // A position away from the origin, so a test can tell that the star's animation ends at
        // the place laid out for it.
        ui->leftSmallStartRectTransform->SetAnchoredPosition({-150, 40});
        ui->levelUpTextRectTransform = &RectTransform::Of(*Create("Level Up", &panel->transform()));
        ui->newlyReachedLevelText = Add<Engine::Text>("New Level", panel);
        GameObject* cells = Create("Cells", &panel->transform());
        RectTransform::Of(*cells);
        ui->unlockedItemsHolder = &cells->transform();
        ui->unlockedItemPrefab = ObjectTemplate(cell);
        ui->rewardText = Add<Engine::Text>("Reward", panel);
        ui->claimText = Add<Engine::Text>("Claim", panel);
        ui->rewardPanelCanvasGroup = Add<Engine::CanvasGroup>("Reward Group", panel);
        ui->closeFullscreenButton = MakeButton("Close Fullscreen", panel);
        ui->claimCloseButton = MakeButton("Claim", panel);
        ui->multiplyRewardButton = MakeButton("Double", panel);
        // Hidden from the start; ShowNewLevelPanel() is what turns it on.
        panel->SetActive(false);
        root->SetActive(true);
    }

    // A level-up with a reward and cells; returns how often the panel's closed callback ran.
    void ShowPanel(int reward, std::vector<UnlockedXPItemData> cells = {}) {
        // The data is made up on the spot, so the panel can be tested without gaining a level or
        // changing the table.
        ExperienceLevelData data;
        data.moneyReward = reward;
        data.unlockedBonusItems = std::move(cells);
        // Counting the calls, rather than setting a flag, lets the tests catch a callback that
        // runs twice.
        ui->ShowNewLevelPanel(data, [this] { ++closed; });
    }
    bool ClosesUsable() const { return ui->claimCloseButton->interactable(); }
    std::string Text(const Engine::Handle<Engine::Text>& t) const { return t->text(); }

    Engine::ComponentRegistry registry;
    ExperienceUIController* ui = nullptr;
    ExperienceStarsManager* stars = nullptr;
    int closed = 0;
};

// The bar reads the points gained in the level over the points it needs.
TEST_F(ExperienceUITest, TheBarShowsTheLevelsShareOfPointsAndMaxAtTheTop) {
    // At level 2 the bar covers the points from 10 to 25. With 16 points that is 16 - 10 = 6 of
    // 15, a fill of 0.4. At the last level there is no next threshold, so it is full and reads
    // MAX.
    struct Case {
        const char* name;
        int level, points;
        float fill;
        const char* progress;
    };
    const Case cases[] = {
        {"start", 1, 0, 0.0f, "0/10"},
        {"part way into level 2 (10..25)", 2, 16, 0.4f, "6/15"},
        {"last level", 4, 70, 1.0f, "MAX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExperienceController::SetCurrentLevel(c.level);
        ExperienceController::SetExperiencePoints(c.points);
        int completed = 0;
        // With true the bar is set without an animation, and the callback has run by the time the
        // call returns. No step is needed before the checks.
        ui->UpdateUI(true, [&] { ++completed; });
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(ui->expProgressFillImage->fillAmount(), c.fill, 1e-5f);
        EXPECT_EQ(Text(ui->expProgressText), c.progress);
        EXPECT_EQ(Text(ui->expLevelText), std::to_string(c.level));
    }
    // Two rows at the same threshold: an empty bar rather than a division by zero.
    database->experienceData[2].experienceRequired = 10;
    // Level 2 now runs from 10 to 10. With 12 points the share would be 2 / 0, and the expected
    // fill is 0.
    ExperienceController::SetCurrentLevel(2);
    ExperienceController::SetExperiencePoints(12);
    ui->UpdateUI(true, {});
    EXPECT_EQ(ui->expProgressFillImage->fillAmount(), 0.0f);
}

// Every point is a star; each arrival moves the white preview on by its share, and the bar
// follows half a second after the last.
TEST_F(ExperienceUITest, AGainFliesOneStarAPointAndTheBarCatchesUpAfterTheLast) {
    ExperienceController::GainXPPoints(4);  // 4 of 10
    // The stars are in the air as soon as the gain returns, while the white preview stays hidden
    // until one arrives.
    ASSERT_EQ(stars->StarsInfo().size(), 4u);
    EXPECT_TRUE(ui->expProgressBackFillImage->gameObject().activeSelf() == false);
    StepSeconds(0.4);  // still flying
    EXPECT_EQ(stars->StarsInfo().size(), 4u);
    ASSERT_TRUE(StepUntil([&] { return stars->StarsInfo().empty(); }, 1.0));
    // A short wait after the last arrival for the preview to reach its share of 4 / 10, yet well
    // inside the half second before the front bar moves.
    StepSeconds(0.15);
    EXPECT_TRUE(ui->expProgressBackFillImage->gameObject().activeSelf());
    EXPECT_NEAR(ui->expProgressBackFillImage->fillAmount(), 0.4f, 1e-4f);
    EXPECT_EQ(ui->expProgressFillImage->fillAmount(), 0.0f);  // the front bar waits
    // Covers the rest of that half second and the front bar's own animation, after which the
    // preview is hidden again.
    StepSeconds(0.9);
    EXPECT_NEAR(ui->expProgressFillImage->fillAmount(), 0.4f, 1e-5f);
    EXPECT_EQ(Text(ui->expProgressText), "4/10");
    EXPECT_FALSE(ui->expProgressBackFillImage->gameObject().activeSelf());
    // Stars and their trails are back in their pools once the trails' particles have died.
    StepSeconds(1.0);
    // Returned stars stay under the holder as inactive children, so an active one here would be a
    // star that was not given back.
    for (Engine::Transform* child : ui->starsHolder->transform().children()) EXPECT_FALSE(child->gameObject().activeSelf());
}

TEST_F(ExperienceUITest, AGainDuringAnEarlierGainsFlightCompletesOnceWithEveryStar) {
    int first = 0, second = 0;
    // Calls the animation directly, so no points are added and just the stars and callbacks are
    // tested.
    ui->PlayXpGainedAnimation(3, {0, 0, 0}, [&] { ++first; });
    StepSeconds(0.3);
    ui->PlayXpGainedAnimation(2, {0, 0, 0}, [&] { ++second; });
    // The second gain joins the first: 3 stars still flying and 2 new ones make 5.
    EXPECT_EQ(stars->StarsInfo().size(), 5u);
    StepSeconds(2.0);
    EXPECT_TRUE(stars->StarsInfo().empty());
    // The later callback replaces the earlier one, which is dropped. Code that waits for a gain's
    // completion must expect this when gains overlap.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A gain of nothing flies nothing and completes never.
    int none = 0;
    // Completion comes from the arrival of the last star. With no stars there is no arrival, so
    // the callback does not run.
    ui->PlayXpGainedAnimation(0, {0, 0, 0}, [&] { ++none; });
    StepSeconds(2.0);
    EXPECT_EQ(none, 0);
}

// The bar has nothing left to fill here, but the callback must still come, or whatever waits for
// it would stall.
TEST_F(ExperienceUITest, AtTheLastLevelAGainStillFliesAndCompletes) {
    ExperienceController::SetLevelDev(4);
    int completed = 0;
    ui->PlayXpGainedAnimation(2, {0, 0, 0}, [&] { ++completed; });
    EXPECT_EQ(stars->StarsInfo().size(), 2u);
    StepSeconds(2.0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Text(ui->expProgressText), "MAX");
    EXPECT_EQ(ui->expProgressFillImage->fillAmount(), 1.0f);
}

// The panel slides in, its stars grow, the reward counts up and only then can it be closed;
// closing pays through the money cloud (at once without a counter) and hands control back once.
TEST_F(ExperienceUITest, ThePanelCountsItsRewardThenPaysItOnceOnClose) {
    ShowPanel(150);
    EXPECT_TRUE(ui->newLevelPanel->activeSelf());
    // The panel holds the camera queue while it is open; the pause is lifted again once it has
    // closed.
    EXPECT_TRUE(TutorialCamera::IsPaused());
    EXPECT_EQ(Text(ui->rewardText), "0");
    EXPECT_GT(ui->newLevelPanelRectTransform->anchoredPosition().y, 500.0f);  // sliding in from above
    // Claiming and doubling stay locked until the count has ended, so the reward cannot be taken
    // while it is still counting.
    EXPECT_FALSE(ClosesUsable());
    EXPECT_FALSE(ui->multiplyRewardButton->interactable());
    // Just past the slide of 0.3 s. The next wait of 0.8 s covers the 0.7 s in which the stars
    // grow.
    StepSeconds(0.35);
    EXPECT_EQ(ui->newLevelPanelRectTransform->anchoredPosition(), ExperienceUIController::DEFAULT_POSITION);
    StepSeconds(0.8);
    EXPECT_NEAR(ui->leftSmallStartRectTransform->anchoredPosition().x, -150.0f, 1e-3f);
    // No cells: from the stars to the reward after 0.2 s, then 0.8 s of counting.
    ASSERT_TRUE(StepUntil([&] { return ClosesUsable(); }, 1.5));
    // The plus sign appears with the final amount; while the panel opens the text reads a plain 0.
    EXPECT_EQ(Text(ui->rewardText), "+150");
    EXPECT_TRUE(ui->claimText->gameObject().activeSelf());

    // Closes twice in a row and a third time 0.3 s into the slide-out. The payment and the
    // callback must still happen once.
    ui->ClosePanelButton();
    ui->ClosePanelButton();  // during the slide-out: nothing more
    StepSeconds(0.3);
    ui->ClosePanelButton();
    StepSeconds(0.4);
    EXPECT_FALSE(ui->newLevelPanel->activeSelf());
    EXPECT_FALSE(TutorialCamera::IsPaused());
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 150);
    EXPECT_EQ(closed, 1);
    // A call on the closed panel must not pay the reward again or hand back control a second time.
    ui->ClosePanelButton();  // closed already
    StepSeconds(1.0);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 150);
    EXPECT_EQ(closed, 1);
}

TEST_F(ExperienceUITest, AVideoDoublesTheRewardOnceAndAFailedOneLeavesTheButtonUsable) {
    ShowPanel(150);
    ASSERT_TRUE(StepUntil([&] { return ClosesUsable(); }, 3.0));
    // The result of a video is delivered by AdsManager::Update(), so it is called before looking
    // at the outcome. A failure leaves the reward at 150 and the button open for another try.
    ui->MultiplyRewardButton();  // no video to show
    AdsManager::Update();
    Step();
    EXPECT_TRUE(ui->multiplyRewardButton->interactable());
    EXPECT_EQ(ui->CurrentMoneyReward(), 150);

    // The forced reward is on just for the request and switched off straight after, so it cannot
    // affect a later one.
    AdsManager::ForceReward = true;
    ui->MultiplyRewardButton();
    AdsManager::ForceReward = false;
    AdsManager::Update();
    EXPECT_FALSE(ui->multiplyRewardButton->interactable());
    // The amount to be paid doubles at once, while the text takes time to count from 150 to 300.
    // Closing in between would therefore not depend on the number shown.
    EXPECT_EQ(ui->CurrentMoneyReward(), 300);
    StepSeconds(0.3);
    // Partway through the count, so any number strictly between the two amounts is accepted; the
    // exact one depends on the animation.
    const int shown = std::stoi(Text(ui->rewardText));
    EXPECT_GT(shown, 150);
    EXPECT_LT(shown, 300);
    StepSeconds(0.4);
    EXPECT_EQ(Text(ui->rewardText), "300");
    ui->ClosePanelButton();
    StepSeconds(1.0);
    // 300 in total: the doubled amount replaces the first 150 and is not added to it.
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 300);
    EXPECT_EQ(closed, 1);
}

// A skin cell with no skin left to give leaves the panel; the others keep their order and the
// hidden one keeps its half-second slot.
TEST_F(ExperienceUITest, CellsFadeInInOrderAndASkinCellWithoutSkinsDisappears) {
    // The skin cell is put between two plain ones so that its empty slot shows up as a delay of
    // the last cell. Only the first cell asks for the highlight, which its shine image reflects.
    UnlockedXPItemData plain;
    plain.description = "Second dock";
    plain.highlight = true;
    UnlockedXPItemData skin;
    skin.type = XPBonusItemType::Skin;
    UnlockedXPItemData last;
    last.description = "Fish cans";
    ShowPanel(10, {plain, skin, last});
    const auto cells = ui->RewardPanels();
    // The hidden cell stays in the list, so indexes still match the order of the data.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[0]->gameObject().activeSelf());
    EXPECT_FALSE(cells[1]->gameObject().activeSelf());  // no store: no locked skin
    EXPECT_EQ(cells[2]->descriptionText->text(), "Fish cans");
    EXPECT_EQ(cells[0]->panelCanvasGroup->alpha(), 0.0f);
    EXPECT_EQ(cells[2]->panelCanvasGroup->alpha(), 0.0f);
    // Slide 0.3 s, stars 0.7 s, a wait of 0.2 s: the first cell fades in from about 1.2 s.
    StepSeconds(1.8);
    EXPECT_EQ(cells[0]->panelCanvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(cells[0]->shineImage->gameObject().activeSelf());
    EXPECT_EQ(cells[2]->panelCanvasGroup->alpha(), 0.0f);  // after the hidden cell's slot
    EXPECT_FALSE(ClosesUsable());
    // Now at 2.7 s, past the start of the last cell at about 2.2 s.
    StepSeconds(0.9);
    EXPECT_GT(cells[2]->panelCanvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(cells[2]->shineImage->gameObject().activeSelf());
    // The reward is counted after the cells, so the panel becomes closable later than it does
    // without them.
    ASSERT_TRUE(StepUntil([&] { return ClosesUsable(); }, 2.0));
    EXPECT_EQ(Text(ui->rewardText), "+10");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
