/*
 * Drives the market place of dock 2 through opening, stall choice, upgrade prices, the converter
 * part and the arrival of customers. Each test builds its market with MakeMarket, changes one
 * condition at a time, and reads the outcome from the market, its counter or its spawner. The
 * level, the dock state and the customer cap have to be settled before MakeMarket when a test
 * wants them in force from the start. Customers further need BuildNavMesh and then
 * EnableNavMeshComponents, in that order, before the clock is stepped.
 */
#include <set>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/VirtualCamera.h"
#include "progression/camera/CameraController.h"

#include "progression/experience/LockedByXPIndicator.h"
#include "progression/tutorials/ITutorial.h"
#include "progression/tutorials/TutorialController.h"
#include "resources/converters/ConverterBehavior.h"
#include "tests/characters/market/MarketFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

// Adds two helpers to the shared market fixture: a sampler for the random stall choice and a
// camera rig for the converter upgrade.
class MarketPlace : public MarketTest {
protected:
    // The choice is partly random, so one call proves little. Repeated draws gather every index
    // that turns up: between two equally likely stalls, 60 draws would miss one with a chance of
    // about 2 in 2^60. An expected set of one index means that no draw strayed.
    std::set<int> Choices(int draws = 60) {
        std::set<int> out;
        for (int i = 0; i < draws; ++i) out.insert(market->GetIndexOfAwailableStall());
        return out;
    }

    // The camera rig the focus on a new machine flies.
    void MakeCameraRig() {
        Engine::GameObject* rigObject = Create("Camera Rig");
        // The rig stays inactive while it is wired, so that its components first wake with the
        // brain, the blends and both virtual cameras in place.
        rigObject->SetActive(false);
        rigObject->AddComponent<Engine::Camera>();
        auto* brain = rigObject->AddComponent<Engine::CameraBrain>();
        brain->customBlends = std::make_shared<Engine::CameraBlendSettings>();
        auto* rig = rigObject->AddComponent<CameraController>();
        rig->cameraBrain = brain;
        for (CameraType type : {CameraType::Main, CameraType::Tutorial}) {
            Engine::GameObject* go = Create("Virtual Camera", &rigObject->transform());
            VirtualCameraCase c;
            c.cameraType = type;
            c.virtualCamera = go->AddComponent<Engine::VirtualCamera>();
            go->AddComponent<Engine::CameraOffset>();
            rig->virtualCameras.push_back(c);
        }
        rigObject->SetActive(true);
        Step(0.05);
    }
};

TEST_F(MarketPlace, AClosedDockHasNoStallsAndOpensWithTheRawFishStallAndTheCounter) {
    MakeMarket(false);
    EXPECT_FALSE(market->IsDockOpened);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(StallOf(i), nullptr);
        // The drop zone objects exist even without a stall; a closed dock only switches them off.
        EXPECT_FALSE(DropZone(i)->gameObject().activeSelf());
    }
    EXPECT_FALSE(counter->gameObject().activeInHierarchy());
    EXPECT_FALSE(market->converterLockedByXpIndicator->gameObject().activeSelf());
    // A closed dock answers 0, not the MIN_UPGRADE_PRICE floor that an open one falls back to.
    EXPECT_EQ(market->GetTheMostExpenciveUpgradePrice(), 0);

    market->OnDockOpened();
    EXPECT_TRUE(market->IsDockOpened);
    EXPECT_FALSE(market->IsConverterUnlocked);
    ASSERT_NE(StallOf(0), nullptr);
    EXPECT_EQ(StallOf(1), nullptr);
    EXPECT_TRUE(DropZone(0)->gameObject().activeSelf());
    EXPECT_FALSE(DropZone(1)->gameObject().activeSelf());
    EXPECT_TRUE(counter->gameObject().activeInHierarchy());
    EXPECT_TRUE(market->converterLockedByXpIndicator->gameObject().activeSelf());
    EXPECT_FALSE(market->fishIntoConverterExtractor->gameObject().activeSelf());
    EXPECT_EQ(StallOf(0)->RequiredResource(), ResourceType::Fish_1);
}

TEST_F(MarketPlace, WithTheConverterPartLockedEveryCustomerGoesToTheRawFishStall) {
    MakeMarket();
    EXPECT_EQ(Choices(), std::set<int>{0});
}

TEST_F(MarketPlace, TheStallChoiceFollowsTheGoodsOnSale) {
    // The level comes before MakeMarket, so the converter part is already open when the market
    // initialises and no unlock call is needed.
    SetLevel(3);
    MakeMarket();
    ASSERT_TRUE(market->IsConverterUnlocked);
    ASSERT_NE(StallOf(1), nullptr);
    EXPECT_EQ(StallOf(1)->RequiredResource(), ResourceType::Fish_1_Dead);

    // Both stalls empty and nobody at the fish-can stall: either.
    EXPECT_EQ(Choices(), (std::set<int>{0, 1}));
    // Someone already waits at the empty fish-can stall: the raw-fish stall.
    StallOf(1)->GetCustomerPosition();
    // The place handed out just above stays occupied, because nothing releases it; that alone
    // rules out stall 1.
    EXPECT_EQ(Choices(), std::set<int>{0});
    // The raw-fish stall more than half full: there, whatever the coin.
    FillStall(0, 6);
    // Freeing the places removes the waiting customer as a reason, so the answer {0} now rests on
    // the fill of stall 0: 6 of 10 is over half.
    for (auto& p : StallOf(1)->customerPositions) p.isOcupied = false;
    EXPECT_EQ(Choices(), std::set<int>{0});
    // The fish-can stall more than a fifth full: either again.
    FillStall(1, 3);
    // Three goods are over a fifth whether the stall holds ten (0.3) or five (0.6).
    EXPECT_EQ(Choices(), (std::set<int>{0, 1}));
    // With the second fish-can stall open, any of the three.
    StallOf(2)->OnObjectUnlocked(LockedByXPItem::MarketTable_L1_D2_N2);
    // Stall 2 has received no goods here and is still among the choices.
    EXPECT_EQ(Choices(), (std::set<int>{0, 1, 2}));
}

TEST_F(MarketPlace, TheMostExpensiveUpgradeOnOfferAndFiftyWhenNothingCosts) {
    MakeMarket();
    // Each step below takes the current highest price off the offer, so the next one down shows:
    // 500, 300, 100, then the floor.
    EXPECT_EQ(market->GetTheMostExpenciveUpgradePrice(), 500);  // the converter's next stage
    converterUpgrade->SetUpgradeLevel(1);
    EXPECT_EQ(market->GetTheMostExpenciveUpgradePrice(), 300);  // the traders'
    // A premium stage does not count towards the price, so the 300 drops out although the workers'
    // level has not changed.
    workersUpgrade->upgrades[1].isPremium = true;
    EXPECT_EQ(market->GetTheMostExpenciveUpgradePrice(), 100);  // a stall's
    // The last level is UpgradesCount() - 1, since the stages are counted from 0; a stall at that
    // level has no next stage to price.
    for (auto* u : {rawStall.get(), canStall1.get()}) u->SetUpgradeLevel(u->UpgradesCount() - 1);
    EXPECT_EQ(market->GetTheMostExpenciveUpgradePrice(), MarketPlaceBehavior::MIN_UPGRADE_PRICE);
}

TEST_F(MarketPlace, TheConverterPartOpensWithItsLevel) {
    MakeMarket();
    EXPECT_EQ(market->Converter.get(), nullptr);
    SetLevel(3);
    // SetLevel skips the level-up sequence, so the unlock is delivered by hand.
    market->OnObjectUnlocked(LockedByXPItem::FishCanMarket_L1_D2_N1);
    EXPECT_TRUE(market->IsConverterUnlocked);
    ConverterBehavior* machine = market->Converter.get();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->transform().position(), market->ConverterPosition());
    EXPECT_EQ(market->PileExtractor(), machine->OutExtractor());
    EXPECT_EQ(market->GetSourcePileExtractor(nullptr), machine->OutExtractor());
    EXPECT_NE(StallOf(1), nullptr);
    EXPECT_NE(StallOf(2), nullptr);
    EXPECT_TRUE(market->fishIntoConverterExtractor->gameObject().activeSelf());
    EXPECT_FALSE(market->converterLockedByXpIndicator->gameObject().activeSelf());
    EXPECT_EQ(market->GetBestTargetExtractor(nullptr), DropZone(1));  // the second fish-can stall is locked
    EXPECT_TRUE(market->HasAvailableExtractor(nullptr));
}

TEST_F(MarketPlace, AConverterUpgradeKeepsTheFinishedGoodsAndHandsCrewsTheNewZone) {
    SetLevel(3);
    MakeCameraRig();
    MakeMarket();
    // A handle instead of a raw pointer, because it is read again after the machine is destroyed
    // and must then give null.
    Engine::Handle<ConverterBehavior> old(market->Converter.get());
    old->FillOutStorage(4);
    ASSERT_EQ(old->OutStorageCount(), 4);
    std::vector<ResourcePileExtractorBehavior*> announced;
    // Subscribed after the first machine is in place, so the list holds the announcements of the
    // replacement alone.
    market->OnPileExtractorChanged.Add([&](ResourcePileExtractorBehavior* z) { announced.push_back(z); });

    converterUpgrade->UpgradeStage();
    ASSERT_TRUE(StepUntil([&] { return !old.get(); }, 10)) << LogText();
    ConverterBehavior* machine = market->Converter.get();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->OutStorageCount(), 4);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], machine->OutExtractor());
    EXPECT_EQ(market->PileExtractor(), machine->OutExtractor());
    StepFrames(2);
    // Exactly four active items means that the goods were neither doubled in the new machine nor
    // left behind by the old one.
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1_Dead), 4);
}

// A tutorial standing at a given stage.
struct FakeTutorial : ITutorial {
    // Tests write this directly to move the tutorial on; at 0 the customers are held back.
    int progress = 0;
    bool finished = false;
    TutorialID GetTutorialID() const override { return TutorialID::SecondDock; }
    bool IsActive() const override { return !finished; }
    bool IsFinished() const override { return finished; }
    bool IsInitialised() const override { return true; }
    int Progress() const override { return progress; }
    void Initialise() override {}
    void StartTutorial() override {}
    void FinishTutorial() override { finished = true; }
};

TEST_F(MarketPlace, CustomersComeOneFrameAfterSpawningStartsWhenTheTutorialIsDone) {
    MakeMarket(true, 3);
    BuildNavMesh();
    market->EnableNavMeshComponents();
    EXPECT_EQ(ActiveCustomers(), 0);
    Step();
    EXPECT_EQ(ActiveCustomers(), 1);
    EXPECT_EQ(spawner->activeMarketCustomers, 1);
    // The next only 3 to 5 seconds later, and never more than the cap before they leave their stall.
    StepSeconds(2.9);
    EXPECT_EQ(ActiveCustomers(), 1);
    StepSeconds(20);
    // Two more customers need two gaps, at most 10 seconds. The time stepped here would allow a
    // fourth and more, so a count of 3 shows the cap at work.
    EXPECT_EQ(spawner->activeMarketCustomers, 3);
    EXPECT_EQ(static_cast<int>(spawner->customersList.size()), 3);
    market->EnableNavMeshComponents();  // once only
    StepSeconds(1);
    EXPECT_EQ(ActiveCustomers(), 3);
}

TEST_F(MarketPlace, TheSecondDockTutorialHoldsCustomersUntilItMovesOn) {
    FakeTutorial tutorial;
    // The controller is given a pointer to a local object, so it must be removed before the test
    // returns. The checks in between are EXPECTs, which do not leave the function when they fail.
    TutorialController::RegisterTutorial(&tutorial);
    MakeMarket(true, 3);
    BuildNavMesh();
    market->EnableNavMeshComponents();
    StepSeconds(10);
    EXPECT_EQ(ActiveCustomers(), 0);
    tutorial.progress = 1;
    // The hold is lifted within 0.55 seconds of the progress leaving 0, and one customer comes,
    // not a batch to make up for the wait.
    StepSeconds(0.55);
    EXPECT_EQ(ActiveCustomers(), 1);
    TutorialController::RemoveTutorial(&tutorial);
}

TEST_F(MarketPlace, NoCapNoCustomers) {
    MakeMarket(true, 0);
    BuildNavMesh();
    market->EnableNavMeshComponents();
    // Six times the longest gap between customers, so a cap of 0 is not mistaken for a slow start.
    StepSeconds(30);
    EXPECT_EQ(ActiveCustomers(), 0);
}

TEST_F(MarketPlace, AClosedDockBringsNoCustomers) {
    MakeMarket(false, 3);
    BuildNavMesh();
    market->EnableNavMeshComponents();
    StepSeconds(10);
    EXPECT_EQ(ActiveCustomers(), 0);
    // On a closed dock the spawning does not even count as started.
    EXPECT_FALSE(spawner->spawnStarted);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
