#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/Pool.h"
#include "framework/ui/UIFade.h"
#include "framework/ui/UIPage.h"
#include "framework/ui/UIScalableObject.h"
#include "progression/store/ProductPreviewController.h"
#include "progression/store/StorePage.h"
#include "progression/store/StoreProduct.h"
#include "progression/store/StoreTab.h"

namespace Orvane::Kelporia {

// The skin store window: the skins of one type on swipeable pages of cells, a preview of the
// selected skin, the store's own coins (earned by rewarded videos, never saved), and a button
// that rolls a highlight over the page's locked skins and unlocks the one it stops on.
class UIStore final : public UIPage, public Engine::IDragHandler, public Engine::IEndDragHandler {
public:
    const char* TypeName() const override { return "UIStore"; }

    static constexpr const char* STORE_ITEM_POOL_NAME = "StoreItem";
    static constexpr const char* PAGES_POOL_NAME = "StorePage";
    static constexpr const char* PAGE_DOT_POOL_NAME = "PageDot";
    static constexpr const char* GET_COINS_FOR_AD_LABEL = "GET\n";
    static constexpr float PANEL_BOTTOM_OFFSET_Y = -2000.0f;  // the hidden panel's height
    static constexpr float SCALE_MULTIPLIER = 1.1f;            // the coin label and close button pop

    float swipeThereshold = 0.2f;  // part of the canvas width a swipe must cover
    StoreProductType defaultStoreProductType = StoreProductType::PlayerSkin;
    UIFade backgroundFade;
    Engine::Handle<Engine::Text> coinsText;
    UIScalableObject coinsLabel;
    UIScalableObject closeButton;
    Engine::Handle<Engine::Text> unlockedAmountText;
    ObjectTemplate storeItemPrefab;
    ObjectTemplate pageDotPrefab;
    ObjectTemplate pagePrefab;
    Engine::Handle<Engine::RectTransform> pagesHolderTransform;
    Engine::Handle<Engine::RectTransform> pageDotsHolderTransform;
    Engine::Handle<ProductPreviewController> productPreview;
    Engine::Handle<Engine::RectTransform> storeAnimatedPanelRect;
    Engine::Handle<Engine::Button> unlockRandomButton;
    Engine::Handle<Engine::Text> unlockRandomPriceText;
    Engine::Handle<Engine::Button> getCoinsButton;
    Engine::Handle<Engine::Text> coinsForAdsText;
    std::vector<Engine::Handle<StoreTab>> tabsList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    // Buttons.
    void CloseStoreButton();
    void UnlockRandomButton();
    void GetCoinsForAdsButton();
    void OnTabPressed(StoreProductType productType);

    void OnNewSkinSelected(StoreProduct& product);
    // A rewarded video became available.
    void UpdateGetCoinsButton();

    // The store's coins: this run only.
    static int Coins() { return coins; }
    static void SetCoins(int value) { coins = value; }
    static bool IsAnimationRunning() { return isAnimationRunning; }
    static StoreProductType CurrentProductType() { return currentProductType; }
    static int CurrentPageIndex() { return currentPageIndex; }
    static int PagesAmount() { return pagesAmount; }
    static const std::vector<Engine::Handle<StorePage>>& PagesList() { return pagesList; }
    static const std::vector<Engine::Handle<Engine::Image>>& PageDotsImagesList() { return pageDotsImagesList; }
    static const std::vector<int>& ClosedSkinsOnCurrentPageIndexes() { return closedSkinsOnCurrentPageIndexes; }
    static const std::vector<StoreProduct*>& SkinsOnCurrentPageList() { return skinsOnCurrentPageList; }
    // The page width: the larger of the canvas's reference width and the screen's.
    static float PageWidth();
    // Forgets the window's run state, as a new process would start.
    static void Reset();

    static void Reflect(Engine::TypeBuilder<UIStore>& t);

private:
    void InitStoreUI(StoreProductType type);
    void InitPages();
    void UpdateCurrentPage(bool redrawStorePage);
    void UpdateUnlockRandomButton();
    void UpdateDots();
    void SetPagesHolderX(float x);
    void MoveHolderTo(const Engine::Vector3& target, bool becomesResting);
    Engine::Routine RandomUnlockRoutine();
    StorePage* CurrentPage() const;

    std::shared_ptr<TweenCase> panelCase;
    std::shared_ptr<TweenCase> holderCase;
    std::optional<Engine::Vector3> pendingRestingPosition;  // where the holder's move ends
    bool isHiding = false;
    Engine::Connection selectionConnection{};
    Engine::Connection adLoadedConnection{};

    static inline int coins = 0;
    static inline bool isAnimationRunning = false;
    static inline StoreProductType currentProductType = StoreProductType::PlayerSkin;
    static inline int currentPageIndex = 0;
    static inline int pagesAmount = 0;
    static inline std::map<StoreProductType, int> pagesAmountForEachProductType;
    static inline std::map<StorePageName, std::vector<StoreProduct*>> productsByGroupDictionary;
    static inline std::vector<StoreProduct*> skinsOnCurrentPageList;
    static inline std::vector<int> closedSkinsOnCurrentPageIndexes;
    static inline std::vector<Engine::Handle<StorePage>> pagesList;
    static inline std::vector<Engine::Handle<Engine::Image>> pageDotsImagesList;
    static inline std::shared_ptr<Pool> storeItemPool;
    static inline std::shared_ptr<Pool> pagesPool;
    static inline std::shared_ptr<Pool> pageDotsPool;
    static inline Engine::Handle<Engine::HorizontalLayoutGroup> pageDotsLayout;
    static inline Engine::Vector3 pagesHolderLocalPosition{0.0f};
    static inline float canvasWidth = 1080.0f;
    static inline float startedStorePanelRectPositionY = 0.0f;
};

}  // namespace Orvane::Kelporia
