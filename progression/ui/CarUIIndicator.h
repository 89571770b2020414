#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {
class CanvasGroup;
class Image;
class Outline;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {
class TweenCase;
}

namespace Orvane::Kelporia {

// The count badge over a customer, a stall or the chef bar: "amount/maximum" beside the item's
// icon. Its owner wants it shown or hidden; it grows in only while the player is within
// MAX_VISIBLE_DISTANCE (heights ignored) and shrinks away when he goes further.
class CarUIIndicator : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "CarUIIndicator"; }

    static constexpr float MAX_VISIBLE_DISTANCE = 50;  // metres, horizontal

    Engine::Handle<Engine::RectTransform> backgroundRect;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> capacity;
    float leftPadding = 5;
    float rightPadding = 5;
    float middleGap = 5;
    bool shouldFade = false;  // fades with its distance on screen from the player
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::Outline> textOutline;  // the count text's rim, faded with the group

    ~CarUIIndicator() override;

    void Init(int maxCapacity, std::shared_ptr<Engine::Sprite> sprite);
    void Init(int maxCapacity, std::shared_ptr<Engine::Sprite> sprite, const Engine::Color& color);
    // "amount/maximum"; the background follows on the next frame.
    void UpdateAmount(int amount);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void ResetIcon(std::shared_ptr<Engine::Sprite> sprite) { SetIcon(std::move(sprite)); }
    void SetIconColor(const Engine::Color& color);
    void Show(bool instant);
    void Hide(bool instant);
    // Stops the background's resize and the pending text layout.
    void Clear();

    bool IsShowing() const { return isShowing; }
    bool IsVisible() const { return isVisible; }
    int MaxCapacity() const { return maxCapacity; }
    const std::shared_ptr<Engine::Sprite>& CurrentIcon() const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    static void Reflect(Engine::TypeBuilder<CarUIIndicator>& t);

private:
    float PlayerDistance() const;
    void PlayShow();
    void PlayHide();

    int maxCapacity = 0;
    bool isShowing = false;
    bool isVisible = false;
    float blankSpace = 15;
    Engine::Vector3 defaultScale{1.0f};
    std::shared_ptr<TweenCase> backSizeCase;
    std::shared_ptr<TweenCase> updateTextCase;
    std::shared_ptr<TweenCase> spawnCase;
};

}  // namespace Orvane::Kelporia
