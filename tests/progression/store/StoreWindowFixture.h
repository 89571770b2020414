/*
 * Builds a small store in a test world, so that tests can drive the window without a real scene.
 * The constructor registers components, resets the static state and adds the templates. A test
 * then calls MakeStore for the catalogue, unlocks skins if it needs them, calls MakeWindow to
 * build and wire the interface, and finally Open. The store's state is mostly static, so the
 * helpers read pages and cells through UIStore, while the raw pointers kept here reach the objects
 * that the world owns. Frames pass only when a test or helper steps them.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "integration/ads/AdsManager.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreComponents.h"
#include "progression/store/StoreController.h"
#include "progression/store/UIStore.h"
#include "tests/engine/persistence/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace Orvane::Kelporia::Testing {

// The page every closed window falls back to.
class TestGamePage final : public UIPage {
public:
    // Answers with the name "UIGame" instead of its own class name, so code that goes by the type
    // name sees the game page.
    const char* TypeName() const override { return "UIGame"; }
    void Init() override {}
    void Show() override {}
    void Hide() override { DisableCanvas(); }
};

// A store window under a page system, with pooled cells, pages and dots from small templates,
// over a catalogue of skins numbered from 1 filling the pages given (skin 1 is the default).
class StoreWindowTest : public Engine::Testing::SceneTest {
protected:
    // The statics outlive a single test, so they are reset here as well as in the destructor:
    // nothing left by an earlier test in the same process can reach this one. Component types are
    // registered before the templates that name them in JSON.
    StoreWindowTest() {
        auto& registry = Engine::ComponentRegistry::Instance();
        Engine::RegisterUiComponents(registry);
        RegisterStoreComponents(registry);
        UIStore::Reset();
        AdsManager::Reset();
        SaveController::Reset();
        SaveController::SetBuildId("test-build");
        SaveController::Initialise(0, false);
        Tween::CreateHost();
        // Fields that point to objects use the ids of the template itself: "cell" is the root, so
        // backImage is the root's own Image, while "outline" and "picture" are its children.
        // Renaming an id means changing the fields that refer to it too.
        Engine::Testing::AddFixtureTemplate(*world, "TestStoreItem", R"({"id": "cell", "name": "StoreItem", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}}, {"type": "Image"}, {"type": "Button"},
            {"type": "StoreItemUI", "fields": {"backImage": "cell", "outlineImage": "outline", "productImage": "picture",
             "outlineColorSelected": "#FFD84A", "backColorSelected": "#FFF3B0"}}],
           "children": [{"id": "outline", "name": "Outline", "components": [{"type": "Image"}]},
                        {"id": "picture", "name": "Picture", "components": [{"type": "Image"}]}]})");
        Engine::Testing::AddFixtureTemplate(*world, "TestStorePage", R"({"id": "page", "name": "StorePage", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [900, 900]}}, {"type": "GridLayoutGroup"},
            {"type": "StorePage", "fields": {"gridLayourGroup": "page"}}]})");
        Engine::Testing::AddFixtureTemplate(*world, "TestPageDot", R"({"name": "PageDot", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [30, 30]}}, {"type": "Image"}]})");
    }
    // The world goes first, so components are destroyed while the static state they may use is
    // still in place. Resetting the statics before that would let destructors run against an
    // emptied store or save.
    ~StoreWindowTest() override {
        world.reset();
        UIStore::Reset();
        AdsManager::Reset();
        SaveController::Reset();
    }

    // The page is a zero-based index cast to StorePageName, while ids start at 1. Each skin gets
    // two sprites of its own, so comparing sprite pointers tells locked from unlocked and one skin
    // from another.
    static std::shared_ptr<PlayerSkinProduct> Skin(int id, int page) {
        auto skin = std::make_shared<PlayerSkinProduct>();
        skin->id = id;
        skin->isDefault = id == 1;
        skin->page = static_cast<StorePageName>(page);
        skin->description = "Skin " + std::to_string(id);
        skin->unlockedIcon = std::make_shared<Engine::Sprite>();
        skin->lockedIcon = std::make_shared<Engine::Sprite>();
        return skin;
    }

    // The catalogue and the store controller; `extra` entries join the catalogue's end.
    void MakeStore(std::vector<int> pageSizes, int price = 0, int coinsForAds = 0,
                   std::vector<std::shared_ptr<StoreProduct>> extra = {}) {
        database = std::make_shared<StoreDatabase>();
        // Ids run on across pages: sizes {4, 3, 3} give ids 1 to 4 on page 0, 5 to 7 on page 1 and
        // 8 to 10 on page 2. A size of 0 adds no skin but still uses up its page index.
        int id = 1;
        for (std::size_t page = 0; page < pageSizes.size(); ++page)
            for (int i = 0; i < pageSizes[page]; ++i) database->products.push_back(Skin(id++, static_cast<int>(page)));
        // Extra products keep the id and page they came with, so the caller picks an id outside
        // the numbered range.
        for (auto& product : extra) database->products.push_back(product);
        database->characterSkinPrice = price;
        database->coinsForAdsAmount = coinsForAds;
        auto* controller = Create("Store Controller")->AddComponent<StoreController>();
        controller->storeDatabase = database;
        // Init is called by hand once the database is filled and assigned, which lets a test
        // unlock products straight away, before any frame is stepped.
        controller->Init();
    }

    // Makes a named child and gives it a RectTransform before the component is added, so T starts
    // on an object that already has its place in the layout.
    template <class T>
    T* Add(const std::string& name, Engine::GameObject* parent) {
        Engine::GameObject* go = Create(name, &parent->transform());
        Engine::RectTransform::Of(*go);
        return go->AddComponent<T>();
    }

    // The window's pieces and the page system; the store is shut after the first frame.
    void MakeWindow() {
        auto* pools = Create("Pools")->AddComponent<PoolManager>();
        pools->Initialise();
        Engine::GameObject* canvas = Create("Interface");
        // The canvas stays inactive while the references below are filled in and is switched on at
        // the end, so the window does not come alive half wired.
        canvas->SetActive(false);
        auto* gamePage = Add<TestGamePage>("Game Page", canvas);
        Engine::GameObject* storeObject = Create("Store Window", &canvas->transform());
        Engine::RectTransform::Of(*storeObject);
        store = storeObject->AddComponent<UIStore>();
        store->storeItemPrefab = ObjectTemplate("TestStoreItem");
        store->pagePrefab = ObjectTemplate("TestStorePage");
        store->pageDotPrefab = ObjectTemplate("TestPageDot");
        Engine::RectTransform* panel = &Engine::RectTransform::Of(*Create("Panel", &storeObject->transform()));
        // The resting height is deliberately not zero: the closing test expects the panel back at
        // y = 50, which a panel merely reset to the origin would fail.
        panel->SetAnchoredPosition({0, 50});
        store->storeAnimatedPanelRect = panel;
        store->pagesHolderTransform = &Engine::RectTransform::Of(*Create("Pages", &panel->transform()));
        auto* dots = Add<Engine::HorizontalLayoutGroup>("Dots", &panel->gameObject());
        store->pageDotsHolderTransform = dots->gameObject().GetComponent<Engine::RectTransform>();
        store->coinsText = Add<Engine::Text>("Coins", &panel->gameObject());
        store->unlockedAmountText = Add<Engine::Text>("Unlocked", &panel->gameObject());
        store->unlockRandomPriceText = Add<Engine::Text>("Price", &panel->gameObject());
        store->coinsForAdsText = Add<Engine::Text>("Coins For Ads", &panel->gameObject());
        store->unlockRandomButton = Add<Engine::Image>("Unlock Random", &panel->gameObject())->gameObject().AddComponent<Engine::Button>();
        store->getCoinsButton = Add<Engine::Image>("Get Coins", &panel->gameObject())->gameObject().AddComponent<Engine::Button>();
        Engine::Image* close = Add<Engine::Image>("Close", &panel->gameObject());
        // The window is handed just the rect of the close object; tests press the Button on that
        // same object through this pointer.
        closeButton = close->gameObject().AddComponent<Engine::Button>();
        store->closeButton.rect = close->gameObject().GetComponent<Engine::RectTransform>();
        store->coinsLabel.rect = &Engine::RectTransform::Of(*Create("Coins Label", &panel->transform()));
        Engine::GameObject* previewObject = Create("Preview", &storeObject->transform());
        preview = previewObject->AddComponent<ProductPreviewController>();
        Engine::GameObject* holder = Create("Preview Holder", &previewObject->transform());
        // The holder is a separate object below the preview, so it can be switched off while the
        // preview controller itself stays active. Tests read its active flag to see whether the
        // preview is shown.
        preview->previewHolderTransform = holder;
        visualizer = Add<ProductVisualizer2D>("Picture", holder);
        visualizer->previewImage = visualizer->gameObject().AddComponent<Engine::Image>();
        visualizer->productDescription = Add<Engine::Text>("Description", holder);
        preview->productVisualizer2D = visualizer;
        store->productPreview = preview;

        auto* ui = canvas->AddComponent<UIController>();
        // Both pages are listed before the canvas is activated, so the page system finds them when
        // it starts.
        ui->pages.emplace_back(gamePage);
        ui->pages.emplace_back(store);
        canvas->SetActive(true);
        Step();
    }

    // One second of frames lets the opening animation finish, so checks made afterwards see the
    // window at rest.
    void Open() {
        UIController::ShowPage<UIStore>();
        StepSeconds(1);
    }

    // The page index is zero-based and goes through at(), so a page that was not built throws
    // instead of reading past the list.
    static std::vector<Engine::Handle<StoreItemUI>> Cells(int page) {
        return UIStore::PagesList().at(static_cast<std::size_t>(page))->StoreItemsList();
    }
    // The index of each highlighted cell of the page.
    static std::vector<int> Highlighted(int page) {
        // The numbers are positions on the page and not skin ids: with sizes {4, 3, 3}, skin 6 on
        // page 1 is reported as 1. An empty result means nothing is lit.
        std::vector<int> out;
        const auto cells = Cells(page);
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->IsHighlighted()) out.push_back(static_cast<int>(i));
        return out;
    }
    // A finger pressed and released `fraction` of the canvas width to the left (a swipe to the
    // next page), or to the right for a negative fraction.
    void Swipe(float fraction) {
        // The window's handlers are called directly with screen positions. A fraction of 0.3 moves
        // the finger from x = 600 to 276, and -0.5 moves it to 1140. Half a second then lets the
        // pages settle.
        Engine::PointerEventData data;
        data.pressPosition = {600, 900};
        data.position = {600 - fraction * 1080.0f, 900};
        store->OnDrag(data);
        store->OnEndDrag(data);
        StepSeconds(0.5);
    }
    // Goes negative as later pages come into view: at rest it is minus the page width times the
    // page index.
    float HolderX() const { return store->pagesHolderTransform->transform().localPosition().x; }

    // Being a member, the folder exists before the constructor body starts the save system and is
    // removed after the destructor body has reset it.
    Engine::Testing::TempFolder temp;
    // Shared with the controller, so it is the very catalogue the store reads.
    std::shared_ptr<StoreDatabase> database;
    // These pointers own nothing and stay null until MakeWindow has run; the objects die with the
    // world.
    UIStore* store = nullptr;
    Engine::Button* closeButton = nullptr;
    ProductPreviewController* preview = nullptr;
    ProductVisualizer2D* visualizer = nullptr;
};

}  // namespace Orvane::Kelporia::Testing
