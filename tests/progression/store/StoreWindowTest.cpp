/*
 * Checks the store window from the outside: which page opens, how swipes turn pages, what a click
 * selects, how a random unlock is paid and rolled, how a video pays and how the window closes.
 * Each test sets the catalogue and unlocks first, because the window takes its first page from the
 * selected skin, and then steps frames and reads the result from the widgets, UIStore and
 * StoreController. Cell indexes are zero-based positions on a page, while skin ids start at 1 and
 * run on across pages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "progression/store/CommingSoonProduct.h"
#include "tests/progression/store/StoreWindowFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

// Looks for the text anywhere within a message, so a prefix or suffix added by the logger does not
// matter.
bool Logged(const Engine::LogCapture& log, const std::string& text) {
    for (const auto& e : log.entries())
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(StoreWindowTest, OpeningShowsThePageOfTheSelectedSkinWithItsDotsAndTheCounter) {
    MakeStore({4, 3, 3});
    // Unlocking also selects. Page 0 holds ids 1 to 4 and page 1 holds 5 to 7, so skin 6 makes the
    // window open at page index 1, with the holder one page width to the left.
    StoreController::UnlockProduct(6);  // second page, selected
    MakeWindow();
    Open();
    ASSERT_TRUE(store->IsPageDisplayed());
    EXPECT_EQ(UIStore::PagesAmount(), 3);
    EXPECT_EQ(UIStore::CurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(HolderX(), -UIStore::PageWidth());
    ASSERT_EQ(UIStore::PageDotsImagesList().size(), 3u);
    // The dots are read in page order: the shown page's dot is opaque and the others are faded to
    // 0.4.
    std::vector<float> alphas;
    for (const auto& dot : UIStore::PageDotsImagesList()) alphas.push_back(dot->color().a);
    EXPECT_EQ(alphas, (std::vector<float>{0.4f, 1.0f, 0.4f}));
    EXPECT_EQ(Cells(0).size(), 4u);
    EXPECT_EQ(Cells(1).size(), 3u);
    EXPECT_EQ(Highlighted(1), std::vector<int>{1}) << "skin 6 is the second of page 2";
    EXPECT_TRUE(Highlighted(0).empty());
    // Two of ten unlocked: the starting skin is not counted.
    EXPECT_EQ(store->unlockedAmountText->text(), "1 / 9");
    // Skin 6 is unlocked and its neighbour 5 is not, so the two cells between them cover both
    // choices of icon.
    const auto cells = Cells(1);
    auto* six = dynamic_cast<PlayerSkinProduct*>(cells[1]->ProductRef());
    EXPECT_EQ(cells[1]->productImage->sprite(), six->UnlockedIcon());
    auto* five = dynamic_cast<PlayerSkinProduct*>(cells[0]->ProductRef());
    EXPECT_EQ(cells[0]->productImage->sprite(), five->LockedIcon());
    EXPECT_EQ(visualizer->productDescription->text(), "Skin 6");
    EXPECT_TRUE(preview->previewHolderTransform->activeSelf());
}

TEST_F(StoreWindowTest, WithOneOfTenSkinsTheCounterReadsNoneOfNine) {
    MakeStore({4, 4, 2});
    MakeWindow();
    Open();
    EXPECT_EQ(store->unlockedAmountText->text(), "0 / 9");
}

struct SwipeCase {
    // Becomes the end of the test's name, so it must be unique within the list and made of letters
    // and digits.
    const char* name;
    std::vector<int> pages;
    float fraction;  // of the canvas width, to the left
    int page;        // the page shown after the swipe
};

class StoreSwipeTest : public StoreWindowTest, public testing::WithParamInterface<SwipeCase> {};

// The page index and the holder's position are checked separately: a refused swipe must also bring
// the holder back, not just leave the index alone.
TEST_P(StoreSwipeTest, ASwipeTurnsThePageOnlyWhenLongEnoughAndAPageIsThere) {
    const SwipeCase c = GetParam();
    MakeStore(c.pages);
    MakeWindow();
    Open();
    Swipe(c.fraction);
    EXPECT_EQ(UIStore::CurrentPageIndex(), c.page);
    EXPECT_FLOAT_EQ(HolderX(), -UIStore::PageWidth() * static_cast<float>(c.page)) << "the holder rests at its page";
    if (c.pages.size() == 1) EXPECT_TRUE(UIStore::PageDotsImagesList().empty()) << "one page has no dots";
}

// On the 1080 wide canvas 0.15 is a drag of 162, which springs back, and 0.3 is one of 324, which
// turns the page. The first and last cases drag far enough but have no page on that side, so
// length alone does not decide.
INSTANTIATE_TEST_SUITE_P(Pages, StoreSwipeTest,
                         testing::Values(SwipeCase{"OnePageCannotBeSwiped", {4}, 0.6f, 0},
                                         SwipeCase{"AShortSwipeSpringsBack", {4, 4}, 0.15f, 0},
                                         SwipeCase{"ALongSwipeTurns", {4, 4}, 0.3f, 1},
                                         SwipeCase{"NoPageBeforeTheFirst", {4, 4}, -0.5f, 0}),
                         [](const testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

TEST_F(StoreWindowTest, APageTurnedBackAndForthFollowsTheFingerAndRestsAtEachPage) {
    MakeStore({4, 4, 4});
    MakeWindow();
    Open();
    Engine::PointerEventData data;
    data.pressPosition = {600, 900};
    // The finger goes 100 to the left and the pages follow by 80. That is about 0.09 of the canvas
    // width, too short to turn the page, so releasing returns to page 0.
    data.position = {500, 900};
    store->OnDrag(data);
    EXPECT_FLOAT_EQ(HolderX(), -80.0f) << "80 % of the finger's way";
    store->OnEndDrag(data);
    StepSeconds(0.5);
    EXPECT_EQ(UIStore::CurrentPageIndex(), 0);
    // From page 0 the swipes lead to 1, then 2, then stay at 2 because it is the last, and the one
    // to the right leads back to 1.
    Swipe(0.5f);
    Swipe(0.5f);
    EXPECT_EQ(UIStore::CurrentPageIndex(), 2);
    Swipe(0.5f);
    EXPECT_EQ(UIStore::CurrentPageIndex(), 2) << "no page after the last";
    Swipe(-0.5f);
    EXPECT_EQ(UIStore::CurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(HolderX(), -UIStore::PageWidth());
    EXPECT_FLOAT_EQ(UIStore::PageDotsImagesList()[1]->color().a, 1.0f);
}

TEST_F(StoreWindowTest, ClickingAnUnlockedCellSelectsItAndEveryPageFollows) {
    MakeStore({4, 4});
    StoreController::UnlockProduct(6);
    // The last unlock wins the selection, so the window opens on page 0 with skin 2 at position 1,
    // and skin 6 is left unlocked but not selected.
    StoreController::UnlockProduct(2);  // selected now
    MakeWindow();
    Open();
    ASSERT_EQ(Highlighted(0), std::vector<int>{1});
    std::vector<int> selections;
    // Added after the unlocks above, so the list records just the selections made by the clicks
    // that follow.
    StoreController::OnProductSelected().Add(store, [&](StoreProduct& p) { selections.push_back(p.id); });

    Cells(1)[1]->OnClick();  // skin 6
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 6);
    EXPECT_TRUE(Highlighted(0).empty());
    EXPECT_EQ(Highlighted(1), std::vector<int>{1});
    EXPECT_EQ(visualizer->productDescription->text(), "Skin 6") << "the preview follows";

    // Neither click may raise the event: the first cell is already selected and the second is
    // locked. That is why the list still holds a single 6.
    Cells(1)[1]->OnClick();  // the selected one
    Cells(1)[2]->OnClick();  // locked skin 7
    EXPECT_EQ(selections, std::vector<int>{6});
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 6);
    EXPECT_EQ(Highlighted(1), std::vector<int>{1});
}

TEST_F(StoreWindowTest, WithOneLockedSkinTheUnlockTakesItAtOnceAndWithNoneTheButtonIsHidden) {
    MakeStore({2, 2}, 50);
    StoreController::UnlockProduct(2);
    StoreController::UnlockProduct(3);
    // Skin 1 is the default and already unlocked; this call makes it the selection again, so the
    // window opens on page 0, where nothing is locked.
    StoreController::UnlockProduct(1);
    MakeWindow();
    Open();
    ASSERT_EQ(UIStore::CurrentPageIndex(), 0);
    EXPECT_FALSE(store->unlockRandomButton->gameObject().activeSelf()) << "nothing is locked on the first page";
    Swipe(0.5f);
    // Page 1 holds skins 3 and 4. Skin 3 is unlocked, which leaves position 1, skin 4, as the one
    // closed cell.
    ASSERT_EQ(UIStore::ClosedSkinsOnCurrentPageIndexes(), std::vector<int>{1});
    EXPECT_TRUE(store->unlockRandomButton->gameObject().activeSelf());
    EXPECT_FALSE(store->unlockRandomButton->interactable()) << "no coins yet";
    // The handler is called directly, past the disabled button, so the check for coins has to hold
    // inside the handler as well.
    store->UnlockRandomButton();
    EXPECT_FALSE(StoreController::IsProductUnlocked(4)) << "an unlock is paid with the store's coins";

    // 70 coins less the price of 50 leave 20. With a single candidate there is nothing to roll
    // between, so the unlock is complete when the call returns and no frame is stepped.
    UIStore::SetCoins(70);
    store->UnlockRandomButton();
    EXPECT_TRUE(StoreController::IsProductUnlocked(4)) << "the only locked skin is taken at once";
    EXPECT_EQ(StoreController::SelectedCharacterSkinId(), 4);
    EXPECT_FALSE(UIStore::IsAnimationRunning());
    EXPECT_EQ(UIStore::Coins(), 20);
    EXPECT_EQ(store->coinsText->text(), "20");
    EXPECT_EQ(Highlighted(1), std::vector<int>{1});
    EXPECT_FALSE(store->unlockRandomButton->gameObject().activeSelf());
}

TEST_F(StoreWindowTest, TheRollHopsOverTheLockedCellsNeverTwiceOnOneAndUnlocksWhereItStops) {
    // The price is 0, so the roll can start without coins. Skins 1 and 3 are unlocked, which
    // leaves skins 2, 4 and 5 at positions 1, 3 and 4.
    auto placeholder = std::make_shared<CommingSoonProduct>();
    placeholder->id = 99;
    MakeStore({5}, 0, 0, {placeholder});
    StoreController::UnlockProduct(3);
    MakeWindow();
    Open();
    ASSERT_EQ(UIStore::ClosedSkinsOnCurrentPageIndexes(), (std::vector<int>{1, 3, 4})) << "the placeholder is no closed skin";

    store->UnlockRandomButton();
    ASSERT_TRUE(UIStore::IsAnimationRunning());
    EXPECT_FALSE(store->getCoinsButton->interactable());
    // Tab and close are pressed while the roll runs. The window has to ignore them, since the
    // cells being lit belong to the page on show.
    store->OnTabPressed(StoreProductType::PlayerSkin);
    closeButton->onClick.Invoke();
    EXPECT_TRUE(store->IsPageDisplayed()) << "the window stays while the roll runs";

    // Each hop waits its delay, which grows from 0.05 to 0.5 s over 3 s: a highlight that
    // stays longer than the delay means a hop landed on the cell it left.
    const double dt = 0.01;
    double t = 0, runStart = 0;
    int current = -1;
    int hops = 0;
    std::set<int> visited;
    // The ten second limit ends the loop if the roll never stops, and the check after the loop
    // then reports it.
    while (UIStore::IsAnimationRunning() && t < 10) {
        Step(dt);
        t += dt;
        const std::vector<int> lit = Highlighted(0);
        // The step that ends the roll also selects the winning skin, so its highlight is no longer
        // part of the roll and is left out of the checks on hops.
        if (!UIStore::IsAnimationRunning()) break;
        ASSERT_EQ(lit.size(), 1u) << "one cell at a time";
        ASSERT_NE(std::find(UIStore::ClosedSkinsOnCurrentPageIndexes().begin(),
                            UIStore::ClosedSkinsOnCurrentPageIndexes().end(), lit[0]),
                  UIStore::ClosedSkinsOnCurrentPageIndexes().end())
            << "only locked cells are lit";
        if (lit[0] != current) {
            if (current >= 0) {
                // At t = 1.5 the delay is 0.05 + 0.45 * 0.5 = 0.275 s, so a cell may stay lit for
                // up to 0.305 s. The three extra steps allow for hops that fall between frames.
                // Taking t at the end of the stay gives the longest delay that can apply, because
                // the delay grows.
                const double delay = 0.05 + 0.45 * std::min(1.0, t / 3.0);
                EXPECT_LE(t - runStart, delay + 3 * dt) << "cell " << current << " was lit twice in a row";
            }
            current = lit[0];
            runStart = t;
            visited.insert(current);
            ++hops;
        }
    }
    EXPECT_FALSE(UIStore::IsAnimationRunning());
    EXPECT_GT(hops, 10);
    EXPECT_EQ(visited.size(), 3u);
    EXPECT_GT(t, 3.0) << "the roll slows down over three seconds";
    // The default skin, skin 3 and the one just won make three.
    EXPECT_EQ(StoreController::GetAmountOfUnlockedProductsByType(StoreProductType::PlayerSkin), 3);
    // Winning also selects the skin, so the selected id can be compared with the product in the
    // cell that was lit last.
    const int won = StoreController::SelectedCharacterSkinId();
    EXPECT_EQ(Cells(0)[static_cast<std::size_t>(current)]->ProductRef()->id, won) << "the skin it stopped on";
    EXPECT_EQ(Highlighted(0), std::vector<int>{current});
    EXPECT_TRUE(store->getCoinsButton->interactable());
}

TEST_F(StoreWindowTest, AVideoPaysTheStoresCoinsAndAFailedOnePaysNothing) {
    MakeStore({4}, 100, 60);
    MakeWindow();
    Open();
    EXPECT_EQ(store->coinsForAdsText->text(), "GET\n60");
    EXPECT_EQ(store->unlockRandomPriceText->text(), "100");
    store->GetCoinsForAdsButton();  // no provider: no video
    // The outcome of a video is looked at after an Update of the ads manager, so each request here
    // is followed by one before the coins are read.
    AdsManager::Update();
    EXPECT_EQ(UIStore::Coins(), 0);
    AdsManager::ForceReward = true;
    store->GetCoinsForAdsButton();
    AdsManager::Update();
    EXPECT_EQ(UIStore::Coins(), 60);
    // 60 coins do not reach the price of 100; the second video brings 120, which does, and the
    // button becomes usable.
    EXPECT_FALSE(store->unlockRandomButton->interactable());
    store->GetCoinsForAdsButton();
    AdsManager::Update();
    AdsManager::ForceReward = false;
    EXPECT_EQ(UIStore::Coins(), 120);
    EXPECT_EQ(store->coinsText->text(), "120");
    EXPECT_TRUE(store->unlockRandomButton->interactable());
}

TEST_F(StoreWindowTest, ClosingSlidesThePanelDownBeforeTheWindowCountsAsShut) {
    MakeStore({4});
    MakeWindow();
    Open();
    const float rest = 50;
    EXPECT_FLOAT_EQ(store->storeAnimatedPanelRect->anchoredPosition().y, rest);
    closeButton->onClick.Invoke();
    StepSeconds(0.3);
    EXPECT_TRUE(store->IsPageDisplayed()) << "the panel is still on its way down";
    // Asking for the window while it is still sliding down must not reopen it: 0.6 s later it is
    // shut and inactive.
    UIController::ShowPage<UIStore>();  // the store button
    StepSeconds(0.6);
    EXPECT_FALSE(store->IsPageDisplayed());
    EXPECT_FALSE(store->gameObject().activeSelf());
    EXPECT_FALSE(preview->previewHolderTransform->activeSelf()) << "the preview shrinks away";

    Open();
    EXPECT_TRUE(store->IsPageDisplayed());
    EXPECT_FLOAT_EQ(store->storeAnimatedPanelRect->anchoredPosition().y, rest);
    EXPECT_EQ(Cells(0).size(), 4u) << "cells are recycled, not added again";
    // The pool counts its objects whether in use or not, ten here for a page of four. The number
    // has to hold after the second opening too, since the cells of the first go back to the pool.
    EXPECT_EQ(PoolManager::GetPoolByName(UIStore::STORE_ITEM_POOL_NAME)->PooledObjects().size(), 10u);
}

TEST_F(StoreWindowTest, ACellWithoutAProductSaysSoAndKeepsItsLook) {
    MakeStore({1});
    auto* cell = Create("Cell")->AddComponent<StoreItemUI>();
    // The cell was never given a product. Both flags are true, so the highlight staying off shows
    // that the call stopped at the missing product before changing the cell.
    cell->UpdateItem(true, true);
    EXPECT_TRUE(Logged(log, "Store Items is not initialized."));
    EXPECT_FALSE(cell->IsHighlighted());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
