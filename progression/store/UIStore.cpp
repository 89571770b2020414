/*
 * Runs the store window: it slides the panel in and out, fills it with pooled pages, cells and
 * dots, follows swipes and spends coins on a random skin. Init has to run before Show, since it
 * fetches the pools, the page counts and the panel's resting height. Show calls InitStoreUI, which
 * builds the pages of one product type. UpdateCurrentPage then lists the skins still closed on the
 * page, and both the unlock button and the draw work from that list. While a draw runs,
 * isAnimationRunning blocks closing, tabs and drags.
 */
#include "progression/store/UIStore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"
#include "framework/input/FloatingJoystick.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsManager.h"
#include "progression/store/StoreController.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kFadeInTime = 0.25f;  // seconds
// Slightly shorter than the 0.2 s + 0.4 s the panel takes to leave, so the background has faded
// before the canvas is disabled.
constexpr float kFadeOutTime = 0.55f;
constexpr float kPanelOvershoot = 100.0f;  // interface units above the resting height
constexpr float kPanelLongMove = 0.4f;
constexpr float kPanelShortMove = 0.2f;
constexpr float kDotsLayoutDelay = 0.1f;
constexpr float kDragFollow = 0.8f;  // the pages follow the finger at 80 %
constexpr float kPageMoveTime = 0.1f;
constexpr float kDotAlphaCurrent = 1.0f;
constexpr float kDotAlphaOther = 0.4f;
constexpr float kFirstHopDelay = 0.05f;  // seconds between highlight hops, growing to the last
constexpr float kLastHopDelay = 0.5f;
constexpr float kHopSlowDownTime = 3.0f;

// A pool already registered under the name is returned as it is; template, size and container
// matter only when the pool is first created.
std::shared_ptr<Pool> TakePool(const char* name, const ObjectTemplate& templ, int size, Engine::Transform* container) {
    if (auto pool = PoolManager::GetPoolByName(name)) return pool;
    return PoolManager::AddPool(PoolSettings(name, templ, size, true, container));
}

void SetInteractable(const Engine::Handle<Engine::Button>& button, bool value) {
    if (Engine::Button* b = button.get()) b->SetInteractable(value);
}

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->SetText(value);
}
}  // namespace

void UIStore::Awake() {
    if (Engine::Button* b = unlockRandomButton.get()) b->onClick.Add(this, &UIStore::UnlockRandomButton);
    if (Engine::Button* b = getCoinsButton.get()) b->onClick.Add(this, &UIStore::GetCoinsForAdsButton);
    // closeButton is a wrapper with its own show and hide animation, so the Button is looked up on
    // the object behind it.
    if (Engine::RectTransform* r = closeButton.RectTransform())
        if (auto* b = r->gameObject().GetComponent<Engine::Button>()) b->onClick.Add(this, &UIStore::CloseStoreButton);
}

void UIStore::OnEnable() {
    // The connection check keeps a repeated enable from subscribing twice, which would refresh the
    // pages twice per selection.
    if (!selectionConnection) selectionConnection = StoreController::OnProductSelected().Add(this, &UIStore::OnNewSkinSelected);
    if (!adLoadedConnection) adLoadedConnection = AdsManager::OnRewardedAdLoadedEvent.Add(this, &UIStore::UpdateGetCoinsButton);
}

void UIStore::OnDisable() {
    StoreController::OnProductSelected().Remove(selectionConnection);
    AdsManager::OnRewardedAdLoadedEvent.Remove(adLoadedConnection);
    // Emptied so that the checks in OnEnable let the next enable subscribe again.
    selectionConnection = {};
    adLoadedConnection = {};
}

// Distance between neighbouring pages. With a canvas width of 1080, a screen 1440 pixels wide
// spaces them 1440 apart, while a 720 pixel screen leaves them 1080 apart.
float UIStore::PageWidth() { return std::max(canvasWidth, static_cast<float>(Engine::Screen::width())); }

void UIStore::Init() {
    // Fallback when there is no scaler or its reference width is not positive. The width must not
    // be zero, because OnEndDrag divides by it.
    canvasWidth = 1080.0f;
    if (Engine::CanvasScaler* scaler = UIController::CanvasScaler())
        if (scaler->referenceResolution().x > 0) canvasWidth = scaler->referenceResolution().x;
    pageDotsLayout.reset();
    if (Engine::RectTransform* dots = pageDotsHolderTransform.get())
        pageDotsLayout = dots->gameObject().GetComponent<Engine::HorizontalLayoutGroup>();
    // Read while the panel is at its laid-out height. Show and Hide compute their targets from
    // this value, so taking it during a move would shift the resting place.
    if (Engine::RectTransform* panel = storeAnimatedPanelRect.get()) startedStorePanelRectPositionY = panel->anchoredPosition().y;

    // The cells get no container here because StorePage::Init parents each one to its page.
    storeItemPool = TakePool(STORE_ITEM_POOL_NAME, storeItemPrefab, 10, nullptr);
    pagesPool = TakePool(PAGES_POOL_NAME, pagePrefab, 3, pagesHolderTransform ? &pagesHolderTransform->transform() : nullptr);
    pageDotsPool =
        TakePool(PAGE_DOT_POOL_NAME, pageDotPrefab, 3, pageDotsHolderTransform ? &pageDotsHolderTransform->transform() : nullptr);

    // Left empty without a catalogue, so later lookups find no entry and count 0 pages.
    pagesAmountForEachProductType.clear();
    if (StoreDatabase* db = StoreController::Database())
        pagesAmountForEachProductType = db->GetPagesAmountPerProducts();
    else
        Engine::Debug::LogError("[Store]: The store has no catalogue; the store window stays empty");

    if (ProductPreviewController* preview = productPreview.get()) {
        preview->Init();
        preview->HidePreview(true);
    }
}

void UIStore::Show() {
    // Show may interrupt a close. Clearing the flag makes the pending finish step of Hide do
    // nothing, and dropping its tween stops the panel from sinking further.
    isHiding = false;
    if (panelCase) panelCase->Kill();
    panelCase.reset();
    UIController::SetGameUIInputState(false);
    FloatingJoystick::HideAndReset();
    backgroundFade.Show(kFadeInTime);
    coinsLabel.Show(false, SCALE_MULTIPLIER);
    closeButton.Show(false, SCALE_MULTIPLIER);
    SetText(coinsText, std::to_string(coins));
    InitStoreUI(defaultStoreProductType);

    if (Engine::RectTransform* panel = storeAnimatedPanelRect.get()) {
        // The panel enters in two moves with x unchanged: from the bottom offset to 100 above its
        // resting height in 0.4 s, then back down to rest in 0.2 s.
        const float x = panel->anchoredPosition().x;
        const float rest = startedStorePanelRectPositionY;
        panel->SetAnchoredPosition({x, PANEL_BOTTOM_OFFSET_Y});
        Engine::Handle<UIStore> self(this);
        panelCase = TweenExtensions::DOAnchoredPosition(*panel, {x, rest + kPanelOvershoot}, kPanelLongMove)
                        ->SetEasing(Ease::Type::SineInOut)
                        ->OnComplete([self, x, rest] {
                            UIStore* store = self.get();
                            Engine::RectTransform* p = store ? store->storeAnimatedPanelRect.get() : nullptr;
                            // Once Hide has begun, panelCase belongs to the closing move and must
                            // not be replaced by the settling one.
                            if (!p || store->isHiding) return;
                            store->panelCase =
                                TweenExtensions::DOAnchoredPosition(*p, {x, rest}, kPanelShortMove)->SetEasing(Ease::Type::SineInOut);
                        });
    }
    if (ProductPreviewController* preview = productPreview.get()) {
        preview->ShowPreview();
        if (StoreProduct* product = StoreController::GetSelectedProduct(StoreProductType::PlayerSkin)) preview->VisualizeProduct(*product);
    }
}

void UIStore::Hide() {
    // The window stays open (and its button does nothing) until its panel is down.
    isPageDisplayed = true;
    // A second call must not restart the closing moves; the chain begun by the first still ends in
    // finish.
    if (isHiding) return;
    isHiding = true;
    coinsLabel.Hide(false, SCALE_MULTIPLIER);
    closeButton.Hide(false, SCALE_MULTIPLIER);
    backgroundFade.Hide(kFadeOutTime);
    if (ProductPreviewController* preview = productPreview.get()) preview->HidePreview(false);

    Engine::Handle<UIStore> self(this);
    // Called at once when there is no panel, otherwise after the second closing move. The canvas
    // goes off last, so the panel stays visible until it is down.
    auto finish = [self] {
        UIStore* store = self.get();
        if (!store || !store->isHiding) return;
        store->isHiding = false;
        store->DisableCanvas();
    };
    if (panelCase) panelCase->Kill();
    panelCase.reset();
    Engine::RectTransform* panel = storeAnimatedPanelRect.get();
    if (!panel) {
        finish();
        return;
    }
    const float x = panel->anchoredPosition().x;
    // Closing mirrors the entrance: up to 100 above rest in 0.2 s, then down to the bottom offset
    // in 0.4 s.
    panelCase = TweenExtensions::DOAnchoredPosition(*panel, {x, startedStorePanelRectPositionY + kPanelOvershoot}, kPanelShortMove)
                    ->SetEasing(Ease::Type::SineInOut)
                    ->OnComplete([self, x, finish] {
                        UIStore* store = self.get();
                        Engine::RectTransform* p = store ? store->storeAnimatedPanelRect.get() : nullptr;
                        if (!p) return;
                        store->panelCase = TweenExtensions::DOAnchoredPosition(*p, {x, PANEL_BOTTOM_OFFSET_Y}, kPanelLongMove)
                                               ->SetEasing(Ease::Type::SineInOut)
                                               ->OnComplete(finish);
                    });
}

void UIStore::CloseStoreButton() {
    // Keeps the window up until a running draw has settled its purchase.
    if (isAnimationRunning) return;
    UIController::HidePage<UIStore>();
}

void UIStore::OnTabPressed(StoreProductType productType) {
    // Without the second check, pressing the current tab would rebuild the pages and jump back to
    // the selected skin's page.
    if (isAnimationRunning || productType == currentProductType) return;
    InitStoreUI(productType);
}

void UIStore::OnNewSkinSelected(StoreProduct& /*product*/) {
    // Refreshes the other pages too, since the cell that just lost the selection may be on one of
    // them.
    for (const auto& page : pagesList)
        if (StorePage* p = page.get()) p->UpdatePage();
}

void UIStore::UpdateGetCoinsButton() { SetInteractable(getCoinsButton, true); }

void UIStore::InitStoreUI(StoreProductType type) {
    // Set before anything is built: InitPages reads it, and StorePage::Init asks for it to find
    // the selected skin.
    currentProductType = type;
    // The cells go back before InitPages runs, because the new pages draw theirs from the same
    // pool.
    if (storeItemPool) storeItemPool->ReturnToPoolEverything();
    pageDotsImagesList.clear();
    isAnimationRunning = false;

    StoreDatabase* db = StoreController::Database();
    SetText(coinsForAdsText, GET_COINS_FOR_AD_LABEL + std::to_string(db ? db->CoinsForAdsAmount() : 0));

    const auto pages = pagesAmountForEachProductType.find(type);
    const int amount = pages == pagesAmountForEachProductType.end() ? 0 : pages->second;
    StoreProduct* selected = StoreController::GetSelectedProduct(type);
    // Page numbers in the enum start at 0 and serve as the index. A selection on Page3 gives 2,
    // which two pages clamp to 1; with no pages the upper bound is max(0, -1) = 0.
    currentPageIndex = selected ? static_cast<int>(selected->page) : 0;
    // A selection on a page the catalogue no longer fills opens the last page instead.
    currentPageIndex = std::clamp(currentPageIndex, 0, std::max(0, amount - 1));

    InitPages();
    // Needs the products grouped by InitPages. No redraw is asked for, as StorePage::Init has just
    // given the cells their state.
    UpdateCurrentPage(false);
    for (const auto& tab : tabsList)
        if (StoreTab* t = tab.get()) t->SetActiveState(t->type == type);
    SetText(unlockRandomPriceText, std::to_string(db ? db->GetProductPrice() : 0));

    Tween::DelayedCall(kDotsLayoutDelay, [] {
        // The layout's handle is static, so nothing is captured, and it is checked again because
        // the window may be gone after the delay.
        if (Engine::HorizontalLayoutGroup* layout = pageDotsLayout.get()) layout->SetEnabled(true);
    });
}

void UIStore::InitPages() {
    if (pagesPool) pagesPool->ReturnToPoolEverything();
    if (pageDotsPool) pageDotsPool->ReturnToPoolEverything();
    pagesList.clear();
    const auto pages = pagesAmountForEachProductType.find(currentProductType);
    pagesAmount = pages == pagesAmountForEachProductType.end() ? 0 : pages->second;
    productsByGroupDictionary.clear();
    if (StoreDatabase* db = StoreController::Database()) productsByGroupDictionary = db->GetProductsByPageDictionary(currentProductType);

    const float w = PageWidth();
    // A swipe still in motion would otherwise keep pulling the holder away from the position set
    // below.
    if (holderCase) holderCase->Kill();
    holderCase.reset();
    pendingRestingPosition.reset();
    // Shifting the holder left by the index times the width brings the current page to 0: with w =
    // 1080 and index 2 the holder sits at -2160 and its page at +2160.
    pagesHolderLocalPosition = Engine::Vector3(-w * static_cast<float>(currentPageIndex), 0.0f, 0.0f);
    if (Engine::RectTransform* holder = pagesHolderTransform.get()) holder->transform().SetLocalPosition(pagesHolderLocalPosition);

    for (int i = 0; i < pagesAmount; ++i) {
        Engine::GameObject* pageObject = pagesPool ? pagesPool->GetPooledObject(true) : nullptr;
        StorePage* page = pageObject ? pageObject->GetComponent<StorePage>() : nullptr;
        if (!page) {
            Engine::Debug::LogError("[Store]: The store page template has no StorePage");
            continue;
        }
        pageObject->transform().SetLocalPosition(Engine::Vector3(w * static_cast<float>(i), 0.0f, 0.0f));
        pagesList.emplace_back(page);
        // A single page gets no dots, so pageDotsImagesList stays empty and UpdateDots has nothing
        // to do.
        if (pagesAmount > 1) {
            if (Engine::HorizontalLayoutGroup* layout = pageDotsLayout.get()) layout->SetEnabled(true);
            Engine::GameObject* dot = pageDotsPool ? pageDotsPool->GetPooledObject(true) : nullptr;
            if (auto* image = dot ? dot->GetComponent<Engine::Image>() : nullptr) {
                Engine::Color c = Engine::Color::White();
                c.a = i == currentPageIndex ? kDotAlphaCurrent : kDotAlphaOther;
                image->SetColor(c);
                pageDotsImagesList.emplace_back(image);
            }
        }
        // The lookup by key adds an empty list for a page without products, and that page then
        // shows no cells.
        page->Init(productsByGroupDictionary[static_cast<StorePageName>(i)]);
    }
}

void UIStore::UpdateDots() {
    for (std::size_t i = 0; i < pageDotsImagesList.size(); ++i) {
        Engine::Image* image = pageDotsImagesList[i].get();
        if (!image) continue;
        Engine::Color c = image->color();
        // Changes just the alpha, so the dot keeps its colour.
        c.a = static_cast<int>(i) == currentPageIndex ? kDotAlphaCurrent : kDotAlphaOther;
        image->SetColor(c);
    }
}

void UIStore::UpdateCurrentPage(bool redrawStorePage) {
    UpdateDots();
    // A copy of the page's products in cell order; the indexes collected below refer to this list.
    skinsOnCurrentPageList = productsByGroupDictionary[static_cast<StorePageName>(currentPageIndex)];
    closedSkinsOnCurrentPageIndexes.clear();
    for (std::size_t i = 0; i < skinsOnCurrentPageList.size(); ++i) {
        const StoreProduct* product = skinsOnCurrentPageList[i];
        // Dummies and unlocked skins are left out. A page holding unlocked, locked, dummy, locked
        // yields the indexes 1 and 3.
        if (product && !product->IsDummy() && !product->IsUnlocked()) closedSkinsOnCurrentPageIndexes.push_back(static_cast<int>(i));
    }
    UpdateUnlockRandomButton();
    // Needed after a purchase; after a swipe the cells already show their state.
    if (redrawStorePage)
        if (StorePage* page = CurrentPage()) page->UpdatePage();

    // With 3 skins unlocked and 7 locked the label reads "2 / 9".
    const int unlocked = StoreController::GetAmountOfUnlockedProductsByType(StoreProductType::PlayerSkin);
    const int locked = StoreController::GetAmountOfLockedProductsByType(StoreProductType::PlayerSkin);
    // The skin every game starts with is not counted as won.
    SetText(unlockedAmountText, std::to_string(unlocked - 1) + " / " + std::to_string(locked + unlocked - 1));
}

void UIStore::UpdateUnlockRandomButton() {
    Engine::Button* button = unlockRandomButton.get();
    if (!button) return;
    StoreDatabase* db = StoreController::Database();
    const int price = db ? db->GetProductPrice() : 0;
    // Too few coins only disable the button, while a page with nothing left to win hides it.
    // Holding exactly the price is enough.
    button->SetInteractable(!isAnimationRunning && coins >= price);
    button->gameObject().SetActive(!closedSkinsOnCurrentPageIndexes.empty());
}

StorePage* UIStore::CurrentPage() const {
    // pagesList can be shorter than pagesAmount when a pooled page lacks its StorePage, and it is
    // empty before the first build.
    if (currentPageIndex < 0 || currentPageIndex >= static_cast<int>(pagesList.size())) return nullptr;
    return pagesList[static_cast<std::size_t>(currentPageIndex)].get();
}

void UIStore::SetPagesHolderX(float x) {
    Engine::RectTransform* holder = pagesHolderTransform.get();
    if (!holder) return;
    Engine::Vector3 p = holder->transform().localPosition();
    p.x = x;
    holder->transform().SetLocalPosition(p);
}

// Slides the holder to target in 0.1 s. With becomesResting the target also becomes the position
// that later drags start from, but not before the slide completes; until then it waits in
// pendingRestingPosition. Without it the holder merely springs back.
void UIStore::MoveHolderTo(const Engine::Vector3& target, bool becomesResting) {
    if (holderCase) holderCase->Kill();
    holderCase.reset();
    // An interrupted page change counts as done. When OnEndDrag springs back, target refers to
    // pagesHolderLocalPosition itself, so this assignment updates the target as well.
    if (pendingRestingPosition) pagesHolderLocalPosition = *pendingRestingPosition;
    pendingRestingPosition.reset();
    Engine::RectTransform* holder = pagesHolderTransform.get();
    if (becomesResting) pendingRestingPosition = target;
    // With nothing to animate, a new resting position takes effect at once.
    if (!holder) {
        if (becomesResting) pagesHolderLocalPosition = target;
        pendingRestingPosition.reset();
        return;
    }
    Engine::Handle<UIStore> self(this);
    // The target is captured by value, since the caller's reference may be gone or changed when
    // the slide completes.
    holderCase = TweenExtensions::DOLocalMove(holder->transform(), target, kPageMoveTime)->OnComplete([self, target, becomesResting] {
        UIStore* store = self.get();
        if (!store || !becomesResting) return;
        pagesHolderLocalPosition = target;
        store->pendingRestingPosition.reset();
    });
}

void UIStore::OnDrag(Engine::PointerEventData& data) {
    if (isAnimationRunning) return;
    // A new drag takes over from a move still under way: the move counts as done.
    if (holderCase && holderCase->isRunning()) {
        holderCase->Kill();
        holderCase.reset();
        if (pendingRestingPosition) pagesHolderLocalPosition = *pendingRestingPosition;
        pendingRestingPosition.reset();
    }
    // Measured from the press point and not added up per event, so no error builds up. Pressed at
    // 800 and now at 500, with the holder resting at -1080, x becomes -1080 - 0.8 * 300 = -1320.
    SetPagesHolderX(pagesHolderLocalPosition.x - kDragFollow * (data.pressPosition.x - data.position.x));
}

void UIStore::OnEndDrag(Engine::PointerEventData& data) {
    if (isAnimationRunning) return;
    // Positive when the finger moved left, which asks for the next page. Pressed at 800 and
    // released at 500 on a canvas 1080 wide, f is about 0.28 and the direction 1.
    const float f = (data.pressPosition.x - data.position.x) / canvasWidth;
    const int direction = f >= 0 ? 1 : -1;
    // Dragging right on the first page or left on the last finds no neighbour, and the holder
    // springs back.
    const bool pageThere = (direction == -1 && currentPageIndex > 0) || (direction == 1 && currentPageIndex < pagesAmount - 1);
    if (std::fabs(f) >= swipeThereshold && pageThere) {
        // The index, dots and unlock button change at once, before the slide has finished.
        currentPageIndex += direction;
        UpdateCurrentPage(false);
        // The holder moves against the page direction: from -1080, a step to the next page at
        // width 1080 ends at -2160.
        MoveHolderTo(pagesHolderLocalPosition - Engine::Vector3(static_cast<float>(direction) * PageWidth(), 0.0f, 0.0f), true);
    } else {
        MoveHolderTo(pagesHolderLocalPosition, false);
    }
}

void UIStore::GetCoinsForAdsButton() {
    Engine::Handle<UIStore> self(this);
    AdsManager::ShowRewardBasedVideo(
        [self](bool hasReward) {
            if (!hasReward) return;
            StoreDatabase* db = StoreController::Database();
            // The coins are static and credited even if the window was destroyed during the video;
            // just the widgets need a living store.
            coins += db ? db->CoinsForAdsAmount() : 0;
            if (UIStore* store = self.get()) {
                store->UpdateUnlockRandomButton();
                SetText(store->coinsText, std::to_string(coins));
            }
        },
        true);
}

void UIStore::UnlockRandomButton() {
    // The routine draws from the closed list without checking it, so an empty list has to be
    // stopped here.
    if (isAnimationRunning || closedSkinsOnCurrentPageIndexes.empty()) return;
    StoreDatabase* db = StoreController::Database();
    if (!db || coins < db->GetProductPrice()) return;
    StartCoroutine(RandomUnlockRoutine());
}

// Lets a highlight hop at random over the closed cells, ever more slowly, then buys the skin it
// stops on. A separate tween raises the pause between hops from 0.05 s to 0.5 s over 3 s, and the
// routine reads the current value through hopDelay. Coins are taken only after the purchase has
// succeeded.
Engine::Routine UIStore::RandomUnlockRoutine() {
    isAnimationRunning = true;
    SetInteractable(getCoinsButton, false);
    SetInteractable(unlockRandomButton, false);
    // Shared with the tween: the routine may be stopped while the tween still runs.
    auto hopDelay = std::make_shared<float>(kFirstHopDelay);

    // A working copy, because the hops reorder it.
    std::vector<int> closed = closedSkinsOnCurrentPageIndexes;
    int candidate = closed[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(closed.size())))];
    StorePage* page = CurrentPage();
    // Handles are copied for the whole animation; a cell destroyed between two hops is skipped.
    std::vector<Engine::Handle<StoreItemUI>> cells = page ? page->StoreItemsList() : std::vector<Engine::Handle<StoreItemUI>>{};

    // A lone closed skin is bought without hopping: taking it out of the list, as the loop does,
    // would leave nothing to draw from.
    if (closed.size() >= 2) {
        for (const auto& cell : cells)
            if (StoreItemUI* c = cell.get()) c->SetHighlightState(false);
        std::shared_ptr<TweenCase> slowDown =
            Tween::DoFloat(kFirstHopDelay, kLastHopDelay, kHopSlowDownTime, [hopDelay](float value) { *hopDelay = value; });
        // Ends once the tween has delivered its final 0.5, so the slow-down must run to its end
        // for the routine to go on.
        while (*hopDelay < kLastHopDelay) {
            // Taking the current cell out before drawing makes each hop land on a different one.
            // From 1, 3, 6 with candidate 3, the draw is between 1 and 6; if 6 comes up, the list
            // becomes 1, 6, 3.
            closed.erase(std::find(closed.begin(), closed.end(), candidate));
            const int old = candidate;
            candidate = closed[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(closed.size())))];
            closed.push_back(old);
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (StoreItemUI* c = cells[i].get()) c->SetHighlightState(static_cast<int>(i) == candidate);
            co_await Engine::WaitForSeconds(*hopDelay);
        }
        // Holds the final highlight for another 0.25 s before the purchase.
        co_await Engine::WaitForSeconds(*hopDelay * 0.5f);
    }

    StoreDatabase* db = StoreController::Database();
    // Drags and tab presses are ignored during the draw, so the index still fits the page whose
    // cells were highlighted.
    StoreProduct* product =
        candidate < static_cast<int>(skinsOnCurrentPageList.size()) ? skinsOnCurrentPageList[static_cast<std::size_t>(candidate)] : nullptr;
    if (product && StoreController::TryToBuyProduct(product)) {
        // The skin is bought with the store's coins.
        coins = std::max(0, coins - (db ? db->GetProductPrice() : 0));
        SetText(coinsText, std::to_string(coins));
        // Rebuilds the closed list without the new skin and redraws the page's cells.
        UpdateCurrentPage(true);
    }
    // Cleared before UpdateUnlockRandomButton, which keeps the button disabled as long as the flag
    // is set.
    isAnimationRunning = false;
    SetInteractable(getCoinsButton, true);
    UpdateUnlockRandomButton();
}

// Puts the store's state back to its starting values. The pool references are merely dropped, so
// Init has to fetch them and the page counts again before the next Show.
void UIStore::Reset() {
    coins = 0;
    isAnimationRunning = false;
    currentProductType = StoreProductType::PlayerSkin;
    currentPageIndex = 0;
    pagesAmount = 0;
    pagesAmountForEachProductType.clear();
    productsByGroupDictionary.clear();
    skinsOnCurrentPageList.clear();
    closedSkinsOnCurrentPageIndexes.clear();
    pagesList.clear();
    pageDotsImagesList.clear();
    storeItemPool.reset();
    pagesPool.reset();
    pageDotsPool.reset();
    pageDotsLayout.reset();
    pagesHolderLocalPosition = Engine::Vector3(0.0f);
    canvasWidth = 1080.0f;
    startedStorePanelRectPositionY = 0.0f;
}

void UIStore::Reflect(Engine::TypeBuilder<UIStore>& t) {
    // swipeThereshold is a share of the canvas width, as OnEndDrag compares it with the drag
    // divided by canvasWidth: a value of 0.25 would ask for 270 units out of 1080.
    t.Field("swipeThereshold", &UIStore::swipeThereshold)
        .Field("defaultStoreProductType", &UIStore::defaultStoreProductType)
        .Field("backgroundFade", &UIStore::backgroundFade)
        .Field("coinsText", &UIStore::coinsText)
        .Field("coinsLabel", &UIStore::coinsLabel)
        .Field("closeButton", &UIStore::closeButton)
        .Field("unlockedAmountText", &UIStore::unlockedAmountText)
        .Field("storeItemPrefab", &UIStore::storeItemPrefab)
        .Field("pageDotPrefab", &UIStore::pageDotPrefab)
        .Field("pagePrefab", &UIStore::pagePrefab)
        .Field("pagesHolderTransform", &UIStore::pagesHolderTransform)
        .Field("pageDotsHolderTransform", &UIStore::pageDotsHolderTransform)
        .Field("productPreview", &UIStore::productPreview)
        .Field("storeAnimatedPanelRect", &UIStore::storeAnimatedPanelRect)
        .Field("unlockRandomButton", &UIStore::unlockRandomButton)
        .Field("unlockRandomPriceText", &UIStore::unlockRandomPriceText)
        .Field("getCoinsButton", &UIStore::getCoinsButton)
        .Field("coinsForAdsText", &UIStore::coinsForAdsText)
        .Field("tabsList", &UIStore::tabsList);
}

}  // namespace Orvane::Kelporia
