#pragma once
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/currencies/CurrencyCloud.h"
#include "framework/ui/NotchSaveArea.h"
#include "framework/ui/UIPage.h"

namespace Engine {
class Transform;
}

namespace Orvane {

// The main canvas: its pages by type, the tablet layout, the safe area and the currency cloud.
// Pages are opened and closed only here, by their type; closing any window falls back to the
// in-game page.
class UIController final : public Engine::Behaviour {
public:
    // The registered class name of the in-game page, which every closed window falls back to.
    static constexpr const char* GAME_PAGE_TYPE = "UIGame";
    static constexpr float TABLET_DIAGONAL_INCHES = 6.5f;  // larger screens may be tablets
    static constexpr float TABLET_MAX_ASPECT = 1.7f;       // longer over shorter side, below it

    const char* TypeName() const override { return "UIController"; }
    static void Reflect(Engine::TypeBuilder<UIController>& t);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void ShowPage(std::type_index type);
    static void HidePage(std::type_index type);
    template <class T>
    static void ShowPage() {
        ShowPage(typeid(T));
    }
    template <class T>
    static void HidePage() {
        HidePage(typeid(T));
    }
    // The registered page of type T, or null.
    template <class T>
    static T* GetPage() {
        auto it = pagesLink_.find(typeid(T));
        return it == pagesLink_.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    static UIPage* GetPage(std::type_index type);

    static UIPage* GamePage() { return gamePage_.get(); }
    static std::type_index GamePageType() { return gamePageType_; }
    static std::type_index CurrentPage() { return currentPage_; }
    static bool IsTablet() { return isTablet_; }
    static void SetIsTablet(bool v) { isTablet_ = v; }
    static Engine::Canvas* MainCanvas() { return mainCanvas_.get(); }
    static void SetMainCanvas(Engine::Canvas* c) { mainCanvas_ = c; }
    static Engine::CanvasScaler* CanvasScaler() { return canvasScaler_.get(); }
    static void SetCanvasScaler(Engine::CanvasScaler* s) { canvasScaler_ = s; }
    static Engine::Camera* MainCamera() { return mainCamera_.get(); }

    // Switches the in-game page's touch receiver on or off.
    static void SetGameUIInputState(bool state);
    // The screen point (z 0) of a world position, for interface elements that follow world
    // objects; a point behind the camera is first moved onto the plane one unit in front.
    static Engine::Vector3 FixUIElementToWorld(const Engine::Transform& target, const Engine::Vector3& offset);

    // 0 when the screen reports no usable dpi (such a screen counts as a phone).
    static float GetDeviceDiagonalSizeInInches();
    // A screen larger than 6.5 inches whose sides differ by a ratio below 1.7.
    static bool GetTabletStage();
    // The canvas scaler's width-or-height match that keeps the whole reference rectangle on the
    // screen: 1 (by height) on a tablet or a screen relatively wider than the reference, else 0.
    static float ScreenMatch(float screenWidth, float screenHeight, const Engine::Vector2& reference, bool tablet);

    // (page, its type) after a page opened or closed.
    static Engine::Event<UIPage*, std::type_index>& OnPageOpenedEvent();
    static Engine::Event<UIPage*, std::type_index>& OnPageClosedEvent();

    std::string defaultPage = GAME_PAGE_TYPE;  // registered class name of the page shown first
    std::vector<Engine::Handle<UIPage>> pages;
    CurrencyCloud currencyCloud;
    NotchSaveArea notchSaveArea;

private:
    static void Forget();
    void ApplyScreenMatch();

    int matchedWidth_ = 0, matchedHeight_ = 0;  // the screen the match was worked out for

    static inline std::unordered_map<std::type_index, Engine::Handle<UIPage>> pagesLink_;
    static inline std::type_index currentPage_{typeid(void)};
    static inline std::type_index gamePageType_{typeid(void)};
    static inline std::type_index defaultPageType_{typeid(void)};
    static inline bool isTablet_ = false;
    static inline Engine::Handle<Engine::Canvas> mainCanvas_;
    static inline Engine::Handle<Engine::CanvasScaler> canvasScaler_;
    static inline Engine::Handle<UIPage> gamePage_;
    static inline Engine::Handle<Engine::Camera> mainCamera_;
    static inline Engine::Handle<UIController> instance_;
};

}  // namespace Orvane
