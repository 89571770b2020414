/*
 * Keeps the pages in a static map by type and opens, closes and announces them through it. Awake
 * fills the map and the other static links, then Start initialises the pages and shows the default
 * one, which must have been found in Awake. Update redoes the canvas match and the safe area when
 * the screen size changes. The static state is shared by all controllers, so instance_ decides
 * which of them may clear it on destruction.
 */
#include "framework/ui/UIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Orvane {

void UIController::Reflect(Engine::TypeBuilder<UIController>& t) {
    t.Field("defaultPage", &UIController::defaultPage)
        .Field("pages", &UIController::pages)
        .Field("currencyCloud", &UIController::currencyCloud)
        .Field("notchSaveArea", &UIController::notchSaveArea);
}

Engine::Event<UIPage*, std::type_index>& UIController::OnPageOpenedEvent() {
    // Forget leaves both events alone, so listeners stay subscribed when one controller replaces
    // another.
    static Engine::Event<UIPage*, std::type_index> event;
    return event;
}

Engine::Event<UIPage*, std::type_index>& UIController::OnPageClosedEvent() {
    static Engine::Event<UIPage*, std::type_index> event;
    return event;
}

void UIController::Forget() {
    pagesLink_.clear();
    // The type of void stands for no page, since no page object can have it.
    currentPage_ = gamePageType_ = defaultPageType_ = std::type_index(typeid(void));
    gamePage_.reset();
    mainCanvas_.reset();
    canvasScaler_.reset();
    mainCamera_.reset();
    instance_.reset();
}

void UIController::Awake() {
    Forget();
    instance_ = this;
    mainCanvas_ = gameObject().GetComponent<Engine::Canvas>();
    canvasScaler_ = gameObject().GetComponent<Engine::CanvasScaler>();

    // Must come before ApplyScreenMatch, which reads isTablet_.
    isTablet_ = GetTabletStage();
    mainCamera_ = Engine::Camera::main();
    ApplyScreenMatch();

    for (auto& handle : pages) {
        UIPage* page = handle.get();
        if (!page) continue;
        page->CacheComponents();
        // The type of the object itself, not UIPage, is the key, so looking a page up by one of
        // its base classes finds nothing.
        const std::type_index type(typeid(*page));
        if (pagesLink_.count(type)) {
            Engine::Debug::LogError("[UI Controller]: Page of type {} is added twice!", page->TypeName());
            continue;
        }
        pagesLink_.emplace(type, page);
        if (!gamePage_ && std::string(page->TypeName()) == GAME_PAGE_TYPE) {
            gamePage_ = page;
            gamePageType_ = type;
        }
        if (defaultPageType_ == std::type_index(typeid(void)) && defaultPage == page->TypeName()) defaultPageType_ = type;
    }
}

void UIController::Start() {
    for (auto& handle : pages) {
        UIPage* page = handle.get();
        if (!page) continue;
        page->Init();
        page->DisableCanvas();
    }
    currencyCloud.Initialise();
    notchSaveArea.Refresh();
    if (defaultPageType_ == std::type_index(typeid(void))) {
        Engine::Debug::LogError("[UI Controller]: Default page {} is not registered!", defaultPage);
        return;
    }
    ShowPage(defaultPageType_);
}

void UIController::Update() {
    // A desktop window may be resized or turned at any time.
    if (Engine::Screen::width() != matchedWidth_ || Engine::Screen::height() != matchedHeight_) {
        ApplyScreenMatch();
        notchSaveArea.Refresh();
    }
}

// With a 1080 by 1920 reference (0.5625), a 1200 by 1920 phone screen (0.625) gives 1 and a 1080
// by 2400 one (0.45) gives 0.
float UIController::ScreenMatch(float screenWidth, float screenHeight, const Engine::Vector2& reference, bool tablet) {
    if (tablet) return 1.0f;
    if (!(screenWidth > 0) || !(screenHeight > 0) || !(reference.x > 0) || !(reference.y > 0)) return 0.0f;
    // A screen wider than the reference's shape would push the reference's top and bottom off
    // it when matched by width, so it is matched by height.
    return screenWidth / screenHeight > reference.x / reference.y ? 1.0f : 0.0f;
}

void UIController::ApplyScreenMatch() {
    matchedWidth_ = Engine::Screen::width();
    matchedHeight_ = Engine::Screen::height();
    Engine::CanvasScaler* scaler = canvasScaler_.get();
    if (!scaler) return;
    scaler->SetMatchWidthOrHeight(ScreenMatch(static_cast<float>(matchedWidth_), static_cast<float>(matchedHeight_),
                                              scaler->referenceResolution(), isTablet_));
}

void UIController::OnDestroy() {
    // A controller already replaced by a later Awake must not wipe the new one's links.
    if (instance_.get() == this) {
        Forget();
        CurrencyCloud::Reset();
    }
}

UIPage* UIController::GetPage(std::type_index type) {
    auto it = pagesLink_.find(type);
    return it == pagesLink_.end() ? nullptr : it->second.get();
}

void UIController::ShowPage(std::type_index type) {
    UIPage* page = GetPage(type);
    if (!page) {
        Engine::Debug::LogError("[UI Controller]: Page of type {} is not registered!", type.name());
        return;
    }
    if (page->isPageDisplayed) return;
    page->EnableCanvas();
    page->Show();
    OnPageOpenedEvent().Invoke(page, type);
    // Set after the event, so its listeners still read the previous page from CurrentPage.
    currentPage_ = type;
}

void UIController::HidePage(std::type_index type) {
    UIPage* page = GetPage(type);
    if (!page) {
        Engine::Debug::LogError("[UI Controller]: Page of type {} is not registered!", type.name());
        return;
    }
    if (!page->isPageDisplayed) return;
    // Cleared before Hide runs, so a HidePage for this page from inside it returns at once.
    page->isPageDisplayed = false;
    page->Hide();
    OnPageClosedEvent().Invoke(page, type);
    // Becomes the type of void when no page was registered as GAME_PAGE_TYPE.
    currentPage_ = gamePageType_;
}

void UIController::SetGameUIInputState(bool state) {
    if (UIPage* page = gamePage_.get())
        if (auto* raycaster = page->GraphicRaycaster()) raycaster->SetEnabled(state);
}

Engine::Vector3 UIController::FixUIElementToWorld(const Engine::Transform& target, const Engine::Vector3& offset) {
    Engine::Vector3 p = target.position() + offset;
    Engine::Camera* cam = mainCamera_.get();
    if (!cam) cam = Engine::Camera::main();
    if (!cam) return Engine::Vector3(0);
    const Engine::Vector3 f = cam->transform().forward();
    const Engine::Vector3 c = cam->transform().position();
    // d is the signed distance from the plane one unit in front of the camera. For a camera at the
    // origin looking along +z and a point at z = -3, d is -4 and subtracting f * d puts the point
    // at z = 1.
    const float d = glm::dot(f, p - (c + f));
    if (d < 0) p -= f * d;
    Engine::Vector3 screen = cam->WorldToScreenPoint(p);
    screen.z = 0;
    return screen;
}

float UIController::GetDeviceDiagonalSizeInInches() {
    const float dpi = Engine::Screen::dpi();
    if (!(dpi > 0)) return 0;
    const float w = static_cast<float>(Engine::Screen::width()) / dpi;
    const float h = static_cast<float>(Engine::Screen::height()) / dpi;
    return std::sqrt(w * w + h * h);
}

bool UIController::GetTabletStage() {
    const float diagonal = GetDeviceDiagonalSizeInInches();
    const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
    const float shorter = std::min(w, h);
    if (!(shorter > 0)) return false;
    const float ratio = std::max(w, h) / shorter;
    // At 264 dpi, 2048 by 1536 has a diagonal of about 9.7 inches and a ratio of 1.33, so it is a
    // tablet; 1080 by 2400 at 400 dpi has about 6.6 inches but a ratio of 2.22, so it is not.
    return diagonal > TABLET_DIAGONAL_INCHES && ratio < TABLET_MAX_ASPECT;
}

}  // namespace Orvane
