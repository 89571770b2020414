/*
 * Fills one reward cell, then animates it. Init must come before Show: it stores the data that
 * Show reads and sets both alphas to zero, from which the fades start. Update turns and scales the
 * shine by frame time, independently of the fades. Both tweens are held so that a reused cell can
 * stop the old ones first.
 */
#include "progression/experience/UnlockedXPItemBehUI.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "framework/tween/TweenExtensions.h"
#include "progression/store/PlayerSkinProduct.h"
#include "progression/store/StoreController.h"
#include "progression/ui/UIGame.h"

namespace Orvane::Kelporia {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Takes the pointer by reference and clears it, so a repeated call finds nothing left to kill.
void Kill(std::shared_ptr<::Orvane::TweenCase>& tween) {
    if (tween) tween->Kill();
    tween.reset();
}
}  // namespace

void UnlockedXPItemBehUI::Reflect(Engine::TypeBuilder<UnlockedXPItemBehUI>& t) {
    t.Field("iconImage", &UnlockedXPItemBehUI::iconImage)
        .Field("shineImage", &UnlockedXPItemBehUI::shineImage)
        .Field("descriptionText", &UnlockedXPItemBehUI::descriptionText)
        .Field("panelCanvasGroup", &UnlockedXPItemBehUI::panelCanvasGroup)
        .Field("scaleAnimationCurve", &UnlockedXPItemBehUI::scaleAnimationCurve);
}

bool UnlockedXPItemBehUI::Init(const UnlockedXPItemData& itemData) {
    data = itemData;
    Kill(fadeCase);
    Kill(shineCase);
    std::shared_ptr<Engine::Sprite> icon = data.icon;
    std::string description = data.description;
    // The skin is unlocked here and not in Show, so each Init with skin data uses up another
    // locked skin. Icon and description are replaced only in the local copies; data keeps what was
    // passed in.
    if (data.IsSkin()) {
        auto* skin = dynamic_cast<PlayerSkinProduct*>(StoreController::GetRandomLockedProductByType(StoreProductType::PlayerSkin));
        if (!skin) {
            gameObject().SetActive(false);
            return false;
        }
        StoreController::UnlockProduct(skin);
        icon = skin->UnlockedIcon();
        description = NEW_SKIN_DESCRIPTION;
        if (UIGame* page = UIGame::Instance()) page->ShowStoreButton();
    }
    if (Engine::Image* i = iconImage.get()) i->SetSprite(icon);
    if (Engine::Text* text = descriptionText.get()) text->SetText(description);
    if (Engine::CanvasGroup* group = panelCanvasGroup.get()) group->SetAlpha(0.0f);
    if (Engine::Image* shine = shineImage.get()) {
        shine->SetAlpha(0.0f);
        shine->gameObject().SetActive(false);
    }
    return true;
}

void UnlockedXPItemBehUI::Show() {
    Kill(fadeCase);
    if (Engine::CanvasGroup* group = panelCanvasGroup.get()) fadeCase = TweenExtensions::DOFade(*group, 1.0f, SHOW_TIME);
    // Without highlight the shine object stays inactive, as Init left it.
    if (!data.highlight) return;
    if (Engine::Image* shine = shineImage.get()) {
        Kill(shineCase);
        shine->gameObject().SetActive(true);
        shineCase = TweenExtensions::DOFade(*shine, SHINE_ALPHA, SHOW_TIME);
    }
}

void UnlockedXPItemBehUI::Update() {
    Engine::Image* shine = shineImage.get();
    if (!shine) return;
    const float dt = Engine::Time::deltaTime();
    Engine::Transform& t = shine->transform();
    // The step scales with frame time: at 20 degrees per second a frame of 0.05 s turns the shine
    // by 1 degree, a full turn taking 18 s.
    t.SetLocalRotation(t.localRotation() *
                       glm::angleAxis(SHINE_DEGREES_PER_SECOND * dt * kDegToRad, Engine::Vector3(0, 0, 1)));
    t.SetLocalScale(Engine::Vector3(scaleAnimationCurve.Evaluate(state)));
    state += dt;
    // Keeps the overshoot so the pulse doesn't drift: 0.98 plus a frame of 0.05 gives 1.03, which
    // wraps to 0.03.
    if (state > 1.0f) state = std::fmod(state, 1.0f);
}

}  // namespace Orvane::Kelporia
