/*
 * Shows a short message in a window that pops in, settles, lingers and fades out. ShowMessage is
 * the static entry and needs an instance on which Init has run. Each step starts the next from its
 * completion callback and stores its tween in animationTweenCase, so at any moment that one field
 * is the step to cancel. A new message or a click on the panel stops the running step first. The
 * callbacks hold handles, because the component may be destroyed while a tween is pending.
 */
#include "framework/init/FloatingMessage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCaseFloat.h"
#include "framework/tween/TweenExtensions.h"

namespace Orvane {

void FloatingMessage::Reflect(Engine::TypeBuilder<FloatingMessage>& t) {
    t.Field("windowRectTransform", &FloatingMessage::windowRectTransform)
        .Field("windowCanvasGroup", &FloatingMessage::windowCanvasGroup)
        .Field("floatingText", &FloatingMessage::floatingText)
        .Field("panelImage", &FloatingMessage::panelImage)
        .Field("panelPadding", &FloatingMessage::panelPadding);
}

FloatingMessage::~FloatingMessage() {
    // Cases hold their callbacks, which point back here.
    if (animationTweenCase) animationTweenCase->Kill();
}

void FloatingMessage::Init() {
    // The last instance initialised receives the messages.
    floatingMessage_ = this;
    // The click is optional: without a panel image or a button on it, the message simply runs its
    // full time.
    if (Engine::Image* panel = panelImage.get())
        if (auto* button = panel->gameObject().GetComponent<Engine::Button>())
            button->onClick.Add(this, &FloatingMessage::OnPanelClick);
}

void FloatingMessage::ShowMessage(const std::string& message, float timeMultiplier) {
    FloatingMessage* instance = floatingMessage_.get();
    // With no instance the message still reaches the log, so its text isn't lost.
    if (!instance) {
        Engine::Debug::Log("[Floating Message]: " + message);
        Engine::Debug::LogError(
            "[Floating Message]: ShowMessage() method has called, but module isn't initialized! Add Floating Message "
            "module to Project Init Settings.");
        return;
    }
    instance->Show(message, timeMultiplier);
}

// Ends the sequence where it stands: the window keeps its present scale and alpha, and the caller
// decides what follows.
void FloatingMessage::Stop() {
    if (animationTweenCase) animationTweenCase->Kill();
    animationTweenCase.reset();
}

void FloatingMessage::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = windowCanvasGroup.get()) group->SetAlpha(alpha);
}

void FloatingMessage::Hide() {
    // Only dropped, not killed, since this runs from the completion of that very tween.
    animationTweenCase.reset();
    if (Engine::RectTransform* window = windowRectTransform.get()) window->gameObject().SetActive(false);
}

void FloatingMessage::Layout() {
    Engine::Text* text = floatingText.get();
    if (!text) return;
    Engine::RectTransform& textRect = text->rectTransform();
    // The text's rect has to be rebuilt for the new string before it is read, or the panel would
    // take the size of the previous message. A text of 300 by 60 with a padding of (40, 20) gives
    // the panel a size delta of 340 by 80.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(textRect);
    if (Engine::Image* panel = panelImage.get()) {
        Engine::RectTransform& panelRect = panel->rectTransform();
        panelRect.SetAnchoredPosition(textRect.anchoredPosition());
        panelRect.SetSizeDelta(textRect.rect().size() + panelPadding);
    }
}

void FloatingMessage::Show(const std::string& message, float m) {
    // The old sequence must end first, or its next step would go on animating the window under the
    // new text.
    Stop();
    if (Engine::Text* text = floatingText.get()) text->SetText(message);
    Engine::Handle<FloatingMessage> self = this;
    // The window opens a frame later; the pending call is kept in the same field, so a second
    // message within that frame replaces it.
    animationTweenCase = Tween::NextFrame(
        [self, m] {
            if (FloatingMessage* f = self.get()) f->PopIn(m);
        },
        1, true);
}

void FloatingMessage::PopIn(float m) {
    Engine::RectTransform* window = windowRectTransform.get();
    if (!window) return;
    // Shown at scale 0 first, so that its layout is live for the rebuild.
    window->gameObject().SetActive(true);
    window->transform().SetLocalScale({0, 0, 0});
    // The previous message's fade left the alpha at 0, so it has to be restored before the window
    // grows.
    SetAlpha(1);
    Layout();
    Engine::Handle<FloatingMessage> self = this;
    // The scale overshoots to 1.1 and Settle brings it back to 1. With m = 1 the whole sequence
    // takes 0.2 + 0.05 + 0.4 + 0.5 = 1.15 s after the first frame, and m = 2 doubles that.
    animationTweenCase = TweenExtensions::DOScale(window->transform(), 1.1f, 0.2f * m, true)
                             ->SetEasing(Ease::Type::CircOut)
                             ->OnComplete([self, m] {
                                 if (FloatingMessage* f = self.get()) f->Settle(m);
                             });
}

void FloatingMessage::Settle(float m) {
    Engine::RectTransform* window = windowRectTransform.get();
    if (!window) return;
    Engine::Handle<FloatingMessage> self = this;
    animationTweenCase = TweenExtensions::DOScale(window->transform(), 1.0f, 0.05f * m, true)->OnComplete([self, m] {
        if (FloatingMessage* f = self.get()) f->Linger(m);
    });
}

void FloatingMessage::Linger(float m) {
    Engine::Handle<FloatingMessage> self = this;
    // Without a wait the fade starts inside the call and is the running case already.
    auto wait = Tween::DelayedCall(
        0.4f * m,
        [self, m] {
            if (FloatingMessage* f = self.get()) f->FadeOut(0.5f * m);
        },
        true);
    // A null wait means FadeOut has already stored its own tween, and assigning here would lose
    // it.
    if (wait) animationTweenCase = wait;
}

void FloatingMessage::FadeOut(float duration) {
    Engine::Handle<FloatingMessage> self = this;
    const Engine::CanvasGroup* group = windowCanvasGroup.get();
    // The fade begins at the current alpha, so a click during a fade that has reached 0.4 goes on
    // from 0.4 instead of flashing back to full.
    animationTweenCase = Tween::DoFloat(
                             group ? group->alpha() : 1.0f, 0, duration,
                             [self](float a) {
                                 if (FloatingMessage* f = self.get()) f->SetAlpha(a);
                             },
                             true)
                             ->SetEasing(Ease::Type::CircOut)
                             ->OnComplete([self] {
                                 if (FloatingMessage* f = self.get()) f->Hide();
                             });
}

// Stop has to come first, because FadeOut only overwrites the stored tween: a step still running
// would go on and start its own successor. The 0.3 s are fixed, whatever multiplier the message
// was shown with.
void FloatingMessage::OnPanelClick() {
    Stop();
    FadeOut(0.3f);
}

}  // namespace Orvane
