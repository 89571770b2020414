#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Orvane {

class TweenCase;

// A short message that pops up, stays a moment and fades (unscaled time, so it also shows
// while the game is paused). A click on the panel (a button on the panel's object) dismisses it.
class FloatingMessage final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "FloatingMessage"; }
    static void Reflect(Engine::TypeBuilder<FloatingMessage>& t);
    ~FloatingMessage() override;

    Engine::Handle<Engine::RectTransform> windowRectTransform;
    Engine::Handle<Engine::CanvasGroup> windowCanvasGroup;
    Engine::Handle<Engine::Text> floatingText;
    Engine::Handle<Engine::Image> panelImage;
    Engine::Vector2 panelPadding{0.0f, 0.0f};  ///< canvas units added around the text
    std::shared_ptr<TweenCase> animationTweenCase;

    // Becomes the instance (its module calls it).
    void Init();
    // Shows `message`; `timeMultiplier` stretches every step of the animation (1 = normal).
    static void ShowMessage(const std::string& message, float timeMultiplier);
    void OnPanelClick();

    static FloatingMessage* floatingMessage() { return floatingMessage_.get(); }

private:
    // The steps of the animation; m is the time multiplier.
    void Show(const std::string& message, float m);
    void PopIn(float m);
    void Settle(float m);
    void Linger(float m);
    void FadeOut(float duration);
    void Layout();
    void SetAlpha(float alpha);
    void Hide();
    void Stop();

    static inline Engine::Handle<FloatingMessage> floatingMessage_;
};

}  // namespace Orvane
